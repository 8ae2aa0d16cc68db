#include "ui/file_filter.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using namespace std::string_literals;

TEST(FileFilterTest, Win32Form) {
  const struct {
    std::string filter;
    std::string win32;
  } cases[] = {
      {"Képfájlok (*.png;*.svg;*.ico)|*.png;*.svg;*.ico|Minden fájl (*.*)|*.*",
       "Képfájlok (*.png;*.svg;*.ico)\0*.png;*.svg;*.ico\0Minden fájl (*.*)\0*.*\0\0"s},
      {"PNG|*.png", "PNG\0*.png\0\0"s},
      {"", ""},
      {"Csak szöveg", ""},                    // a text without patterns
      {"PNG|*.png|Árva", "PNG\0*.png\0\0"s},  // the incomplete pair is dropped
      {"|*.png", "\0*.png\0\0"s},             // an empty text stays a pair
  };
  for (const auto& c : cases) EXPECT_EQ(Win32FilterString(c.filter), c.win32) << c.filter;
}

TEST(FileFilterTest, PairsInOrder) {
  const std::vector<FilterPair> pairs = ParseFilter("A|*.a|B|*.b;*.c");
  // An assertion, so that a wrong count stops the test before pairs[1] is read.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].text, "A");
  EXPECT_EQ(pairs[0].patterns, "*.a");
  EXPECT_EQ(pairs[1].text, "B");
  EXPECT_EQ(pairs[1].patterns, "*.b;*.c");
}

}  // namespace
}  // namespace ui
