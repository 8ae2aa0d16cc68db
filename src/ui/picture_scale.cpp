#include "ui/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ui {
namespace {

// What one target pixel takes from the source pixels along one axis.
struct Tap {
  int source = 0;
  double weight = 0;
};
using Taps = std::vector<std::vector<Tap>>;  // per target pixel; weights sum to 1

Taps TapsFor(int from, int to) {
  Taps taps(static_cast<size_t>(to));
  const double ratio = static_cast<double>(from) / to;  // source pixels per target pixel
  for (int t = 0; t < to; ++t) {
    std::vector<Tap>& out = taps[static_cast<size_t>(t)];
    if (ratio >= 1) {
      // The source span [t * ratio, (t + 1) * ratio), each pixel by its overlap.
      const double begin = t * ratio, end = (t + 1) * ratio;
      for (int s = static_cast<int>(std::floor(begin)); s < from && s < end; ++s) {
        const double overlap = std::min<double>(s + 1, end) - std::max<double>(s, begin);
        if (overlap > 1e-12) out.push_back({s, overlap / ratio});
      }
    } else {
      // The target pixel's centre in source coordinates, between two centres.
      const double centre = (t + 0.5) * ratio - 0.5;
      const int left = static_cast<int>(std::floor(centre));
      const double right_weight = centre - left;
      out.push_back({std::clamp(left, 0, from - 1), 1 - right_weight});
      if (right_weight > 0) out.push_back({std::clamp(left + 1, 0, from - 1), right_weight});
    }
  }
  return taps;
}

uint8_t ToByte(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

std::vector<uint8_t> ScalePicture(std::span<const uint8_t> bgra, int width, int height, int new_width, int new_height) {
  if (width <= 0 || height <= 0 || new_width <= 0 || new_height <= 0 ||
      bgra.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return {};
  }
  // Premultiplied, in doubles: B, G, R weighted by A, then A.
  std::vector<double> source(bgra.size());
  for (size_t i = 0; i < bgra.size(); i += 4) {
    const double alpha = bgra[i + 3] / 255.0;
    for (size_t k = 0; k < 3; ++k) source[i + k] = bgra[i + k] * alpha;
    source[i + 3] = bgra[i + 3];
  }
  const Taps across = TapsFor(width, new_width);
  const Taps down = TapsFor(height, new_height);

  // Rows first: height x new_width.
  std::vector<double> rows(static_cast<size_t>(height) * static_cast<size_t>(new_width) * 4, 0.0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      double* out = &rows[(static_cast<size_t>(y) * new_width + x) * 4];
      for (const Tap& tap : across[static_cast<size_t>(x)]) {
        const double* in = &source[(static_cast<size_t>(y) * width + tap.source) * 4];
        for (size_t k = 0; k < 4; ++k) out[k] += in[k] * tap.weight;
      }
    }
  }
  // Then columns, and back to straight alpha.
  std::vector<uint8_t> result(static_cast<size_t>(new_width) * static_cast<size_t>(new_height) * 4);
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      double pixel[4] = {0, 0, 0, 0};
      for (const Tap& tap : down[static_cast<size_t>(y)]) {
        const double* in = &rows[(static_cast<size_t>(tap.source) * new_width + x) * 4];
        for (size_t k = 0; k < 4; ++k) pixel[k] += in[k] * tap.weight;
      }
      uint8_t* out = &result[(static_cast<size_t>(y) * new_width + x) * 4];
      const uint8_t alpha = ToByte(pixel[3]);
      out[3] = alpha;
      for (size_t k = 0; k < 3; ++k) out[k] = alpha == 0 ? 0 : ToByte(pixel[k] * 255.0 / pixel[3]);
    }
  }
  return result;
}

}  // namespace ui
