/*
 * Reads option text as numbers and truth values and writes text in quoted form, by Go's rules.
 * ParseInt64 strips the sign, ParseUnsigned finds the base and the magnitude, and only then is the
 * magnitude held against the signed range; UnderscoresOk is asked only when an underscore was met.
 * Quote walks its input one UTF-8 sequence at a time: DecodeUtf8 measures and decodes it,
 * AppendEscapedRune copies or escapes it, and AppendHex writes the digits. Failures come back as
 * values, and nothing is kept between calls.
 */
#include "cli/go_strconv.h"

#include <algorithm>
#include <iterator>

#include "platform/ascii.h"
#include "platform/overloaded.h"
#include "platform/utf8.h"

namespace cli {
namespace {

using platform::ToLowerAscii;

// ---------------------------------------------------------------------------
// Number and truth-value reading, with the rules of Go's strconv.ParseInt
// (base 0, 64 bits) and strconv.ParseBool.

// Underscores may stand only between digits, or between a base prefix and a digit.
bool UnderscoresOk(std::string_view s) {
  char saw = '^';  // '^' start, '0' digit or prefix, '_' underscore, '!' anything else
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  // The prefix counts as a digit, so "0x_1F" passes while "_1" fails at its first character.
  if (s.size() >= 2 && s[0] == '0' &&
      (ToLowerAscii(s[1]) == 'b' || ToLowerAscii(s[1]) == 'o' || ToLowerAscii(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = ToLowerAscii(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && ToLowerAscii(c) >= 'a' && ToLowerAscii(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

// Reads an unsigned number whose base follows its prefix: 0b/0B binary,
// 0o/0O or a bare leading 0 octal, 0x/0X hexadecimal, otherwise decimal.
// An overflow is reported as soon as it happens, before later characters are
// looked at, as Go does.
std::variant<uint64_t, NumberError> ParseUnsigned(std::string_view s) {
  if (s.empty()) return number::SyntaxError{};
  // The prefix must stay for UnderscoresOk: "0x_1F" cut to "_1F" would look like a leading
  // underscore.
  const std::string_view whole = s;
  unsigned base = 10;
  if (s[0] == '0') {
    // A prefix needs at least one character after it. A bare "0x" falls through to octal, where
    // 'x' has the value 33 and is refused.
    if (s.size() >= 3 && ToLowerAscii(s[1]) == 'b') {
      base = 2;
      s.remove_prefix(2);
    } else if (s.size() >= 3 && ToLowerAscii(s[1]) == 'o') {
      base = 8;
      s.remove_prefix(2);
    } else if (s.size() >= 3 && ToLowerAscii(s[1]) == 'x') {
      base = 16;
      s.remove_prefix(2);
    } else {
      // A lone "0" leaves nothing to loop over and gives 0; "08" is a syntax error, since 8 is no
      // octal digit.
      base = 8;
      s.remove_prefix(1);
    }
  }
  // For base 16 this is 2^60, and 2^60 * 16 is 2^64, one more than fits.
  const uint64_t cutoff = UINT64_MAX / base + 1;  // smallest n for which n * base overflows
  bool underscores = false;
  uint64_t n = 0;
  for (char c : s) {
    unsigned digit;
    if (c == '_') {
      underscores = true;
      continue;
    } else if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (ToLowerAscii(c) >= 'a' && ToLowerAscii(c) <= 'z') {
      // Letters get 10 to 35 whatever the base; the test against the base below turns away those
      // that do not belong, such as 'g' (16) in hexadecimal.
      digit = static_cast<unsigned>(ToLowerAscii(c) - 'a') + 10;
    } else {
      return number::SyntaxError{};
    }
    if (digit >= base) return number::SyntaxError{};
    if (n >= cutoff) return number::RangeError{};
    n *= base;
    uint64_t next = n + digit;
    // The product can fit and the sum still wrap: 18446744073709551610 + 6 becomes 0, which is
    // less than n.
    if (next < n) return number::RangeError{};
    n = next;
  }
  // Checked last, so a bad digit or an overflow is reported ahead of a misplaced underscore.
  if (underscores && !UnderscoresOk(whole)) return number::SyntaxError{};
  return n;
}

}  // namespace

std::variant<int64_t, NumberError> ParseInt64(std::string_view s) {
  if (s.empty()) return number::SyntaxError{};
  bool negative = false;
  if (s[0] == '+') {
    s.remove_prefix(1);
  } else if (s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  const std::variant<uint64_t, NumberError> parsed = ParseUnsigned(s);
  if (const NumberError* error = std::get_if<NumberError>(&parsed)) return *error;
  const uint64_t magnitude = std::get<uint64_t>(parsed);
  constexpr uint64_t kLimit = uint64_t{1} << 63;
  // The negative side reaches one further: 2^63 is accepted with a minus and out of range without.
  if (negative ? magnitude > kLimit : magnitude >= kLimit) return number::RangeError{};
  // Subtracting while still unsigned avoids negating a signed value, which would overflow for the
  // lowest int64.
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

std::string NumberErrorText(const NumberError& error) {
  return std::visit(platform::Overloaded{
                        [](const number::SyntaxError&) { return std::string("parse error"); },
                        [](const number::RangeError&) { return std::string("value out of range"); },
                    },
                    error);
}

// Only the listed spellings match, so "tRUE" fails; on failure `*out` is left as it was.
bool ParseBool(std::string_view s, bool* out) {
  static constexpr std::string_view kTrue[] = {"1", "t", "T", "TRUE", "true", "True"};
  static constexpr std::string_view kFalse[] = {"0", "f", "F", "FALSE", "false", "False"};
  if (std::find(std::begin(kTrue), std::end(kTrue), s) != std::end(kTrue)) {
    *out = true;
    return true;
  }
  if (std::find(std::begin(kFalse), std::end(kFalse), s) != std::end(kFalse)) {
    *out = false;
    return true;
  }
  return false;
}

namespace {

// ---------------------------------------------------------------------------
// Quoting with the rules of Go's strconv.Quote.

// Decodes one UTF-8 sequence at the start of s. Returns its length, or 0 when
// the first byte does not start a well-formed sequence.
size_t DecodeUtf8(std::string_view s, char32_t* rune) {
  const size_t length = platform::Utf8SequenceLength(s, 0);
  if (length == 0) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  // Drops the length marker of the first byte: the mask is 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  char32_t value = length == 1 ? byte(0) : byte(0) & (0xFF >> (length + 1));
  // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
  for (size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  *rune = value;
  return length;
}

// Writes exactly `digits` digits, highest first, with leading zeros: 7 in four digits is "0007".
void AppendHex(std::string* out, uint32_t value, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out->push_back(kHex[(value >> shift) & 0xF]);
}

void AppendEscapedRune(std::string* out, char32_t rune, std::string_view encoded) {
  // Must come before the printable test, as both characters are printable and would be copied
  // bare.
  if (rune == '"' || rune == '\\') {
    out->push_back('\\');
    out->push_back(static_cast<char>(rune));
    return;
  }
  if (IsPrintable(rune)) {
    out->append(encoded);
    return;
  }
  switch (rune) {
    case '\a': out->append("\\a"); return;
    case '\b': out->append("\\b"); return;
    case '\f': out->append("\\f"); return;
    case '\n': out->append("\\n"); return;
    case '\r': out->append("\\r"); return;
    case '\t': out->append("\\t"); return;
    case '\v': out->append("\\v"); return;
    default: break;
  }
  if (rune < ' ' || rune == 0x7F) {
    out->append("\\x");
    AppendHex(out, rune, 2);
  } else if (rune < 0x10000) {
    out->append("\\u");
    AppendHex(out, rune, 4);
  } else {
    out->append("\\U");
    AppendHex(out, rune, 8);
  }
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out = "\"";
  while (!s.empty()) {
    char32_t rune = 0;
    size_t width = DecodeUtf8(s, &rune);
    // Only the one bad byte is consumed, so decoding resumes right after it: the byte FF followed
    // by "a" gives \xffa.
    if (width == 0) {
      out.append("\\x");
      AppendHex(&out, static_cast<unsigned char>(s[0]), 2);
      width = 1;
    } else {
      AppendEscapedRune(&out, rune, s.substr(0, width));
    }
    s.remove_prefix(width);
  }
  out.push_back('"');
  return out;
}

}  // namespace cli
