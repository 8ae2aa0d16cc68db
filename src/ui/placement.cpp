/*
 * Computes window positions and sizes one axis at a time, without calling the system. Centring
 * wraps around on overflow, whereas keeping a window inside an area widens to 64 bits first.
 */
#include "ui/placement.h"

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

// 32-bit two's complement arithmetic: the exact result, wrapped.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

// A parent from 100 to 650 and a size of 300 give 100 + (550 - 300) / 2 = 225.
int32_t Centre(int32_t parent_start, int32_t parent_end, int32_t size) {
  // Integer division truncates toward zero; x / 2 cannot overflow.
  return Add(parent_start, Sub(Sub(parent_end, parent_start), size) / 2);
}

int Kept(int start, int size, int area_start, int area_end) {
  const int64_t last = int64_t{area_end} - size;  // the furthest start that still ends inside
  // The area's start is applied last, so it wins when the window is too large: 1500 in 0 to 1280
  // makes `last` -220, and the result is 0.
  return static_cast<int>(std::max<int64_t>(area_start, std::min<int64_t>(start, last)));
}

}  // namespace

Point CenteredPosition(const Rect& parent, const Rect& dialog) {
  const int32_t width = Sub(dialog.right, dialog.left);
  const int32_t height = Sub(dialog.bottom, dialog.top);
  return {Centre(parent.left, parent.right, width), Centre(parent.top, parent.bottom, height)};
}

Point KeptWithin(Point at, Extent size, const Rect& work_area) {
  return {Kept(at.x, size.width, work_area.left, work_area.right),
          Kept(at.y, size.height, work_area.top, work_area.bottom)};
}

Extent SizeWithin(Extent least, Extent wanted, const Rect& work_area) {
  return {std::max(least.width, std::min(wanted.width, work_area.right - work_area.left)),
          std::max(least.height, std::min(wanted.height, work_area.bottom - work_area.top))};
}

}  // namespace ui
