// Where a window goes on the screen, apart from the windows: centred over
// another, and held within the work area of its screen (the screen without
// the taskbar). Rectangles are outer window rectangles in screen
// coordinates, as GetWindowRect gives them.
#pragma once

#include "ui/geometry.h"

namespace ui {

// The top left corner that centres `dialog` on `parent`:
//   x = parent.left + ((parent width) - (dialog width)) / 2, y likewise,
// in signed 32-bit arithmetic (each step wraps around as 32-bit integers do)
// with the division truncating toward zero: a difference of -3 gives -1.
Point CenteredPosition(const Rect& parent, const Rect& dialog);

// The top left corner nearest to `at` at which a window of `size` lies
// within `work_area`; a window wider or taller than the work area starts at
// its left or top edge, so that its title bar can be reached.
Point KeptWithin(Point at, Extent size, const Rect& work_area);

// `wanted` cut to the work area's size, but never below `least`.
Extent SizeWithin(Extent least, Extent wanted, const Rect& work_area);

}  // namespace ui
