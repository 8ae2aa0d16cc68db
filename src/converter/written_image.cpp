/*
 * Decides from a file's bytes whether it is complete, without decoding it. CheckWrittenImage and
 * CheckImageBytes each wrap their source in a ByteReader and hand it to CheckImage, which
 * identifies the format by the first bytes, compares it with the expected one and passes on to the
 * walk for that format. The walks share one BlockReader and mostly ask whether the last byte of a
 * declared range exists. A source that cannot be read stays distinct from one that ends early
 * throughout, because CheckWrittenImage removes a file only in the second case.
 */
#include "converter/written_image.h"

#include <algorithm>
#include <cstdint>

#include "converter/ico_directory.h"
#include "converter/names.h"
#include "platform/ascii.h"

#include "platform/files.h"

namespace converter {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Reserved 0 and type 1, little-endian: the start of every icon file.
constexpr std::string_view kIcoStart("\0\0\1\0", 4);
constexpr size_t kIcoHeaderSize = 6;
// "BM", then the file's size (little-endian, 32 bits) and the rest of the
// 14-byte file header.
constexpr std::string_view kBmpStart("BM", 2);
constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kIcoEntrySize = 16;
// A chunk's length and type before its data, its CRC after.
constexpr uint64_t kChunkHeaderSize = 8;
constexpr uint64_t kChunkOverhead = 12;

uint64_t BigEndian32(std::string_view bytes, size_t at) {
  uint64_t value = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended into the higher bits; 00 00 01 02
  // gives 258.
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i)
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Reads ahead in blocks, so that walking a large image's chunks costs few
// reads and little memory.
class BlockReader {
 public:
  explicit BlockReader(const ByteReader& read) : read_(read) {}

  // Up to `length` bytes from `offset` on; fewer at the end of the data.
  // False when the data cannot be read.
  bool Read(uint64_t offset, size_t length, std::string* bytes) {
    // Fetches only when the range is not wholly inside the current block.
    if (offset < block_start_ || offset + length > block_start_ + block_.size()) {
      // A short block ends where the data ends, so a range running past it is answered from what
      // is held. With 100 bytes of data, Read(96, 8) gives the last 4 without another fetch.
      if (block_end_seen_ && offset >= block_start_ && offset <= block_start_ + block_.size()) {
        *bytes = block_.substr(static_cast<size_t>(offset - block_start_), length);
        return true;
      }
      if (!read_(offset, std::max(length, kBlockSize), &block_)) return false;
      block_start_ = offset;
      // Fewer bytes than asked for means the data ended inside this block.
      block_end_seen_ = block_.size() < std::max(length, kBlockSize);
    }
    *bytes = block_.substr(static_cast<size_t>(offset - block_start_), length);
    return true;
  }

  // Whether the data holds a byte at `offset`.
  bool HasByteAt(uint64_t offset, bool* readable) {
    // A false result has two meanings: with `readable` true the data ends before `offset`, with
    // `readable` false the read failed. Callers must look at the flag before calling the data cut.
    std::string byte;
    *readable = Read(offset, 1, &byte);
    return byte.size() == 1;
  }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;
  // Held by reference, so the reader given to the constructor must outlive this object.
  const ByteReader& read_;
  std::string block_;
  uint64_t block_start_ = 0;
  bool block_end_seen_ = false;
};

Fault Unreadable() { return fault::Unreadable{}; }

Fault CheckPng(BlockReader& data) {
  uint64_t at = kPngSignature.size();
  bool first = true;
  bool readable = true;
  while (true) {
    std::string header;
    if (!data.Read(at, kChunkHeaderSize, &header)) return Unreadable();
    // Data that stops without an IEND chunk also ends here, with an empty or partial header.
    if (header.size() < kChunkHeaderSize) return fault::PngCut{};
    const uint64_t length = BigEndian32(header, 0);
    const std::string type = header.substr(4, 4);
    // A first chunk at 8 with 13 data bytes ends at 8 + 12 + 13 = 33, so byte 32 must exist. The
    // sum is 64 bits wide, so a length near 4 GiB cannot wrap. When the probe has to fetch, its
    // block starts at the CRC's last byte and so also holds the next header, while the chunk's
    // data is skipped.
    const uint64_t end = at + kChunkOverhead + length;  // past the chunk's CRC
    if (!data.HasByteAt(end - 1, &readable)) {
      return readable ? fault::PngCut{} : Unreadable();
    }
    // Tested after the chunk's extent, so a first chunk that is cut counts as cut, whatever its
    // type.
    if (first && type != "IHDR") return fault::PngIhdrNotFirst{};
    first = false;
    at = end;
    if (type == "IEND") break;
  }
  if (data.HasByteAt(at, &readable)) return fault::PngDataAfterIend{};
  return readable ? Fault::None() : Unreadable();
}

Fault CheckIco(BlockReader& data) {
  std::string header;
  if (!data.Read(0, kIcoHeaderSize, &header)) return Unreadable();
  if (header.size() < kIcoHeaderSize) return fault::IcoCut{};
  const uint64_t count = LittleEndian(header, 4, 2);
  if (count == 0) return fault::IcoWithoutImages{};
  std::string directory;
  // The count has 16 bits, so the list is at most 65535 * 16 bytes, just under 1 MiB, and is read
  // whole.
  if (!data.Read(kIcoHeaderSize, static_cast<size_t>(count * kIcoEntrySize), &directory)) return Unreadable();
  if (directory.size() < count * kIcoEntrySize) return fault::IcoListCut{};
  bool readable = true;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t entry = static_cast<size_t>(i) * kIcoEntrySize;
    // The data's offset is at byte 12 of an entry and its length at byte 8: offset 22 and length
    // 1000 need byte 1021. A sum of 0 is passed over, as end - 1 would wrap.
    const uint64_t end = LittleEndian(directory, entry + 12, 4) + LittleEndian(directory, entry + 8, 4);
    if (end > 0 && !data.HasByteAt(end - 1, &readable)) {
      if (!readable) return Unreadable();
      return fault::IcoImageCut{.image = static_cast<int64_t>(i + 1)};
    }
  }
  return Fault::None();
}

