// What the screen shows of a window, read back in the test's own process
// (Wine draws into the X server, which holds the pixels), and saved as PNG.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gui_test {

struct ScreenShot {
  int left = 0;  // screen coordinates of pixel (0, 0)
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, rows top-down

  // The pixel at screen coordinates (x, y); 0xFF000000 outside the shot.
  uint32_t At(int x, int y) const;
};

// The screen under `hwnd`'s window rectangle, once every window of the
// caller's process has drawn what it had to draw.
ScreenShot CaptureWindow(HWND hwnd);

// Writes the shot as a PNG file; false with the reason in *err.
bool SavePng(const ScreenShot& shot, const std::string& path, std::string* err);

std::string Hex(uint32_t rgb);  // "#RRGGBB"

}  // namespace gui_test
