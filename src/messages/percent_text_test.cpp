#include "messages/percent_text.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

TEST(PercentTextTest, RoundedToHundredths) {
  EXPECT_EQ(PercentText(5), "5");
  EXPECT_EQ(PercentText(7.5), "7.5");
  EXPECT_EQ(PercentText(2.25), "2.25");
  EXPECT_EQ(PercentText(45.0001), "45");
}

// A refused share is named as it was given: never rounded to the bound it
// passes.
TEST(PercentTextTest, ExactlyAsGiven) {
  const struct {
    double percent;
    const char* text;
  } cases[] = {{45.0001, "45.0001"}, {45.004, "45.004"}, {100, "100"},  {0.1, "0.1"},
               {46, "46"},           {1e300, "1e+300"},  {-3.5, "-3.5"}};
  for (const auto& c : cases) EXPECT_EQ(ExactPercentText(c.percent), c.text) << c.text;
}

}  // namespace
}  // namespace messages
