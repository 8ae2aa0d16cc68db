#include "converter/byte_streams.h"

#include <algorithm>

#include "messages/platform_error.h"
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
  platform::Status read_status;
  const platform::Status status = use([&](uint64_t offset, size_t length, std::string* bytes) {
    const platform::Status read = platform::ReadFileAt(path, offset, length, bytes);
    if (!read.ok()) read_status = read;
    return read.ok();
  });
  if (!read_status.ok()) {
    return read_status.Reworded("a(z) '" + path + "' fájl nem olvasható: " + messages::PlatformError(read_status));
  }
  return status;
}

platform::Status WithNewFile(const std::string& path, const std::function<platform::Status(const ByteWriter&)>& fill) {
  platform::NewFile file;
  if (const platform::Status created = file.Create(path); !created.ok()) {
    return created.Reworded("a(z) '" + path + "' fájl nem hozható létre: " + messages::PlatformError(created));
  }
  const auto not_written = [&path](const platform::Status& error) {
    return error.Reworded("a(z) '" + path + "' fájl nem írható: " + messages::PlatformError(error));
  };
  platform::Status status = fill([&](std::string_view bytes) {
    const platform::Status written = file.Write(bytes);
    return written.ok() ? written : not_written(written);
  });
  if (status.ok()) {
    if (const platform::Status closed = file.Close(); !closed.ok()) status = not_written(closed);
  }
  if (status.ok()) return status;
  file.Close();
  if (const platform::Status removed = platform::RemoveFile(path); !removed.ok()) {
    return status.Reworded(status.message() + "; törölni sem sikerült: " + messages::PlatformError(removed));
  }
  return status;
}

}  // namespace converter
