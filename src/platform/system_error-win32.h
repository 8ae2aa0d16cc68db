// The system's text for a Win32 error code, and the system's errors as
// statuses.
#pragma once

#include <windows.h>

#include <string>

#include "platform/status.h"

namespace platform::win32 {

// FormatMessageW's text in the user's language, as UTF-8, without the
// trailing line break and full stop; "Win32 error N" when there is none.
std::string SystemErrorText(DWORD code);

// The kind of failure the Win32 error `code` tells.
ErrorKind ErrorKindOf(DWORD code);

// "<operation> <path>: <text of code>" ("<operation>: <text>" when `path`
// is empty), the form of every file error, of the kind `code` tells and
// with the path and the code.
Status PathError(const std::string& operation, const std::string& path, DWORD code);

}  // namespace platform::win32
