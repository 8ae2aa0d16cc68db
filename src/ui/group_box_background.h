// The inside of a group box in a window that does not paint under its
// controls (WS_CLIPCHILDREN): the group box paints it itself.
//
// A group box is a control over the controls it frames, which are its
// siblings, and it paints only its frame and caption: with the window's
// background left out under it, what it frames but no control covers would
// keep whatever was there before (the controls' old places after a resize,
// or nothing at all).
#pragma once

#include <windows.h>

namespace ui::detail {

bool IsGroupBox(HWND control);

// Fills what is to be painted of the group box with the window's background,
// leaving out the sibling controls on it, which paint themselves. Called
// before the group box paints its frame and caption over it.
void PaintGroupBoxInterior(HWND group_box);

}  // namespace ui::detail
