/*
 * Checks and decodes UTF-8 one sequence at a time. Utf8SequenceLength is the judge of validity:
 * ReplaceInvalidUtf8 steps through a text by its result, and Utf8CodePoint relies on a length it
 * has measured and checks no bytes itself.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

// A position past the end counts as out of range, so a truncated sequence fails just like one with
// a wrong byte.
bool InRange(std::string_view text, size_t pos, unsigned char low, unsigned char high) {
  if (pos >= text.size()) return false;
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  return c >= low && c <= high;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  // The range allowed for the second byte depends on the lead byte; this is
  // what rules out overlong forms, surrogates and values above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  size_t length = 0;
  // Two-byte leads begin at C2 because C0 and C1 could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (!InRange(text, pos + 1, low, high)) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!InRange(text, pos + i, 0x80, 0xBF)) return 0;
  }
  return length;
}

char32_t Utf8CodePoint(std::string_view text, size_t pos, size_t length) {
  if (length == 0) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (length == 1) return lead;
  // The lead byte keeps 7 - length bits, each continuation byte 6.
  char32_t code_point = lead & (0x7F >> length);
  // For C3 A9 the lead gives 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 is 0xE9.
  for (size_t i = 1; i < length; ++i) code_point = code_point << 6 | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  return code_point;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // Skips a single byte, so that the next one is judged afresh and may start a valid sequence.
      ++pos;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

}  // namespace platform
