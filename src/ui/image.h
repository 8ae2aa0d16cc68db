// PNG pictures decoded with WIC, and the icons and bitmaps made from them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// Decoded pixels: rows top-down, 4 bytes a pixel in the order B, G, R, A,
// alpha not premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgra;
};

std::optional<Image> DecodePng(std::span<const unsigned char> png);

// Both take the picture as drawn for 96 DPI: it keeps its pixel size. Both
// give nullptr on failure; the caller owns the result.
HICON IconFromImage(const Image& image);
HBITMAP BitmapFromImage(const Image& image);  // a 32-bit DIB, alpha premultiplied

}  // namespace ui
