// The window class of ui::ImageView: draws its bitmap at the bitmap's own
// size, centred, over the parent's background.
#pragma once

#include <windows.h>

namespace ui::detail {

// Registers the class once; returns its name.
const wchar_t* RegisterImageViewClass();

// Private message: lparam the new HBITMAP (owned by the view from then on).
inline constexpr UINT kSetImageMessage = WM_APP + 0x102;

}  // namespace ui::detail
