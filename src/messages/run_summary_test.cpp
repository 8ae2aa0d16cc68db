/*
 * Checks both endings of the closing line and the count sentence.
 */
#include "messages/run_summary.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

TEST(RunSummaryTest, ClosingLine) {
  EXPECT_EQ(ClosingLine(std::nullopt), "\r\nKész!");
  EXPECT_EQ(ClosingLine(pipeline::stop::SourceMissing{"x.png"}), "\r\nHiba: a 'x.png' fájl nem található");
}

TEST(RunSummaryTest, MadeCountLine) {
  EXPECT_EQ(MadeCountLine(10), "Összesen 10 fájl létrehozva.");
  // Zero gets the same sentence as other counts, with no special wording.
  EXPECT_EQ(MadeCountLine(0), "Összesen 0 fájl létrehozva.");
}

}  // namespace
}  // namespace messages
