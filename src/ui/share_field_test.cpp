#include "ui/share_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace ui::detail {
namespace {

// The main window's margin field: whole pixels 0-100, or a share 0-45 % to
// hundredths.
const FieldRules kMargin{MakeNumberRules(0, 100, 0, 1), ShareRange{.max_percent = 45, .decimals = 2}};
const FieldRules kNumbersOnly{MakeNumberRules(0, 100, 0, 1), std::nullopt};

TEST(ShareFieldTest, ParseShare) {
  const struct {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"5%", 5},
      {"7.5%", 7.5},
      {"7,5%", 7.5},
      {" 7,5 %\t", 7.5},
      {"0%", 0},
      {".5%", 0.5},
      {"045%", 45},
      {"-3%", -3},
      {"1e1%", 10},
      {"50%", 50},
      {"5", std::nullopt},
      {"%", std::nullopt},
      {" % ", std::nullopt},
      {"5%%", std::nullopt},
      {"%5", std::nullopt},
      {"5%3", std::nullopt},
      {"5 5%", std::nullopt},
      {"7.5.1%", std::nullopt},
      {"", std::nullopt},
      {"x%", std::nullopt},
      {"inf%", std::nullopt},
      {"1e999%", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseShare(c.text), c.want) << '"' << c.text << '"';
}

TEST(ShareFieldTest, FormatShareDropsTheZerosItDoesNotNeed) {
  const struct {
    double share;
    int decimals;
    const char* want;
  } cases[] = {
      {5, 2, "5%"},   {7.5, 2, "7.5%"}, {7.25, 2, "7.25%"}, {10, 2, "10%"},     {0, 2, "0%"},
      {45, 2, "45%"}, {100, 2, "100%"}, {7.5, 0, "8%"},     {0.05, 2, "0.05%"}, {20.5, 1, "20.5%"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatShare(c.share, c.decimals), c.want) << c.share << " " << c.decimals;
}

TEST(ShareFieldTest, HoldShareRoundsThenClamps) {
  const ShareRange margin = *kMargin.share;
  const ShareRange whole{.max_percent = 10, .decimals = 0};
  const struct {
    const ShareRange& range;
    double share, want;
  } cases[] = {
      {margin, 5, 5},   {margin, 7.125, 7.13}, {margin, 7.124, 7.12}, {margin, 45, 45}, {margin, 45.004, 45},
      {margin, 50, 45}, {margin, -3, 0},       {margin, 0, 0},        {whole, 2.5, 3},  {whole, 12, 10},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(HoldShare(c.range, c.share), c.want) << c.share;
  // A small negative share rounds to 0, not to -0: it shows as "0%".
  EXPECT_FALSE(std::signbit(HoldShare(margin, -0.001)));
  EXPECT_EQ(FormatShare(HoldShare(margin, -0.001), margin.decimals), "0%");
}

// What the field holds for its text, and what it then shows: the same rules
// as a number field's for numbers, a share for a number with "%".
TEST(ShareFieldTest, ValueOfTheTextAndWhatTheFieldShows) {
  const NumberOrShare last{21, false};
  const NumberOrShare last_share{7.5, true};
  const struct {
    const FieldRules& rules;
    const char* text;
    NumberOrShare last, want;
    const char* shown;
  } cases[] = {
      // Numbers, as the number field holds them.
      {kMargin, "42", last, {42, false}, "42"},
      {kMargin, "150", last, {100, false}, "100"},
      {kMargin, "007", last, {7, false}, "7"},
      {kMargin, "12.7", last, {13, false}, "13"},
      {kMargin, "-4", last, {0, false}, "0"},
      {kMargin, "", last, last, "21"},
      {kMargin, "", last_share, last_share, "7.5%"},
      // Shares.
      {kMargin, "5%", last, {5, true}, "5%"},
      {kMargin, "7,5 %", last, {7.5, true}, "7.5%"},
      {kMargin, "7.125%", last, {7.13, true}, "7.13%"},
      {kMargin, "0%", last, {0, true}, "0%"},
      {kMargin, "45%", last, {45, true}, "45%"},
      {kMargin, "50%", last, {45, true}, "45%"},
      {kMargin, "150%", last, {45, true}, "45%"},
      {kMargin, "13", last_share, {13, false}, "13"},  // back to pixels
      // Neither: the last value held.
      {kMargin, "5%%", last, last, "21"},
      {kMargin, "%", last_share, last_share, "7.5%"},
      {kMargin, ".", last, last, "21"},
      // A field that takes no shares reads "5%" as no number.
      {kNumbersOnly, "5%", last, last, "21"},
      {kNumbersOnly, "5", last_share, {5, false}, "5"},
  };
  for (const auto& c : cases) {
    const NumberOrShare got = ValueOfFieldText(c.rules, c.text, c.last);
    EXPECT_DOUBLE_EQ(got.value, c.want.value) << '"' << c.text << '"';
    EXPECT_EQ(got.share, c.want.share) << '"' << c.text << '"';
    EXPECT_EQ(FormatValue(c.rules, got), c.shown) << '"' << c.text << '"';
  }
}

TEST(ShareFieldTest, HoldValueKeepsEachFormToItsOwnRange) {
  const struct {
    const FieldRules& rules;
    NumberOrShare value, want;
  } cases[] = {
      {kMargin, {60, false}, {60, false}},  // a number may be more than the largest share
      {kMargin, {60, true}, {45, true}},       {kMargin, {101, false}, {100, false}},
      {kMargin, {8.5, true}, {8.5, true}},      // a share keeps its decimals
      {kMargin, {8.5, false}, {9, false}},      // a number rounds to the field's
      {kNumbersOnly, {60, true}, {60, false}},  // no shares: a number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldValue(c.rules, c.value), c.want) << c.value.value << (c.value.share ? "%" : "");
  }
}

TEST(ShareFieldTest, TypedCharacters) {
  const FieldRules whole_shares{MakeNumberRules(0, 100, 0, 1), ShareRange{.max_percent = 45, .decimals = 0}};
  const struct {
    char32_t ch;
    bool margin, numbers_only, whole_shares;
  } cases[] = {
      {U'0', true, true, true},         {U'9', true, true, true},    {U'%', true, false, true},
      {U'.', true, false, false},       {U',', true, false, false},  {U'-', false, false, false},
      {U'a', false, false, false},      {U'+', false, false, false}, {U' ', false, false, false},
      {U'\uFF05', false, false, false},                            // the full-width percent sign
      {U'\b', true, true, true},        {0x16, true, true, true},  // backspace, Ctrl+V: editing keys pass
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptsFieldChar(kMargin, c.ch), c.margin) << static_cast<unsigned>(c.ch);
    EXPECT_EQ(AcceptsFieldChar(kNumbersOnly, c.ch), c.numbers_only) << static_cast<unsigned>(c.ch);
    EXPECT_EQ(AcceptsFieldChar(whole_shares, c.ch), c.whole_shares) << static_cast<unsigned>(c.ch);
  }
}

}  // namespace
}  // namespace ui::detail
