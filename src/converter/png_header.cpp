/*
 * Takes a PNG's size from its first 24 bytes alone, checking the signature and the IHDR name but
 * neither the chunk's length nor its CRC.
 */
#include "converter/png_header.h"

#include "platform/files.h"

namespace converter {
namespace {

int64_t BigEndian32(std::string_view bytes, size_t at) {
  int64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<ImageSize> PngSizeInHeader(std::string_view bytes) {
  // Signature (8), IHDR's length (4) and type (4), then width and height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
      bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  // Held in 64 bits, four 0xFF bytes give 4294967295 rather than a negative number, so the check
  // below turns away just zero sides.
  const ImageSize size{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

std::optional<ImageSize> ReadPngSize(const std::string& path) {
  std::string bytes;
  if (!platform::ReadFileAt(path, 0, 24, &bytes).ok()) return std::nullopt;
  return PngSizeInHeader(bytes);
}

}  // namespace converter
