// Placing windows on the screen (ui/placement.h over the real windows).
#pragma once

#include <windows.h>

#include <optional>

#include "ui/geometry.h"

namespace ui {

// The work area of the screen `window` is on (or nearest to); nothing when
// the system cannot tell.
std::optional<Rect> WorkAreaOf(HWND window);

// Moves `dialog` so that its outer rectangle is centred on the outer rectangle
// of `parent` (CenteredPosition), without changing its size, z-order or
// activation. Failures of the system calls are ignored: the dialog stays put.
void centerDialogOnParent(HWND dialog, HWND parent);

// Moves `window` into the work area of the screen `screen_of` is on
// (KeptWithin), when it reaches beyond it.
void KeepWithinWorkArea(HWND window, HWND screen_of);

}  // namespace ui
