#include "converter/byte_streams.h"

#include <algorithm>

#include "platform/files.h"

namespace converter {

platform::Status CopyBytes(const ByteReader& read, uint64_t offset, uint64_t length, const ByteWriter& write,
                           const std::string& cut_message) {
  std::string block;
  while (length > 0) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(length, kCopyBlockSize));
    if (!read(offset, want, &block)) return platform::Status::Error("a fájl nem olvasható");
    if (block.size() < want) return platform::Status::Error(cut_message);
    if (platform::Status written = write(block); !written.ok()) return written;
    offset += want;
    length -= want;
  }
  return platform::Status::Ok();
}

ByteReader ByteSlice(const ByteReader& read, uint64_t offset, uint64_t length) {
  return [&read, offset, length](uint64_t at, size_t count, std::string* bytes) {
    if (at >= length) {
      bytes->clear();
      return true;
    }
    return read(offset + at, static_cast<size_t>(std::min<uint64_t>(count, length - at)), bytes);
  };
}

platform::Status WithFileReader(const std::string& path,
                                const std::function<platform::Status(const ByteReader&)>& use) {
  std::string err;
  const platform::Status status = use([&](uint64_t offset, size_t length, std::string* bytes) {
    return platform::ReadFileAt(path, offset, length, bytes, &err);
  });
  if (!err.empty()) return platform::Status::Error("a(z) '" + path + "' fájl nem olvasható: " + err);
  return status;
}

platform::Status WithNewFile(const std::string& path, const std::function<platform::Status(const ByteWriter&)>& fill) {
  platform::NewFile file;
  std::string err;
  if (!file.Create(path, &err)) return platform::Status::Error("a(z) '" + path + "' fájl nem hozható létre: " + err);
  platform::Status status = fill([&](std::string_view bytes) {
    std::string write_err;
    if (file.Write(bytes, &write_err)) return platform::Status::Ok();
    return platform::Status::Error("a(z) '" + path + "' fájl nem írható: " + write_err);
  });
  if (status.ok() && !file.Close(&err)) {
    status = platform::Status::Error("a(z) '" + path + "' fájl nem írható: " + err);
  }
  if (status.ok()) return status;
  file.Close(nullptr);
  if (!platform::RemoveFile(path, &err)) {
    return platform::Status::Error(status.message() + "; törölni sem sikerült: " + err);
  }
  return status;
}

}  // namespace converter
