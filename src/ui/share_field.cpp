/*
 * Reads a field's text into a held number or share and turns the held value back into text.
 * ValueOfFieldText tries a share first, then a number, and passes what it finds through HoldShare
 * or HoldNumber; FormatValue picks the form by the share flag. Nothing is kept between calls, so
 * the caller passes in the last value.
 */
#include "ui/share_field.h"

#include <algorithm>
#include <cmath>

namespace ui::detail {

std::optional<double> ParseShare(std::string_view text) {
  const size_t last = text.find_last_not_of(" \t");
  if (last == std::string_view::npos || text[last] != '%') return std::nullopt;
  // Only the last sign is cut off: "5%%" leaves "5%", which ParseNumber refuses.
  return ParseNumber(text.substr(0, last));
}

double HoldShare(const ShareRange& range, double share) {
  const double scale = std::pow(10.0, std::clamp(range.decimals, 0, 15));
  // Rounding comes before the clamp, so the maximum holds even when it is finer than the decimals:
  // 7.6 with 0 decimals and a maximum of 7.5 becomes 8, then 7.5.
  const double rounded = std::round(share * scale) / scale;
  // + 0.0 turns -0 (a small negative share rounded) into 0.
  return std::clamp(rounded, 0.0, std::max(0.0, range.max_percent)) + 0.0;
}

std::string FormatShare(double share, int decimals) {
  std::string text = FormatNumber(share, decimals);
  // Without a point the zeros count: "10" would shrink to "1".
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + "%";
}

NumberOrShare HoldValue(const FieldRules& rules, NumberOrShare value) {
  if (value.share && rules.share) return {HoldShare(*rules.share, value.value), true};
  return {HoldNumber(rules.number, value.value), false};
}

std::string FormatValue(const FieldRules& rules, NumberOrShare value) {
  if (value.share && rules.share) return FormatShare(value.value, rules.share->decimals);
  return FormatNumber(value.value, rules.number.decimals);
}

NumberOrShare ValueOfFieldText(const FieldRules& rules, std::string_view text, NumberOrShare last) {
  if (rules.share) {
    if (const std::optional<double> share = ParseShare(text)) return {HoldShare(*rules.share, *share), true};
  }
  if (const std::optional<double> number = ParseNumber(text)) return {HoldNumber(rules.number, *number), false};
  return last;
}

bool AcceptsFieldChar(const FieldRules& rules, char32_t ch) {
  if (AcceptsChar(rules.number, ch)) return true;
  if (!rules.share) return false;
  if (ch == U'%') return true;
  return (ch == U'.' || ch == U',') && rules.share->decimals > 0;
}

}  // namespace ui::detail
