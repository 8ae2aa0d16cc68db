// The window class of ui::ImageView: draws its picture scaled to fit the
// view, centred, over the parent's background.
#pragma once

#include <windows.h>

#include "ui/window_messages.h"

namespace ui::detail {

// Registers the class once; returns its name.
const wchar_t* RegisterImageViewClass();

}  // namespace ui::detail
