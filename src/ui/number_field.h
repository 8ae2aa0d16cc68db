// What a number field holds and shows, apart from the window: the typed text
// read as a number, rounded to the field's decimals, held within its range,
// and shown again with exactly those decimals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui::detail {

struct NumberRules {
  double min_value = 0;
  double max_value = 0;  // never below min_value
  int decimals = 0;
  double increment = 1;  // the step of the Up and Down keys
};

// The rules of a description: a maximum below the minimum counts as the
// minimum.
NumberRules MakeNumberRules(double min_value, double max_value, int decimals, double increment);

// `value` with `decimals` places (0 to 15), no thousands separators: "13",
// "0.50".
std::string FormatNumber(double value, int decimals);

// The number in `text`, if it holds one: blanks (spaces, tabs) around it
// allowed, a comma counts as the decimal point, infinities and NaN are none.
std::optional<double> ParseNumber(std::string_view text);

// `value` rounded to the rules' decimals and held within their range.
double HoldNumber(const NumberRules& rules, double value);

// The value the field holds while its text reads `text`: the number in it,
// held; `last` (the value held before) when the text holds none.
double ValueOfText(const NumberRules& rules, std::string_view text, double last);

// Whether typing `ch` goes into the field: digits, the editing keys (control
// characters: backspace, paste, select all), a decimal point or comma when
// the field has decimals, a minus sign when its range reaches below 0.
bool AcceptsChar(const NumberRules& rules, char32_t ch);

}  // namespace ui::detail
