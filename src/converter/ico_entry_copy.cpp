/*
 * Copies one image of an ICO into a new ICO with a single entry. CopyIcoEntry() validates the
 * header, the entry and the image's extent, then writes a 22-byte head followed by the image: a
 * bitmap unchanged, a PNG through the chunk filter. The head carries the image's size and goes out
 * first, so a PNG is walked twice, once to measure and once to copy, and the two results are
 * compared at the end.
 */
#include "converter/ico_entry_copy.h"

#include "converter/png_chunk_filter.h"

namespace converter {
namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
// The entry's fields: its data's size and where the data starts.
constexpr size_t kSizeField = 8;
constexpr size_t kOffsetField = 12;

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// Overwrites four bytes in place, so `bytes` must already reach `at + 4`.
void PutLittleEndian32(std::string* bytes, size_t at, uint64_t value) {
  for (size_t i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

Fault Unreadable() { return fault::Unreadable{}; }

// What is wrong with image `number` (from 1) of the icon.
Fault ImageBroken(int64_t number, const Fault& fault) {
  return fault::IcoImageBroken{.image = number, .inner = Fault::Inner(fault)};
}

}  // namespace

Fault CopyIcoEntry(const ByteReader& read, size_t index, const ByteWriter& write) {
  std::string header;
  if (!read(0, kHeaderSize, &header)) return Unreadable();
  if (header.empty()) return fault::Empty{};
  const std::string_view icon_start("\0\0\1\0", 4);
  // The test runs backwards on purpose: what was read must be a prefix of the icon's start. Three
  // bytes 0, 0, 1 pass and are told as a cut icon below, while "\x89PNG" is no icon at all.
  if (!icon_start.starts_with(std::string_view(header).substr(0, 4))) return fault::NotIcoData{};
  if (header.size() < kHeaderSize) return fault::IcoCut{};
  const uint64_t count = LittleEndian(header, 4, 2);
  if (count == 0) return fault::IcoWithoutImages{};
  const auto number = static_cast<int64_t>(index + 1);
  if (index >= count) return fault::IcoImageMissing{.image = number};

  std::string entry;
  if (!read(kHeaderSize + index * kEntrySize, kEntrySize, &entry)) return Unreadable();
  if (entry.size() < kEntrySize) return fault::IcoListCut{};
  const uint64_t size = LittleEndian(entry, kSizeField, 4);
  const uint64_t offset = LittleEndian(entry, kOffsetField, 4);
  if (size == 0) return fault::IcoImageEmpty{.image = number};
  std::string last_byte;
  // Reading the last byte proves that the image fits in the data. `size` is at least 1 here, and
  // the 64-bit sum of two 32-bit fields cannot wrap.
  if (!read(offset + size - 1, 1, &last_byte)) return Unreadable();
  if (last_byte.empty()) return fault::IcoImageCut{.image = number};

  const ByteReader image = ByteSlice(read, offset, size);
  std::string start;
  if (!image(0, 4, &start)) return Unreadable();
  // Four bytes decide, so a PNG whose signature breaks off later is told as a broken PNG and not
  // copied as a bitmap.
  const bool is_png = start == kPngSignature.substr(0, 4);
  uint64_t new_size = size;
  if (is_png) {
    PngChunkScan scan;
    if (Fault scanned = ScanPngChunks(image, &scan); !scanned.ok()) return ImageBroken(number, scanned);
    new_size = scan.filtered_size;
  }

  std::string head = header.substr(0, 4) + std::string("\1\0", 2) + entry;
  // In the new file the entry starts at 6, so its size field is at 14 and its offset field at 18;
  // the image follows at 6 + 16 = 22.
  PutLittleEndian32(&head, kHeaderSize + kSizeField, new_size);
  PutLittleEndian32(&head, kHeaderSize + kOffsetField, kHeaderSize + kEntrySize);
  if (Fault written = write(head); !written.ok()) return written;
  if (!is_png) return CopyBytes(image, 0, size, write, fault::IcoCut{});
  // A failure to write is told as it is; only the PNG's own faults are the
  // image's.
  Fault write_status;
  uint64_t written = 0;
  const Fault filtered = FilterPngChunks(image, [&](std::string_view bytes) {
    write_status = write(bytes);
    written += bytes.size();
    return write_status;
  });
  // Checked before `filtered`, or a full disk would be told as a broken image.
  if (!write_status.ok()) return write_status;
  if (!filtered.ok()) return ImageBroken(number, filtered);
  // The directory gave the size the scan found; a file changed since then
  // would leave an icon whose image does not match its entry.
  if (written != new_size) return fault::IcoChanged{};
  return filtered;
}

Fault CopyIcoEntryFile(const std::string& source, size_t index, const std::string& target) {
  return WithFileReader(source, [&](const ByteReader& read) {
    return WithNewFile(target, [&](const ByteWriter& write) { return CopyIcoEntry(read, index, write); });
  });
}

}  // namespace converter
