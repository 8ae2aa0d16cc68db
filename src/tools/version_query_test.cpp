#include "tools/version_query.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"
#include "version_stub.h"

namespace tools {
namespace {

using testing_support::TempDir;
using testing_support::version_stub::CopyStub;
using testing_support::version_stub::ExecutableSuffix;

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
  EXPECT_FALSE(TestMagick(dir.str("missing" + ExecutableSuffix())));
  EXPECT_FALSE(TestMagick(dir.str()));
}

TEST(VersionQuery, EndsAQueryThatDoesNotEnd) {
  TempDir dir;
  // A short limit in place of kVersionQueryTimeLimit.
  converter::ChildProcessTool child;
  const platform::ProcessResult result =
      RunVersionQuery(child, CopyStub(dir, "hang-magick"), {.time_limit = std::chrono::milliseconds(300)});
  EXPECT_FALSE(result.succeeded());
  EXPECT_TRUE(result.timed_out());
}

// The console program reads the answer of a stand-in (ImageMagick 6's
// "convert" names itself); otherwise the answer is discarded.
TEST(VersionQuery, KeepsTheAnswerOnlyWhenAsked) {
  converter::ChildProcessTool child;
  const platform::ProcessResult kept = RunVersionQuery(child, ORVIK_FAKE_MAGICK, {.capture_output = true});
  EXPECT_TRUE(kept.succeeded());
  EXPECT_EQ(kept.output, "Version: ImageMagick 7.1.1-0 (fake)\n");
  const platform::ProcessResult discarded = RunVersionQuery(child, ORVIK_FAKE_MAGICK);
  EXPECT_TRUE(discarded.succeeded());
  EXPECT_EQ(discarded.output, "");
}

}  // namespace
}  // namespace tools
