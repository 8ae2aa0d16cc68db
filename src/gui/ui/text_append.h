// Appending to a text edit the way a log view wants it.
#pragma once

#include <windows.h>

#include <string>

namespace ui::detail {

// Private message to a text edit of the toolkit: append the const
// std::wstring* in lparam (gui/ui/form.h installs the handler on each).
inline constexpr UINT kAppendTextMessage = WM_APP + 0x101;

// Appends `text` at the end and puts the user's selection back. A view that
// showed the last line before keeps following the end.
void AppendKeepingSelection(HWND edit, const std::wstring& text);

}  // namespace ui::detail
