/*
 * Reads back the pixels of the screen area a window covers and writes them out as a PNG through
 * WIC. CaptureWindow fills a ScreenShot that remembers its screen position, so At takes screen
 * coordinates and SavePng hands the same rows to the encoder. Captured pixels have a zero top
 * byte, which lets At mark a position outside the shot with a value no captured pixel can have.
 */
#include "screen_capture.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstdio>

#include "platform/utf16-win32.h"

namespace gui_test {
namespace {

// Accepts null, so SavePng can release all its interfaces whichever step failed.
template <typename T>
void Release(T*& p) {
  if (p != nullptr) p->Release();
  p = nullptr;
}

}  // namespace

uint32_t ScreenShot::At(int x, int y) const {
  const int column = x - left, row = y - top;
  if (column < 0 || row < 0 || column >= width || row >= height) return 0xFF000000u;
  return pixels[static_cast<size_t>(row) * width + column];
}

ScreenShot CaptureWindow(HWND hwnd) {
  // Whatever waits to be drawn is drawn now, by the threads that own it.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // GDI batches drawing calls per thread; this sends the calling thread's batch before the screen
  // is read.
  GdiFlush();
  RECT r{};
  GetWindowRect(hwnd, &r);
  ScreenShot shot{r.left, r.top, r.right - r.left, r.bottom - r.top, {}};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = shot.width;
  // A negative height makes the rows run top-down, as the index in At expects.
  info.bmiHeader.biHeight = -shot.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The source is the screen, not the window's own DC, so the frame is included, and so is
    // anything lying over the window.
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, shot.left, shot.top, SRCCOPY);
    // The copy may still be batched, and bits must not be read before it is done.
    GdiFlush();
    const auto* source = static_cast<const uint32_t*>(bits);
    // The section's memory goes away with DeleteObject, so the pixels are copied out first.
    shot.pixels.assign(source, source + static_cast<size_t>(shot.width) * shot.height);
    // BI_RGB leaves the fourth byte undefined; clearing it makes pixels comparable with plain
    // 0xRRGGBB values.
    for (uint32_t& pixel : shot.pixels) pixel &= 0xFFFFFFu;
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

bool SavePng(const ScreenShot& shot, const std::string& path, std::string* err) {
  const HRESULT init = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  std::vector<uint32_t> pixels = shot.pixels;
  const std::wstring wide = platform::win32::Widen(path);
  // Each step runs only if the ones before it succeeded, so hr ends up holding the first failure.
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
  if (SUCCEEDED(hr)) hr = factory->CreateStream(&stream);
  if (SUCCEEDED(hr)) hr = stream->InitializeFromFilename(wide.c_str(), GENERIC_WRITE);
  if (SUCCEEDED(hr)) hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
  if (SUCCEEDED(hr)) hr = encoder->Initialize(stream, WICBitmapEncoderNoCache);
  if (SUCCEEDED(hr)) hr = encoder->CreateNewFrame(&frame, nullptr);
  if (SUCCEEDED(hr)) hr = frame->Initialize(nullptr);
  if (SUCCEEDED(hr)) hr = frame->SetSize(static_cast<UINT>(shot.width), static_cast<UINT>(shot.height));
  if (SUCCEEDED(hr)) hr = frame->SetPixelFormat(&format);
  if (SUCCEEDED(hr)) {
    hr = frame->WritePixels(static_cast<UINT>(shot.height), static_cast<UINT>(shot.width) * 4,
                            static_cast<UINT>(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
  }
  if (SUCCEEDED(hr)) hr = frame->Commit();
  if (SUCCEEDED(hr)) hr = encoder->Commit();
  // The interfaces must be gone before CoUninitialize, which is called only to balance a
  // successful CoInitializeEx, S_FALSE included.
  Release(frame);
  Release(encoder);
  Release(stream);
  Release(factory);
  if (SUCCEEDED(init)) CoUninitialize();
  if (FAILED(hr) && err != nullptr) {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(hr));
    *err = "WIC could not write " + path + ": " + code;
  }
  return SUCCEEDED(hr);
}

std::string Hex(uint32_t rgb) {
  // Exactly "#", six digits and the terminator. The mask keeps it to six, so At's 0xFF000000
  // prints as "#000000", just like black.
  char text[8];
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

}  // namespace gui_test
