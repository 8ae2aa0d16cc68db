#include "converter/colour_profile.h"

#include <cstdint>

#include "converter/byte_streams.h"
#include "converter/png_chunks.h"
#include "platform/files.h"

namespace converter {
namespace {

bool PngHoldsProfile(const ByteReader& read) {
  PngChunkWalker walker(read);
  while (const std::optional<PngChunk> chunk = walker.Next()) {
    if (chunk->type == "iCCP") return true;
    if (chunk->type == "IDAT") return false;  // the profile stands before the pixels
  }
  return false;
}

// JPEG segments from the start of image to the start of the scan: an APP2
// segment that begins "ICC_PROFILE\0" carries (a part of) a profile.
bool JpegHoldsProfile(const ByteReader& read) {
  uint64_t at = 2;
  for (int segments = 0; segments < 1000; ++segments) {
    std::string marker;
    if (!read(at, 4, &marker) || marker.size() < 4 || static_cast<unsigned char>(marker[0]) != 0xFF) return false;
    const unsigned char kind = static_cast<unsigned char>(marker[1]);
    if (kind == 0xDA || kind == 0xD9) return false;  // start of scan, end of image
    const uint64_t length = (static_cast<unsigned char>(marker[2]) << 8) | static_cast<unsigned char>(marker[3]);
    if (length < 2) return false;
    if (kind == 0xE2) {
      std::string name;
      if (read(at + 4, 12, &name) && name == std::string("ICC_PROFILE\0", 12)) return true;
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool HoldsColourProfile(const std::string& path) {
  const ByteReader read = [&](uint64_t offset, size_t length, std::string* bytes) {
    return platform::ReadFileAt(path, offset, length, bytes).ok();
  };
  std::string head;
  if (!read(0, 8, &head)) return false;
  if (head == kPngSignature) return PngHoldsProfile(read);
  if (head.size() >= 2 && head.compare(0, 2, "\xFF\xD8") == 0) return JpegHoldsProfile(read);
  return false;
}

}  // namespace converter
