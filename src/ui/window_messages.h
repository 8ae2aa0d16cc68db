// The toolkit's private window messages, numbered in one place so that no
// two of them share a number.
#pragma once

#include <windows.h>

namespace ui::detail {

// To a text edit of the toolkit: append the const std::wstring* in lparam
// (ui/form.h installs the handler on each).
inline constexpr UINT kAppendTextMessage = WM_APP + 0x101;
// To a dialog: end it with the DialogResult in wparam.
inline constexpr UINT kEndDialogMessage = WM_APP + 0x103;
// To an image view: lparam a const ui::Image* the view copies.
inline constexpr UINT kSetPictureMessage = WM_APP + 0x104;
// To the user-interface thread's queue window: run and free the
// std::function<void()>* in lparam.
inline constexpr UINT kRunPostedWorkMessage = WM_APP + 0x110;

}  // namespace ui::detail
