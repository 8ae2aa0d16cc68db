/*
 * Shifts a window's top left corner to keep it in the work area, each axis by itself.
 */
#include "gui/screen_fit.h"

#include <algorithm>

namespace gui {
namespace {

// The start wins when the size is too large: 120 in 0 to 100 gives 0.
int32_t Kept(int32_t start, int32_t size, int32_t area_start, int32_t area_end) {
  const int64_t last = int64_t{area_end} - size;  // the furthest start that still ends inside
  return static_cast<int32_t>(std::max<int64_t>(area_start, std::min<int64_t>(start, last)));
}

}  // namespace

Point32 KeptWithin(Point32 at, int32_t width, int32_t height, const Rect32& work_area) {
  return {Kept(at.x, width, work_area.left, work_area.right), Kept(at.y, height, work_area.top, work_area.bottom)};
}

}  // namespace gui
