// Appending to a text edit the way a log view wants it.
#pragma once

#include <windows.h>

#include <string>

#include "ui/window_messages.h"

namespace ui::detail {

// Appends `text` at the end and puts the user's selection back. A view that
// showed the last line before keeps following the end.
void AppendKeepingSelection(HWND edit, const std::wstring& text);

}  // namespace ui::detail
