/*
 * Turns the raw values of the window's controls into the options the pipeline takes. Text fields
 * lose the blanks around them, counted in Unicode and not just ASCII, and the margin is forced
 * into 0 to 100. TrimSpace walks UTF-8 from both ends with the help of the three functions above
 * it and gives up at the first byte that is not part of a blank. Nothing here keeps state or
 * touches a control.
 */
#include "gui/conversion_options.h"

#include <cmath>

namespace gui {
namespace {

bool IsSpaceCodePoint(char32_t c) {
  switch (c) {
    case U'\t': case U'\n': case U'\v': case U'\f': case U'\r': case U' ':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // The run of typographic spaces; U+200B, which has no width, lies just past it and is kept.
      return c >= 0x2000 && c <= 0x200A;
  }
}

// The code point of the well-formed sequence [begin, begin + length).
char32_t Decode(const std::string& s, size_t begin, size_t length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[begin + i]); };
  switch (length) {
    case 1: return byte(0);
    // C2 A0 gives 2 << 6 | 0x20 = 0xA0, the no-break space.
    case 2: return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
    default: return 0;  // no space lies beyond U+FFFF
  }
}

size_t SequenceLength(const std::string& s, size_t pos) {
  const unsigned char b = static_cast<unsigned char>(s[pos]);
  // The lead byte's high bits give the length. A byte that can start no sequence counts as 1, as
  // does a sequence cut short, so callers must test a length of 1 for a byte of 0x80 or more.
  const size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (pos + length > s.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::string TrimSpace(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t length = SequenceLength(text, begin);
    if (length == 1 && static_cast<unsigned char>(text[begin]) >= 0x80) break;  // a stray byte is no space
    if (!IsSpaceCodePoint(Decode(text, begin, length))) break;
    begin += length;
  }
  size_t end = text.size();
  while (end > begin) {
    // The start of the last sequence: step back over continuation bytes.
    size_t start = end - 1;
    while (start > begin && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const size_t length = SequenceLength(text, start);
    // The sequence found must end exactly at `end`; otherwise stray continuation bytes follow it,
    // and they are kept.
    if (start + length != end) break;
    if (length == 1 && static_cast<unsigned char>(text[start]) >= 0x80) break;
    if (!IsSpaceCodePoint(Decode(text, start, length))) break;
    end = start;
  }
  // Text made only of blanks leaves begin at its size and skips the second loop, which gives an
  // empty string.
  return text.substr(begin, end - begin);
}

int64_t MarginFromValue(double value) {
  // NaN compares false with everything, so it would pass both limits and reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated <= 0) return 0;
  // Limited while still a double, so infinity and huge values never reach the cast; 99.9 gives 99.
  if (truncated >= 100) return 100;
  return static_cast<int64_t>(truncated);
}

pipeline::Options BuildOptions(const ConversionFields& fields, std::function<void(const std::string&)> on_log) {
  pipeline::Options options;
  options.Source = TrimSpace(fields.source_text);
  options.OutputDir = TrimSpace(fields.output_text);
  options.Margin = MarginFromValue(fields.margin_value);
  options.NoTrim = fields.no_trim;
  options.NoIco = fields.no_ico;
  options.NoFavicon = fields.no_favicon;
  options.NoWizard = fields.no_wizard;
  options.NoSmall = fields.no_small;
  options.Bmp = fields.bmp;
  options.Verbose = false;
  options.OnLog = std::move(on_log);
  return options;
}

std::string ClosingLine(const platform::Status& error) {
  // The leading line break leaves an empty line between the run's log and its result.
  return error.ok() ? "\r\nKész!" : "\r\nHiba: " + error.message();
}

}  // namespace gui