// A BMP file is as long as its file header says.
Fault CheckBmp(BlockReader& data) {
  std::string header;
  if (!data.Read(0, kBmpFileHeaderSize, &header)) return Unreadable();
  if (header.size() < kBmpFileHeaderSize) return fault::BmpCut{};
  const uint64_t size = LittleEndian(header, 2, 4);
  bool readable = true;
  // A size smaller than the header itself counts as cut without a probe, which also keeps size - 1
  // from wrapping at 0.
  if (size < kBmpFileHeaderSize || !data.HasByteAt(size - 1, &readable)) {
    return readable ? fault::BmpCut{} : Unreadable();
  }
  return Fault::None();
}

// `head` is shorter than `start` and matches it as far as it goes.
bool IsCutInside(std::string_view head, std::string_view start) {
  return head.size() < start.size() && start.substr(0, head.size()) == head;
}

// What a file is by its first bytes.
enum class Found { kPng, kIco, kBmp, kOther };

Fault NotTheFormat(ImageFormat expected) {
  switch (expected) {
    case ImageFormat::kPng: return fault::NotPngImage{};
    case ImageFormat::kIco: return fault::NotIcoImage{};
    case ImageFormat::kBmp: return fault::NotBmpImage{};
    // CheckImage does not come here with kAny, since Matches accepts everything for it.
    case ImageFormat::kAny: break;
  }
  return Fault::None();
}

bool Matches(Found found, ImageFormat expected) {
  switch (expected) {
    case ImageFormat::kPng: return found == Found::kPng;
    case ImageFormat::kIco: return found == Found::kIco;
    case ImageFormat::kBmp: return found == Found::kBmp;
    case ImageFormat::kAny: return true;
  }
  return true;
}

Fault CheckImage(const ByteReader& read, ImageFormat expected) {
  BlockReader data(read);
  std::string head;
  if (!data.Read(0, kPngSignature.size(), &head)) return Unreadable();
  // Must precede the cut tests: an empty head is a prefix of every signature and would be reported
  // as a cut PNG.
  if (head.empty()) return fault::Empty{};
  // Both cut tests come before the format is compared, so three bytes of a PNG signature in a file
  // named .bmp are reported as a cut PNG, not as a wrong format.
  if (IsCutInside(head, kPngSignature)) return fault::PngCut{};
  const std::string_view ico_head = std::string_view(head).substr(0, kIcoStart.size());
  if (IsCutInside(ico_head, kIcoStart)) return fault::IcoCut{};
  const Found found = head == kPngSignature         ? Found::kPng
                      : ico_head == kIcoStart       ? Found::kIco
                      : head.starts_with(kBmpStart) ? Found::kBmp
                                                    : Found::kOther;
  // Past this point kOther is possible only when any format is expected, and it is then accepted.
  if (!Matches(found, expected)) return NotTheFormat(expected);
  switch (found) {
    case Found::kPng: return CheckPng(data);
    case Found::kIco: return CheckIco(data);
    case Found::kBmp: return CheckBmp(data);
    case Found::kOther: break;
  }
  return Fault::None();
}

}  // namespace

ImageFormat FormatByName(const std::string& path) {
  const std::string extension = platform::ToLowerAscii(Extension(path));
  if (extension == ".png") return ImageFormat::kPng;
  if (extension == ".ico") return ImageFormat::kIco;
  if (extension == ".bmp") return ImageFormat::kBmp;
  return ImageFormat::kAny;
}

namespace {}  // namespace

Fault CheckImageBytes(std::string_view bytes, ImageFormat expected) {
  return CheckImage(
      [bytes](uint64_t offset, size_t length, std::string* out) {
        *out = offset < bytes.size() ? std::string(bytes.substr(static_cast<size_t>(offset), length)) : "";
        return true;
      },
      expected);
}

Fault CheckWrittenImage(const std::string& path) {
  // Only a missing file is settled here; any other stat error is left for the read to report.
  if (platform::StatPath(path).error.kind() == platform::ErrorKind::kNotFound) {
    return fault::OutputMissing{.path = path};
  }
  // A ByteReader can only answer false, so the cause of a failed read is kept here for the fault
  // below.
  platform::Status read_status;
  const Fault whole = CheckImage(
      [&](uint64_t offset, size_t length, std::string* bytes) {
        const platform::Status read = platform::ReadFileAt(path, offset, length, bytes);
        if (!read.ok()) read_status = read;
        return read.ok();
      },
      FormatByName(path));
  if (whole.ok()) return whole;
  // Tested before the removal below, so a file that could not be read is left in place.
  if (!read_status.ok()) return fault::OutputUnreadable{.path = path, .cause = read_status};
  return fault::OutputBroken{.path = path, .inner = Fault::Inner(whole), .cause = platform::RemoveFile(path)};
}

}  // namespace converter
