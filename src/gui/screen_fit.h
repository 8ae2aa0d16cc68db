// Keeping a window that is larger than the one it is centred on within the
// screen's work area.
#pragma once

#include <cstdint>

#include "gui/dialog_placement.h"

namespace gui {

// The top left corner nearest to `at` at which a window of width x height
// lies within `work_area`; a window wider or taller than the work area
// starts at its left or top edge, so that its title bar can be reached.
Point32 KeptWithin(Point32 at, int32_t width, int32_t height, const Rect32& work_area);

}  // namespace gui
