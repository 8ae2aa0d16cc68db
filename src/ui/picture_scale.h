// A picture drawn at another size than its own: resampled once, with a filter
// that keeps it crisp, so that a picture made for high DPI can be shown at
// the box size of any DPI.
//
// Portable arithmetic, built and tested on every build. (The WIC scaler does
// this on Windows, but Wine's answers every interpolation mode with nearest
// neighbour, which shows as jagged edges.)
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

// `bgra` holds width x height pixels, rows top-down, 4 bytes a pixel in the
// order B, G, R, A, alpha not premultiplied (ui::Image's form). Returns the
// picture at new_width x new_height in the same form; empty when a size is
// not positive or `bgra` is not width x height pixels.
//
// Smaller sizes average the source pixels each target pixel covers (area
// averaging: an edge stays one pixel wide); larger sizes interpolate
// linearly between the nearest source pixels. Colours are weighted by their
// alpha, so that the colour of a fully transparent pixel never shows.
std::vector<uint8_t> ScalePicture(std::span<const uint8_t> bgra, int width, int height, int new_width, int new_height);

}  // namespace ui
