/*
 * Checks the number field's arithmetic without a window: parsing and formatting on their own, then
 * rounding and range, then the two combined as a field uses them, and last the filter for typed
 * characters. Most tests run a table of cases and print the failing input.
 */
#include "ui/number_field.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace ui::detail {
namespace {

TEST(NumberFieldTest, ParseNumber) {
  const struct {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"42", 42},
      {"007", 7},
      {" \t13 ", 13},
      {"-5", -5},
      {"2.5", 2.5},
      {"2,5", 2.5},
      {".5", 0.5},
      {"1e2", 100},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"12a", std::nullopt},
      {"a12", std::nullopt},
      {"1 2", std::nullopt},
      {"1,2,3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
  };
  // Compares optionals, so an empty text must give no number at all; a result of 0 would fail. The
  // same goes for 1e999, which is too large for a double.
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberFieldTest, FormatNumber) {
  const struct {
    double value;
    int decimals;
    const char* want;
  } cases[] = {
      {13, 0, "13"},    {0, 0, "0"},   {100, 0, "100"}, {2.5, 1, "2.5"},
      {0.5, 2, "0.50"}, {-3, 0, "-3"}, {7, -2, "7"},    {1, 20, "1.000000000000000"},  // decimals held within 0 and 15
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.decimals), c.want) << c.value;
}

// Halves round away from zero: 12.5 gives 13, and 0.25 in tenths gives 0.3. 99.6 rounds to 100,
// still in range, while 150 and -7 are cut to the nearer limit. EXPECT_DOUBLE_EQ takes -0.0 and
// 0.0 as equal, so the sign of a rounded -0.04 is not pinned down.
TEST(NumberFieldTest, HoldNumberRoundsThenClamps) {
  const NumberRules margin = MakeNumberRules(0, 100, 0, 1);  // the main window's margin field
  const NumberRules tenths = MakeNumberRules(-1, 1, 1, 0.1);
  const struct {
    const NumberRules& rules;
    double value, want;
  } cases[] = {
      {margin, 42, 42},    {margin, 150, 100},  {margin, -1, 0},       {margin, 12.4, 12}, {margin, 12.5, 13},
      {margin, 99.6, 100}, {tenths, 0.25, 0.3}, {tenths, -0.04, -0.0}, {tenths, -7, -1},   {tenths, 1.04, 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(HoldNumber(c.rules, c.value), c.want) << c.value;
}

TEST(NumberFieldTest, MaximumBelowTheMinimumCountsAsTheMinimum) {
  const NumberRules rules = MakeNumberRules(5, 2, 0, 1);
  EXPECT_EQ(rules.max_value, 5);
  EXPECT_EQ(HoldNumber(rules, 9), 5);
}

// The last value here is 21, which comes back only for texts without a number. "150" has one, so
// it gives the limit 100 and not 21; "3,6" reads as 3.6 and rounds to 4.
TEST(NumberFieldTest, ValueOfTextKeepsTheLastValueWithoutANumber) {
  const NumberRules margin = MakeNumberRules(0, 100, 0, 1);
  const struct {
    const char* text;
    double want;
  } cases[] = {{"42", 42}, {"150", 100}, {"", 21}, {"abc", 21}, {" 7 ", 7}, {"3,6", 4}};
  for (const auto& c : cases) EXPECT_EQ(ValueOfText(margin, c.text, 21), c.want) << '"' << c.text << '"';
}

// The two rule sets differ in decimals and in a minimum below 0, the two things that let the
// point, comma and minus through.
TEST(NumberFieldTest, TypedCharacters) {
  const NumberRules whole = MakeNumberRules(0, 100, 0, 1);
  const NumberRules signed_decimal = MakeNumberRules(-10, 10, 2, 0.5);
  const struct {
    char32_t ch;
    bool whole, signed_decimal;
  } cases[] = {
      {U'0', true, true},   {U'9', true, true},   {U'-', false, true},  {U'.', false, true},       {U',', false, true},
      {U'a', false, false}, {U'+', false, false}, {U' ', false, false}, {U'\u0661', false, false},  // Arabic-Indic 1
      {U'\b', true, true},  {0x16, true, true},  // backspace, Ctrl+V: editing keys pass
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptsChar(whole, c.ch), c.whole) << static_cast<unsigned>(c.ch);
    EXPECT_EQ(AcceptsChar(signed_decimal, c.ch), c.signed_decimal) << static_cast<unsigned>(c.ch);
  }
}

}  // namespace
}  // namespace ui::detail
