// Where centerDialogOnParent puts a dialog, apart from the windows.
#pragma once

#include <cstdint>

namespace gui {

// A window rectangle in screen coordinates, as GetWindowRect gives it.
struct Rect32 {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct Point32 {
  int32_t x = 0;
  int32_t y = 0;
};

// The top left corner that centres `dialog` on `parent`:
//   x = parent.left + ((parent width) - (dialog width)) / 2, y likewise,
// in signed 32-bit arithmetic (each step wraps around as 32-bit integers do)
// with the division truncating toward zero: a difference of -3 gives -1.
Point32 CenteredPosition(const Rect32& parent, const Rect32& dialog);

}  // namespace gui
