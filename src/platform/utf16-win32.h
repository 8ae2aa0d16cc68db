// UTF-8 inside, UTF-16 at the Win32 calls: the conversions between them.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// Invalid sequences become U+FFFD in either direction.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace platform::win32
