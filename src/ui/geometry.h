// Sizes and margins of widget descriptions, in pixels at 96 DPI, and the
// device-pixel extents and rectangles the layout works out from them.
#pragma once

namespace ui {

struct Size {
  int width = 0;
  int height = 0;
};

struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline constexpr Margins MarginsAll(int value) { return {value, value, value, value}; }

// A point in device pixels, such as a window's top left corner on the screen.
struct Point {
  int x = 0;
  int y = 0;
};

// A size in device pixels.
struct Extent {
  int width = 0;
  int height = 0;
};

// A rectangle in device pixels, right and bottom edges excluded.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// `pixels96` at `dpi`, rounded to the nearest pixel (halves away from zero),
// as the system scales for a DPI (MulDiv(pixels96, dpi, 96)).
int ScaleToDpi(int pixels96, int dpi);

}  // namespace ui
