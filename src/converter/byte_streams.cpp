/*
 * Lends readers and writers to callbacks and copies between them in blocks. A reader returns false
 * for a failure and a short block for the end of the data; a writer returns a Fault. The file
 * functions turn a failed system status into a fault that names the path.
 */
#include "converter/byte_streams.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"

namespace converter {

Fault CopyBytes(const ByteReader& read, uint64_t offset, uint64_t length, const ByteWriter& write, const Fault& cut) {
  std::string block;
  while (length > 0) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(length, kCopyBlockSize));
    if (!read(offset, want, &block)) return fault::Unreadable{};
    if (block.size() < want) return cut;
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
    // With offset 100 and length 10, a request for 5 bytes at 8 reads 2 bytes from 108; one at 10
    // gives an empty block and true.
    return read(offset + at, static_cast<size_t>(std::min<uint64_t>(count, length - at)), bytes);
  };
}

Fault WithFileReader(const std::string& path, const std::function<Fault(const ByteReader&)>& use) {
  platform::Status read_status;
  const Fault fault = use([&](uint64_t offset, size_t length, std::string* bytes) {
    const platform::Status read = platform::ReadFileAt(path, offset, length, bytes);
    if (!read.ok()) read_status = read;
    return read.ok();
  });
  // A failed read wins even over a success from `use`; after several failures the last one is
  // reported.
  if (!read_status.ok()) return fault::FileUnreadable{.path = path, .cause = read_status};
  return fault;
}

Fault WithNewFile(const std::string& path, const std::function<Fault(const ByteWriter&)>& fill) {
  platform::NewFile file;
  // Returning here skips the removal below, so a file that already existed is not deleted.
  if (platform::Status created = file.Create(path); !created.ok()) {
    return fault::FileNotCreated{.path = path, .cause = std::move(created)};
  }
  const auto not_written = [&path](platform::Status error) {
    return Fault(fault::FileNotWritten{.path = path, .cause = std::move(error)});
  };
  Fault fault = fill([&](std::string_view bytes) {
    platform::Status written = file.Write(bytes);
    return written.ok() ? Fault::None() : not_written(std::move(written));
  });
  if (fault.ok()) {
    // Closing counts as part of writing, since a write error may surface only then.
    if (platform::Status closed = file.Close(); !closed.ok()) fault = not_written(std::move(closed));
  }
  if (fault.ok()) return fault;
  // Closed before the removal, as Windows may refuse to delete an open file.
  file.Close();
  if (platform::Status removed = platform::RemoveFile(path); !removed.ok()) {
    return fault::NotRemovedAfter{.inner = Fault::Inner(fault), .cause = std::move(removed)};
  }
  return fault;
}

}  // namespace converter
