// The size a PNG file states in its header, read without decoding a pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace converter {

struct ImageSize {
  int64_t width = 0;
  int64_t height = 0;
  bool operator==(const ImageSize&) const = default;
};

// Width and height from the IHDR chunk that follows the PNG signature;
// nothing for data that does not begin so.
std::optional<ImageSize> PngSizeInHeader(std::string_view bytes);

// PngSizeInHeader() of the first bytes of the file at `path`.
std::optional<ImageSize> ReadPngSize(const std::string& path);

}  // namespace converter
