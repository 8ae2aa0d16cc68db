/*
 * Turns PNG bytes into a BGRA pixel buffer, and such a buffer into an icon or a bitmap for alpha
 * blending. Decoding goes through WIC and yields no image when a step fails. Both converters fill
 * the same kind of 32-bit DIB, but the icon takes the colours as they are and the bitmap takes
 * them multiplied by alpha. The caller owns the returned handle.
 */
#include "gui/ui/image.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>

namespace ui {
namespace {

template <typename T>
void Release(T*& p) {
  if (p != nullptr) p->Release();
  p = nullptr;
}

// Rows of 32-bit pixels need no padding, so the DIB's memory is laid out like a packed BGRA
// buffer.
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
  if (png.empty()) return std::nullopt;
  // This fails when the thread already runs COM in another mode; decoding still goes on, and only
  // a successful call is balanced by CoUninitialize.
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<Image> image;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0, height = 0;
  // The chain stops at the first failure and leaves the later pointers null, which Release
  // accepts. The size limit keeps the buffer within 4096 * 4096 * 4 bytes, 64 MiB.
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, &GUID_ContainerFormatPng, WICDecodeMetadataCacheOnDemand,
                                                 &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 && width <= 4096 && height <= 4096) {
    Image decoded{static_cast<int>(width), static_cast<int>(height), std::vector<uint8_t>(size_t{width} * height * 4)};
    if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(decoded.bgra.size()),
                                        decoded.bgra.data()))) {
      image = std::move(decoded);
    }
  }
  // The interfaces must go before CoUninitialize.
  Release(converter);
  Release(frame);
  Release(decoder);
  Release(stream);
  Release(factory);
  if (SUCCEEDED(init)) CoUninitialize();
  return image;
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
    // AlphaBlend expects premultiplied colour; adding 127 rounds to nearest: 200 at alpha 128
    // gives (25600 + 127) / 255 = 100.
    for (size_t k = 0; k < 3; ++k) out[i + k] = static_cast<uint8_t>((image.bgra[i + k] * alpha + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(alpha);
  }
  return bitmap;
}

}  // namespace ui
