/*
 * Decodes every frame of an image held in memory through WIC, all or nothing. DecodeImageFrames
 * sets up COM, wraps the bytes in a stream and opens a decoder on it; DecodeFrame then converts
 * one frame at a time to BGRA. Failures show only as an empty result, and each path past the COM
 * setup ends in the same releases.
 */
#include "ui/image_frames.h"

#include <objbase.h>
#include <wincodec.h>

namespace ui {
namespace {

// Bounds the memory for one frame: 4096 x 4096 x 4 is 67,108,864 bytes, which also fits the UINT
// sizes CopyPixels takes.
constexpr UINT kLargestSide = 4096;

// Takes pointers that were never filled in, so a chain of calls that stopped halfway can be
// cleaned up without asking where.
template <typename T>
void Release(T*& p) {
  if (p != nullptr) p->Release();
  p = nullptr;
}

// One frame as 32-bit BGRA with straight alpha.
std::optional<Image> DecodeFrame(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT index) {
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  std::optional<Image> image;
  UINT width = 0, height = 0;
  if (SUCCEEDED(decoder->GetFrame(index, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 && width <= kLargestSide &&
      height <= kLargestSide) {
    Image decoded{static_cast<int>(width), static_cast<int>(height), std::vector<uint8_t>(size_t{width} * height * 4)};
    if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(decoded.bgra.size()),
                                        decoded.bgra.data()))) {
      image = std::move(decoded);
    }
  }
  Release(converter);
  Release(frame);
  return image;
}

}  // namespace

std::optional<std::vector<Image>> DecodeImageFrames(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return std::nullopt;
  // Fails when the thread already runs in another COM mode; decoding then goes on in that mode,
  // and CoUninitialize must be left out to keep the calls balanced.
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<std::vector<Image>> frames;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  UINT count = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrameCount(&count)) && count > 0) {
    std::vector<Image> decoded;
    for (UINT i = 0; i < count; ++i) {
      std::optional<Image> frame = DecodeFrame(factory, decoder, i);
      if (!frame) break;
      decoded.push_back(std::move(*frame));
    }
    // A frame that failed ended the loop early, so a short list means the whole image is refused.
    if (decoded.size() == count) frames = std::move(decoded);
  }
  // The interfaces go before CoUninitialize, and the stream before the return, as it reads the
  // caller's bytes in place.
  Release(decoder);
  Release(stream);
  Release(factory);
  if (SUCCEEDED(init)) CoUninitialize();
  return frames;
}

}  // namespace ui
