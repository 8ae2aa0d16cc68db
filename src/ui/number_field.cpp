/*
 * Turns typed text into a number and back, by rules that need no window. ValueOfText joins the
 * parts: ParseNumber reads the text, HoldNumber rounds and limits the result, and the last value
 * fills in when there is no number.
 */
#include "ui/number_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui::detail {

NumberRules MakeNumberRules(double min_value, double max_value, int decimals, double increment) {
  return {min_value, std::max(min_value, max_value), decimals, increment};
}

std::string FormatNumber(double value, int decimals) {
  char buffer[400];  // the largest double in full, with 15 decimals
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 15), value);
  // snprintf returns the length it needed, or a negative number on failure; the clamp keeps the
  // string within what the buffer holds.
  return std::string(buffer, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

std::optional<double> ParseNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  std::string s(text.substr(first, last - first + 1));
  // "1,2,3" becomes "1.2.3", where strtod stops at the second point, so the check for the end
  // turns it down.
  std::replace(s.begin(), s.end(), ',', '.');
  char* end = nullptr;
  const double parsed = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !std::isfinite(parsed)) return std::nullopt;
  return parsed;
}

double HoldNumber(const NumberRules& rules, double value) {
  const double scale = std::pow(10.0, std::clamp(rules.decimals, 0, 15));
  const double rounded = std::round(value * scale) / scale;
  // Limiting comes after rounding, so that rounding cannot carry the value past a limit.
  return std::clamp(rounded, rules.min_value, rules.max_value);
}

double ValueOfText(const NumberRules& rules, std::string_view text, double last) {
  const std::optional<double> typed = ParseNumber(text);
  return typed ? HoldNumber(rules, *typed) : last;
}

bool AcceptsChar(const NumberRules& rules, char32_t ch) {
  if (ch < 0x20) return true;
  if (ch >= U'0' && ch <= U'9') return true;
  if ((ch == U'.' || ch == U',') && rules.decimals > 0) return true;
  return ch == U'-' && rules.min_value < 0;
}

}  // namespace ui::detail
