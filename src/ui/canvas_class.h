// The window class of ui::Canvas: a control that its owner's function draws,
// through an off-screen bitmap, so that a redraw does not flicker.
#pragma once

#include <windows.h>

#include <functional>

#include "ui/geometry.h"

namespace ui::detail {

using CanvasPainter = std::function<void(HDC dc, const Rect& area, int dpi)>;

// Registers the class once; returns its name.
const wchar_t* RegisterCanvasClass();

// Gives a canvas the function that draws it (kept until the canvas goes).
void SetCanvasPainter(HWND canvas, CanvasPainter painter);

}  // namespace ui::detail
