#include "options/option_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace options {
namespace {

// Every option has a row, once; every row has names, each with a kind of
// value, no name twice in the table; every field of the window shows one
// option. (Its words: messages/option_labels_test.cpp, and the help as
// printed: cli/help_test.cpp.)
TEST(OptionTableTest, EveryOptionOnceWithItsParts) {
  std::set<Option> seen;
  std::set<std::string> names;
  std::set<WindowField> fields;
  for (const OptionRow& row : OptionTable()) {
    EXPECT_TRUE(seen.insert(row.option).second) << static_cast<int>(row.option);
    EXPECT_FALSE(row.flags.empty()) << static_cast<int>(row.option);
    for (const Flag& flag : row.flags) {
      const std::string name(flag.name);
      EXPECT_FALSE(name.empty()) << static_cast<int>(row.option);
      EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << name;
      EXPECT_NE(name.front(), '-') << name;
      EXPECT_TRUE(names.insert(name).second) << name << " twice";
      EXPECT_FALSE(flag.kind.valueless_by_exception()) << name;
    }
    if (row.field != WindowField::kNone) {
      EXPECT_TRUE(fields.insert(row.field).second) << static_cast<int>(row.field) << " shows two options";
      EXPECT_EQ(OptionShownIn(row.field), row.option);
    }
    EXPECT_EQ(&RowOf(row.option), &row);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(Option::kVerbose) + 1);
  EXPECT_EQ(fields.size(), static_cast<size_t>(WindowField::kBackSourceEdit));  // every field but kNone
  EXPECT_EQ(OptionShownIn(WindowField::kNone), std::nullopt);
}

TEST(OptionTableTest, TheMarginsDefaultAndBounds) {
  ASSERT_TRUE(std::holds_alternative<Margin>(RowOf(Option::kMargin).flags.front().kind));
  EXPECT_EQ(std::get<Margin>(RowOf(Option::kMargin).flags.front().kind).max_pixels, kMargin.max_pixels);
  EXPECT_EQ(kMargin.default_pixels, converter::kDefaultMargin);
  EXPECT_EQ(Values().margin, kMargin.default_pixels);
  struct Case {
    int64_t pixels;
    std::optional<double> percent;
    bool within;
  };
  const Case cases[] = {
      {0, std::nullopt, true},
      {7999, std::nullopt, true},
      {-7999, std::nullopt, true},
      {8000, std::nullopt, false},
      {-8000, std::nullopt, false},
      {INT64_MAX, std::nullopt, false},
      {INT64_MIN, std::nullopt, false},
      {13, 0.0, true},
      {13, 45.0, true},
      {13, 45.0001, false},
      {13, -0.5, false},
      {99999, 5.0, true},  // the share counts alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarginWithinBounds(c.pixels, c.percent), c.within) << c.pixels << " " << c.percent.value_or(-1);
  }
}

}  // namespace
}  // namespace options
