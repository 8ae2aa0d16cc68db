/*
 * Scales a pixel length given at 96 DPI to another DPI.
 */
#include "ui/geometry.h"

#include <cstdint>

namespace ui {

int ScaleToDpi(int pixels96, int dpi) {
  const int64_t product = int64_t{pixels96} * dpi;
  // Halves round away from zero: 5 at 144 DPI gives (720 + 48) / 96 = 8, and -5 gives -8.
  const int64_t half = 96 / 2;
  return static_cast<int>(product >= 0 ? (product + half) / 96 : -((-product + half) / 96));
}

}  // namespace ui
