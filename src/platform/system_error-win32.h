// The system's own text for a Win32 error code.
#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

// FormatMessageW's text in the user's language, as UTF-8, without the
// trailing line break and full stop; "Win32 error N" when there is none.
std::string SystemErrorText(DWORD code);

// "<operation> <path>: <text of code>", the form of every file error.
std::string PathErrorText(const std::string& operation, const std::string& path, DWORD code);

}  // namespace platform::win32
