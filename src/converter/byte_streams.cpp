#include "converter/byte_streams.h"

#include <algorithm>

#include "platform/files.h"

namespace converter {

Fault CopyBytes(const ByteReader& read, uint64_t offset, uint64_t length, const ByteWriter& write, FaultKind cut) {
  std::string block;
  while (length > 0) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(length, kCopyBlockSize));
    if (!read(offset, want, &block)) return Fault::Of(FaultKind::kUnreadable);
    if (block.size() < want) return Fault::Of(cut);
    if (Fault written = write(block); !written.ok()) return written;
    offset += want;
    length -= want;
  }
  return Fault::None();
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

Fault WithFileReader(const std::string& path, const std::function<Fault(const ByteReader&)>& use) {
  std::string err;
  const Fault fault = use([&](uint64_t offset, size_t length, std::string* bytes) {
    return platform::ReadFileAt(path, offset, length, bytes, &err);
  });
  if (!err.empty()) return {.kind = FaultKind::kFileUnreadable, .path = path, .cause = platform::Status::Error(err)};
  return fault;
}

Fault WithNewFile(const std::string& path, const std::function<Fault(const ByteWriter&)>& fill) {
  platform::NewFile file;
  std::string err;
  if (!file.Create(path, &err)) {
    return {.kind = FaultKind::kFileNotCreated, .path = path, .cause = platform::Status::Error(err)};
  }
  Fault fault = fill([&](std::string_view bytes) {
    std::string write_err;
    if (file.Write(bytes, &write_err)) return Fault::None();
    return Fault{.kind = FaultKind::kFileNotWritten, .path = path, .cause = platform::Status::Error(write_err)};
  });
  if (fault.ok() && !file.Close(&err)) {
    fault = {.kind = FaultKind::kFileNotWritten, .path = path, .cause = platform::Status::Error(err)};
  }
  if (fault.ok()) return fault;
  file.Close(nullptr);
  if (!platform::RemoveFile(path, &err)) {
    return {.kind = FaultKind::kNotRemovedAfter, .cause = platform::Status::Error(err), .inner = Fault::Inner(fault)};
  }
  return fault;
}

}  // namespace converter
