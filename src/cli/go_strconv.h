// Reading and quoting of option values with the rules of Go's strconv
// package, which the option parser's behaviour and messages follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

// Why a text is no number, as strconv tells it.
namespace number {
struct SyntaxError {};  // not a number of Go's syntax (strconv.ErrSyntax)
struct RangeError {};   // a number beyond int64 (strconv.ErrRange)
}  // namespace number
using NumberError = std::variant<number::SyntaxError, number::RangeError>;

// strconv.ParseInt(s, 0, 64): a sign, then a base prefix (0x hexadecimal,
// 0b binary, 0o or a bare leading 0 octal, else decimal); underscores only
// where Go allows them. The number, or why the text is none.
std::variant<int64_t, NumberError> ParseInt64(std::string_view s);

// What Go's flag package says of it: "parse error", "value out of range".
std::string NumberErrorText(const NumberError& error);

// strconv.ParseBool: 1, t, T, TRUE, true, True and their false forms.
bool ParseBool(std::string_view s, bool* out);

// strconv.Quote: double quotes, with quotes, backslashes and characters that
// are not printable escaped; invalid UTF-8 bytes as \xNN.
std::string Quote(std::string_view s);

// strconv.IsPrint: letters, marks, numbers, punctuation, symbols and the
// ASCII space.
bool IsPrintable(char32_t rune);

}  // namespace cli
