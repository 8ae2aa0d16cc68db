// The window classes of the toolkit's own controls and windows.
#pragma once

#include <windows.h>

namespace ui {

// Registers a class of this module with the arrow cursor and the given
// background brush (nullptr: the class paints all of itself). Returns 0, or
// the system's error code when registration failed.
DWORD RegisterOwnClass(const wchar_t* name, WNDPROC proc, HBRUSH background = nullptr);

}  // namespace ui
