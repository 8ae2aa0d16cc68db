#include "converter/written_image.h"

#include <algorithm>
#include <cstdint>

#include "converter/ico_directory.h"
#include "converter/names.h"
#include "messages/platform_error.h"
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
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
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
    if (offset < block_start_ || offset + length > block_start_ + block_.size()) {
      if (block_end_seen_ && offset >= block_start_ && offset <= block_start_ + block_.size()) {
        *bytes = block_.substr(static_cast<size_t>(offset - block_start_), length);
        return true;
      }
      if (!read_(offset, std::max(length, kBlockSize), &block_)) return false;
      block_start_ = offset;
      block_end_seen_ = block_.size() < std::max(length, kBlockSize);
    }
    *bytes = block_.substr(static_cast<size_t>(offset - block_start_), length);
    return true;
  }

  // Whether the data holds a byte at `offset`.
  bool HasByteAt(uint64_t offset, bool* readable) {
    std::string byte;
    *readable = Read(offset, 1, &byte);
    return byte.size() == 1;
  }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;
  const ByteReader& read_;
  std::string block_;
  uint64_t block_start_ = 0;
  bool block_end_seen_ = false;
};

platform::Status Unreadable() { return platform::Status::Error("a fájl nem olvasható"); }

platform::Status CheckPng(BlockReader& data) {
  uint64_t at = kPngSignature.size();
  bool first = true;
  bool readable = true;
  while (true) {
    std::string header;
    if (!data.Read(at, kChunkHeaderSize, &header)) return Unreadable();
    if (header.size() < kChunkHeaderSize) return platform::Status::Error("a PNG fájl csonka");
    const uint64_t length = BigEndian32(header, 0);
    const std::string type = header.substr(4, 4);
    const uint64_t end = at + kChunkOverhead + length;  // past the chunk's CRC
    if (!data.HasByteAt(end - 1, &readable)) {
      return readable ? platform::Status::Error("a PNG fájl csonka") : Unreadable();
    }
    if (first && type != "IHDR") return platform::Status::Error("a PNG fájl nem IHDR blokkal kezdődik");
    first = false;
    at = end;
    if (type == "IEND") break;
  }
  if (data.HasByteAt(at, &readable)) return platform::Status::Error("a PNG fájlban adat áll az IEND blokk után");
  return readable ? platform::Status::Ok() : Unreadable();
}

platform::Status CheckIco(BlockReader& data) {
  std::string header;
  if (!data.Read(0, kIcoHeaderSize, &header)) return Unreadable();
  if (header.size() < kIcoHeaderSize) return platform::Status::Error("az ICO fájl csonka");
  const uint64_t count = LittleEndian(header, 4, 2);
  if (count == 0) return platform::Status::Error("az ICO fájl egy képet sem tartalmaz");
  std::string directory;
  if (!data.Read(kIcoHeaderSize, static_cast<size_t>(count * kIcoEntrySize), &directory)) return Unreadable();
  if (directory.size() < count * kIcoEntrySize) {
    return platform::Status::Error("az ICO fájl csonka: a képek listája nem fér el benne");
  }
  bool readable = true;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t entry = static_cast<size_t>(i) * kIcoEntrySize;
    const uint64_t end = LittleEndian(directory, entry + 12, 4) + LittleEndian(directory, entry + 8, 4);
    if (end > 0 && !data.HasByteAt(end - 1, &readable)) {
      if (!readable) return Unreadable();
      return platform::Status::Error("az ICO fájl csonka: a(z) " + std::to_string(i + 1) +
                                     ". kép túlnyúlik a fájl végén");
    }
  }
  return platform::Status::Ok();
}

// A BMP file is as long as its file header says.
platform::Status CheckBmp(BlockReader& data) {
  std::string header;
  if (!data.Read(0, kBmpFileHeaderSize, &header)) return Unreadable();
  if (header.size() < kBmpFileHeaderSize) return platform::Status::Error("a BMP fájl csonka");
  const uint64_t size = LittleEndian(header, 2, 4);
  bool readable = true;
  if (size < kBmpFileHeaderSize || !data.HasByteAt(size - 1, &readable)) {
    return readable ? platform::Status::Error("a BMP fájl csonka") : Unreadable();
  }
  return platform::Status::Ok();
}

