// UTF-8 texts of the toolkit's callers to and from the UTF-16 of Win32.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);
// A window's text as UTF-8.
std::string WindowText(HWND hwnd);
// The text of a combo box's item, in UTF-16 as the control holds it; empty
// when there is no such item.
std::wstring ComboBoxItem(HWND combo, int index);

}  // namespace ui
