// One step of every message loop of the toolkit: the keyboard handling of
// dialogs for the toolkit's windows, then the usual dispatch.
#pragma once

#include <windows.h>

namespace ui::detail {

void DispatchWithKeyboardNavigation(MSG& msg);

}  // namespace ui::detail
