// A number field that also takes a share, apart from the window: "13" is a
// number, held by the field's number rules (ui/number_field.h); "7.5%", a
// number and a percent sign, is a share, held within a range of its own. The
// field shows what it holds again in one form: "13", "7.5%".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/number_field.h"

namespace ui {

// What a number field holds: a number, or, in a field that takes shares, a
// share of something in percent.
struct NumberOrShare {
  double value = 0;    // the number, or the share in percent
  bool share = false;  // typed with a percent sign
  friend bool operator==(const NumberOrShare&, const NumberOrShare&) = default;
};

// The shares a number field takes besides its numbers: from 0 up to
// max_percent, with up to `decimals` places (0 to 15).
struct ShareRange {
  double max_percent = 100;
  int decimals = 2;
};

}  // namespace ui

namespace ui::detail {

// A number field's rules and, when it takes them, its shares.
struct FieldRules {
  NumberRules number;
  std::optional<ShareRange> share;  // none: numbers only
};

// The share in `text`: a number as ParseNumber reads it (a comma counts as
// the decimal point) and then a percent sign, blanks (spaces, tabs) allowed
// around either: "5%", " 7,5 %". Nothing for any other text.
std::optional<double> ParseShare(std::string_view text);

// `share` rounded to the range's decimals and held within 0 and its maximum;
// never -0.
double HoldShare(const ShareRange& range, double share);

// `share` with as many of `decimals` places (0 to 15) as it needs, a point
// before them, and "%": "5%", "7.5%", "7.25%".
std::string FormatShare(double share, int decimals);

// `value` held: a share by HoldShare, a number by HoldNumber. A share in a
// field that takes none counts as a number.
NumberOrShare HoldValue(const FieldRules& rules, NumberOrShare value);

// `value` as the field shows it: a number with its rules' decimals, a share
// by FormatShare.
std::string FormatValue(const FieldRules& rules, NumberOrShare value);

// The value the field holds while its text reads `text`: the share in it
// where the field takes shares, otherwise the number in it, held; `last`
// (the value held before) when the text holds neither.
NumberOrShare ValueOfFieldText(const FieldRules& rules, std::string_view text, NumberOrShare last);

// Whether typing `ch` goes into the field: what AcceptsChar lets into its
// numbers and, in a field that takes shares, the percent sign and, when the
// shares have decimals, a decimal point or comma.
bool AcceptsFieldChar(const FieldRules& rules, char32_t ch);

}  // namespace ui::detail
