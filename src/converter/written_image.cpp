#include "converter/written_image.h"

#include <cstdint>

#include "platform/files.h"

namespace converter {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Reserved 0 and type 1, little-endian: the start of every icon file.
constexpr std::string_view kIcoStart("\0\0\1\0", 4);
constexpr size_t kIcoHeaderSize = 6;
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

// `bytes` is shorter than `start` and matches it as far as it goes.
bool IsCutInside(std::string_view bytes, std::string_view start) {
  return bytes.size() < start.size() && start.substr(0, bytes.size()) == bytes;
}

platform::Status CheckPng(std::string_view bytes) {
  const uint64_t size = bytes.size();
  uint64_t at = kPngSignature.size();
  bool first = true;
  while (true) {
    if (size - at < kChunkOverhead) return platform::Status::Error("a PNG fájl csonka");
    const uint64_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > size - at - kChunkOverhead) return platform::Status::Error("a PNG fájl csonka");
    if (first && type != "IHDR") return platform::Status::Error("a PNG fájl nem IHDR blokkal kezdődik");
    first = false;
    at += kChunkHeaderSize + length + 4;
    if (type == "IEND") break;
  }
  if (at != size) return platform::Status::Error("a PNG fájlban adat áll az IEND blokk után");
  return platform::Status::Ok();
}

platform::Status CheckIco(std::string_view bytes) {
  const uint64_t count = LittleEndian(bytes, 4, 2);
  if (count == 0) return platform::Status::Error("az ICO fájl egy képet sem tartalmaz");
  if (bytes.size() < kIcoHeaderSize + count * kIcoEntrySize) {
    return platform::Status::Error("az ICO fájl csonka: a képek listája nem fér el benne");
  }
  for (uint64_t i = 0; i < count; ++i) {
    const size_t entry = kIcoHeaderSize + static_cast<size_t>(i) * kIcoEntrySize;
    const uint64_t length = LittleEndian(bytes, entry + 8, 4);
    const uint64_t offset = LittleEndian(bytes, entry + 12, 4);
    if (offset > bytes.size() || length > bytes.size() - offset) {
      return platform::Status::Error("az ICO fájl csonka: a(z) " + std::to_string(i + 1) +
                                     ". kép túlnyúlik a fájl végén");
    }
  }
  return platform::Status::Ok();
}

}  // namespace

platform::Status CheckImageBytes(std::string_view bytes) {
  if (bytes.empty()) return platform::Status::Error("a fájl üres");
  if (IsCutInside(bytes, kPngSignature)) return platform::Status::Error("a PNG fájl csonka");
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return CheckPng(bytes);
  if (IsCutInside(bytes, kIcoStart)) return platform::Status::Error("az ICO fájl csonka");
  if (bytes.substr(0, kIcoStart.size()) == kIcoStart) {
    if (bytes.size() < kIcoHeaderSize) return platform::Status::Error("az ICO fájl csonka");
    return CheckIco(bytes);
  }
  return platform::Status::Ok();
}

platform::Status CheckWrittenImage(const std::string& path) {
  if (platform::StatPath(path).not_exist) {
    return platform::Status::Error("az ImageMagick sikeresen végzett, de nem hozta létre a(z) '" + path + "' fájlt");
  }
  std::string bytes;
  std::string err;
  if (!platform::ReadWholeFile(path, &bytes, &err)) {
    return platform::Status::Error("a(z) '" + path + "' fájl nem olvasható vissza: " + err);
  }
  const platform::Status whole = CheckImageBytes(bytes);
  if (whole.ok()) return whole;
  const std::string what = "az ImageMagick hibás fájlt írt: '" + path + "' (" + whole.message() + ")";
  if (!platform::RemoveFile(path, &err)) return platform::Status::Error(what + "; törölni sem sikerült: " + err);
  return platform::Status::Error(what + ", ezért töröltük");
}

}  // namespace converter
