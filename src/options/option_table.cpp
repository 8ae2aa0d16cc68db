/*
 * Ties each option to its names, its place in Values and its window field through one constant
 * table, which the two lookups scan from either end: by option or by field. The margin check
 * stands apart from the table and reads kMargin, the same constant the margin's row holds.
 */
#include "options/option_table.h"

#include <algorithm>

namespace options {

// Built on the first call and kept until the program ends, so references to its rows stay valid
// and can be compared by address. The targets are member pointers, tied to no particular Values
// object. A row without a third part keeps the field kNone.
const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> table = {
      {Option::kHelp, {{"help", Switch{&Values::help}}, {"h", Switch{&Values::short_help}}}},
      {Option::kMargin, {{"margin", kMargin}}, WindowField::kMarginEdit},
      {Option::kNoTrim, {{"no-trim", Switch{&Values::no_trim}}}, WindowField::kNoTrimCheck},
      {Option::kOutput, {{"output", Text{&Values::output}}}, WindowField::kOutputEdit},
      {Option::kNoIco, {{"no-ico", Switch{&Values::no_ico}}}, WindowField::kNoIcoCheck},
      {Option::kNoFavicon, {{"no-favicon", Switch{&Values::no_favicon}}}, WindowField::kNoFaviconCheck},
      {Option::kNoWizard, {{"no-wizard", Switch{&Values::no_wizard}}}, WindowField::kNoWizardCheck},
      {Option::kNoSmall, {{"no-small", Switch{&Values::no_small}}}, WindowField::kNoSmallCheck},
      {Option::kBmp, {{"bmp", Switch{&Values::bmp}}}, WindowField::kBmpCheck},
      {Option::kInno, {{"inno", GivenText{&Values::inno, &Values::inno_given}}}, WindowField::kInnoTargetCombo},
      {Option::kDark, {{"dark", Text{&Values::dark}}}, WindowField::kDarkSourceEdit},
      {Option::kWizardStyle, {{"wizard-style", Text{&Values::wizard_style}}}, WindowField::kWizardStyleCombo},
      {Option::kWizardSize, {{"wizard-size", Text{&Values::wizard_size}}}, WindowField::kWizardSizeCombo},
      {Option::kBack, {{"back", Text{&Values::back}}}, WindowField::kBackSourceEdit},
      {Option::kBackDark, {{"back-dark", Text{&Values::back_dark}}}},
      {Option::kIcoSizes, {{"ico-sizes", GivenText{&Values::ico_sizes, &Values::ico_sizes_given}}}},
      {Option::kIss, {{"iss", Text{&Values::iss}}}},
      {Option::kScript, {{"script", Text{&Values::script}}}},
      {Option::kQuiet, {{"quiet", Switch{&Values::quiet}}}},
      {Option::kJson, {{"json", Switch{&Values::json}}}},
      {Option::kStrict, {{"strict", Switch{&Values::strict}}}},
      {Option::kVerbose, {{"verbose", Switch{&Values::verbose}}, {"v", Switch{&Values::short_verbose}}}},
  };
  return table;
}

// Needs a row for every Option, because the search result is dereferenced without a comparison
// with end().
const OptionRow& RowOf(Option option) {
  const std::vector<OptionRow>& table = OptionTable();
  return *std::find_if(table.begin(), table.end(), [option](const OptionRow& row) { return row.option == option; });
}

std::optional<Option> OptionShownIn(WindowField field) {
  // Rows without a window field hold kNone too, so the loop would otherwise answer kHelp, the
  // first of them.
  if (field == WindowField::kNone) return std::nullopt;
  for (const OptionRow& row : OptionTable()) {
    if (row.field == field) return row.option;
  }
  return std::nullopt;
}

// A share that is present decides alone, even 0: 99999 pixels with 5.0 percent pass. Pixels are
// compared with both bounds instead of by absolute value, which INT64_MIN does not have.
bool MarginWithinBounds(int64_t pixels, std::optional<double> percent) {
  if (percent) return *percent >= 0 && *percent <= kMargin.max_percent;
  return pixels >= -kMargin.max_pixels && pixels <= kMargin.max_pixels;
}

}  // namespace options
