/*
 * Reads each source icon whole, gathers its entries in one list, sorts that list by width and
 * writes a new icon around the unchanged image bytes. ReadEntries appends to the list that
 * MergeIcoFiles passes from source to source. Writing starts only after every source has been read
 * and checked, so a faulty source leaves no output.
 */
#include "converter/ico_merge.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"

namespace converter {
namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;

uint64_t LittleEndian(const std::string& bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

std::string LittleEndianBytes(uint64_t value, size_t width) {
  std::string bytes;
  for (size_t i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

struct Entry {
  std::string directory;  // its 16 bytes, offset still the source's
  std::string image;
  int width = 0;
};

Fault ReadEntries(const std::string& path, std::vector<Entry>* entries) {
  std::string bytes;
  if (platform::Status read = platform::ReadWholeFile(path, &bytes); !read.ok()) return Fault::System(std::move(read));
  if (bytes.size() < kHeaderSize || bytes.compare(0, 4, std::string("\0\0\1\0", 4)) != 0) {
    return {.kind = FaultKind::kNotAnIcoFile, .path = path};
  }
  const uint64_t count = LittleEndian(bytes, 4, 2);
  // A count of 3 needs at least 6 + 3 * 16 = 54 bytes. This check keeps the directory reads in the
  // loop within the file.
  if (bytes.size() < kHeaderSize + count * kEntrySize) return {.kind = FaultKind::kFileCut, .path = path};
  for (uint64_t i = 0; i < count; ++i) {
    Entry entry;
    entry.directory = bytes.substr(kHeaderSize + i * kEntrySize, kEntrySize);
    const uint64_t size = LittleEndian(entry.directory, 8, 4);
    const uint64_t offset = LittleEndian(entry.directory, 12, 4);
    // The offset is tested first so that the unsigned subtraction cannot wrap below zero.
    if (offset > bytes.size() || size > bytes.size() - offset) {
      return {.kind = FaultKind::kFileCut, .path = path};
    }
    entry.image = bytes.substr(offset, size);
    const int width = static_cast<unsigned char>(entry.directory[0]);
    entry.width = width == 0 ? 256 : width;
    entries->push_back(std::move(entry));
  }
  return Fault::None();
}

}  // namespace

Fault MergeIcoFiles(const std::vector<std::string>& sources, const std::string& target) {
  std::vector<Entry> entries;
  for (const std::string& source : sources) {
    if (Fault read = ReadEntries(source, &entries); !read.ok()) return read;
  }
  // Entries of equal width are all kept, and the stable sort leaves them in the order of their
  // sources.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.width > b.width; });
  std::string icon = std::string("\0\0\1\0", 4) + LittleEndianBytes(entries.size(), 2);
  // Image data follows the directory directly: with 2 entries the first image starts at 6 + 2 * 16
  // = 38.
  uint64_t offset = kHeaderSize + kEntrySize * entries.size();
  for (Entry& entry : entries) {
    // The first 8 bytes carry over, but the place must be written anew, since the old one counts
    // from the start of the source file.
    icon += entry.directory.substr(0, 8) + LittleEndianBytes(entry.image.size(), 4) + LittleEndianBytes(offset, 4);
    offset += entry.image.size();
  }
  // Must run in the same order as the loop above, or the offsets point at the wrong images.
  for (const Entry& entry : entries) icon += entry.image;
  if (platform::Status written = platform::WriteNewFile(target, icon); !written.ok()) {
    return Fault::System(std::move(written));
  }
  return Fault::None();
}

}  // namespace converter
