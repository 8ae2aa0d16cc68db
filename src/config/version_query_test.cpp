#include "config/version_query.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "config/version_stub_for_tests.h"
#include "test_support.h"

namespace config {
namespace {

using testing_support::TempDir;
using version_stub::CopyStub;

TEST(TestMagick, AnswersYesForExitStatusZero) {
  TempDir dir;
  // The stub exits 0 only when "-version" is its one argument.
  EXPECT_TRUE(TestMagick(CopyStub(dir, "magick")));
}

TEST(TestMagick, AnswersNoForAnotherStatus) {
  TempDir dir;
  EXPECT_FALSE(TestMagick(CopyStub(dir, "fail-magick")));
}

TEST(TestMagick, AnswersNoWhenNothingRuns) {
  TempDir dir;
  EXPECT_FALSE(TestMagick(dir.str("missing" + version_stub::ExecutableSuffix())));
  EXPECT_FALSE(TestMagick(dir.str()));
}

TEST(TestMagick, EndsAVersionQueryThatDoesNotEnd) {
  TempDir dir;
  // A short bound in place of the 15 seconds of TestMagick.
  EXPECT_FALSE(TestMagickWithin(CopyStub(dir, "hang-magick"), std::chrono::milliseconds(300)));
}

}  // namespace
}  // namespace config
