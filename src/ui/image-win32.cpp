/*
 * Turns PNG bytes into an Image, and an Image into the GDI objects that show it. DecodePng admits
 * only data with the PNG signature, then leaves the decoding to DecodeImageFrames and keeps the
 * first frame. Both makers copy the pixels into a section from MakeDib, but the icon keeps
 * straight alpha while the bitmap gets premultiplied colours.
 */
#include "ui/image.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ui/image_frames.h"

namespace ui {
namespace {

// At 32 bits a pixel a row needs no padding, so the section has the same layout as Image::bgra.
// The memory at bits belongs to the bitmap and goes with it.
HBITMAP MakeDib(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

}  // namespace

std::optional<Image> DecodePng(std::span<const unsigned char> png) {
  // Only a PNG: the frame decoder would take any format WIC knows.
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < sizeof(kSignature) || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) {
    return std::nullopt;
  }
  std::optional<std::vector<Image>> frames = DecodeImageFrames(png);
  if (!frames || frames->empty()) return std::nullopt;
  return std::move(frames->front());
}

HICON IconFromImage(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  void* bits = nullptr;
  HBITMAP color = MakeDib(image.width, image.height, &bits);
  if (color == nullptr) return nullptr;
  std::memcpy(bits, image.bgra.data(), image.bgra.size());
  // The alpha channel decides; the mask only has to be there.
  HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, color};
  HICON icon = mask != nullptr ? CreateIconIndirect(&info) : nullptr;
  // CreateIconIndirect copies both bitmaps, so they are deleted whether or not it succeeded.
  DeleteObject(color);
  if (mask != nullptr) DeleteObject(mask);
  return icon;
}

HBITMAP BitmapFromImage(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = MakeDib(image.width, image.height, &bits);
  if (bitmap == nullptr) return nullptr;
  auto* out = static_cast<uint8_t*>(bits);
  for (size_t i = 0; i + 3 < image.bgra.size(); i += 4) {
    const unsigned alpha = image.bgra[i + 3];
    // Multiplies by alpha and rounds: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (size_t k = 0; k < 3; ++k) out[i + k] = static_cast<uint8_t>((image.bgra[i + k] * alpha + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(alpha);
  }
  return bitmap;
}

}  // namespace ui
