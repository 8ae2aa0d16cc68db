// Reading and quoting of option values with the rules of Go's strconv
// package, which the option parser's behaviour and messages follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

enum class NumberError { kNone, kSyntax, kRange };

// strconv.ParseInt(s, 0, 64): a sign, then a base prefix (0x hexadecimal,
// 0b binary, 0o or a bare leading 0 octal, else decimal); underscores only
// where Go allows them.
NumberError ParseInt64(std::string_view s, int64_t* out);

// strconv.ParseBool: 1, t, T, TRUE, true, True and their false forms.
bool ParseBool(std::string_view s, bool* out);

// strconv.Quote: double quotes, with quotes, backslashes and characters that
// are not printable escaped; invalid UTF-8 bytes as \xNN.
std::string Quote(std::string_view s);

// strconv.IsPrint: letters, marks, numbers, punctuation, symbols and the
// ASCII space.
bool IsPrintable(char32_t rune);

}  // namespace cli