// `head` is shorter than `start` and matches it as far as it goes.
bool IsCutInside(std::string_view head, std::string_view start) {
  return head.size() < start.size() && start.substr(0, head.size()) == head;
}

// What a file is by its first bytes.
enum class Found { kPng, kIco, kBmp, kOther };

platform::Status NotTheFormat(ImageFormat expected) {
  switch (expected) {
    case ImageFormat::kPng: return platform::Status::Error("a fájl nem PNG kép");
    case ImageFormat::kIco: return platform::Status::Error("a fájl nem ICO ikon");
    case ImageFormat::kBmp: return platform::Status::Error("a fájl nem BMP kép");
    case ImageFormat::kAny: break;
  }
  return platform::Status::Ok();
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

platform::Status CheckImage(const ByteReader& read, ImageFormat expected) {
  BlockReader data(read);
  std::string head;
  if (!data.Read(0, kPngSignature.size(), &head)) return Unreadable();
  if (head.empty()) return platform::Status::Error("a fájl üres");
  if (IsCutInside(head, kPngSignature)) return platform::Status::Error("a PNG fájl csonka");
  const std::string_view ico_head = std::string_view(head).substr(0, kIcoStart.size());
  if (IsCutInside(ico_head, kIcoStart)) return platform::Status::Error("az ICO fájl csonka");
  const Found found = head == kPngSignature       ? Found::kPng
                      : ico_head == kIcoStart     ? Found::kIco
                      : head.starts_with(kBmpStart) ? Found::kBmp
                                                    : Found::kOther;
  if (!Matches(found, expected)) return NotTheFormat(expected);
  switch (found) {
    case Found::kPng: return CheckPng(data);
    case Found::kIco: return CheckIco(data);
    case Found::kBmp: return CheckBmp(data);
    case Found::kOther: break;
  }
  return platform::Status::Ok();
}

}  // namespace

ImageFormat FormatByName(const std::string& path) {
  const std::string extension = platform::ToLowerAscii(Extension(path));
  if (extension == ".png") return ImageFormat::kPng;
  if (extension == ".ico") return ImageFormat::kIco;
  if (extension == ".bmp") return ImageFormat::kBmp;
  return ImageFormat::kAny;
}

namespace {

}  // namespace

platform::Status CheckImageBytes(std::string_view bytes, ImageFormat expected) {
  return CheckImage(
      [bytes](uint64_t offset, size_t length, std::string* out) {
        *out = offset < bytes.size() ? std::string(bytes.substr(static_cast<size_t>(offset), length)) : "";
        return true;
      },
      expected);
}

platform::Status CheckWrittenImage(const std::string& path) {
  if (platform::StatPath(path).error.kind() == platform::ErrorKind::kNotFound) {
    return platform::Status::Error("az ImageMagick sikeresen végzett, de nem hozta létre a(z) '" + path + "' fájlt");
  }
  platform::Status read_status;
  const platform::Status whole = CheckImage(
      [&](uint64_t offset, size_t length, std::string* bytes) {
        const platform::Status read = platform::ReadFileAt(path, offset, length, bytes);
        if (!read.ok()) read_status = read;
        return read.ok();
      },
      FormatByName(path));
  if (whole.ok()) return whole;
  if (!read_status.ok()) {
    return read_status.Reworded("a(z) '" + path + "' fájl nem olvasható vissza: " +
                                messages::PlatformError(read_status));
  }
  const std::string what = "az ImageMagick hibás fájlt írt: '" + path + "' (" + whole.message() + ")";
  if (const platform::Status removed = platform::RemoveFile(path); !removed.ok()) {
    return platform::Status::Error(what + "; törölni sem sikerült: " + messages::PlatformError(removed));
  }
  return platform::Status::Error(what + ", ezért töröltük");
}

}  // namespace converter
