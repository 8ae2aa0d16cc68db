// The window class of ui::ImageView: draws its bitmap at the bitmap's own
// size, or its picture scaled to fit the view, centred, over the parent's
// background.
#pragma once

#include <windows.h>

namespace ui::detail {

// Registers the class once; returns its name.
const wchar_t* RegisterImageViewClass();

// Private message: lparam the new HBITMAP (owned by the view from then on).
inline constexpr UINT kSetImageMessage = WM_APP + 0x102;
// Private message: lparam a const ui::Image* the view copies.
inline constexpr UINT kSetPictureMessage = WM_APP + 0x104;

}  // namespace ui::detail
