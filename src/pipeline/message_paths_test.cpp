/*
 * Checks both overloads of WithKnownPath, first on plain text, then on faults built with the
 * written path in each place that can name a file. The faults are read back field by field, so
 * that a renamed path and an unchanged error kind, system error or argument are proved separately.
 */
#include "pipeline/message_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace pipeline {
namespace {

using converter::Fault;
using platform::ErrorKind;
using platform::Status;

// Neither path contains the other, so a name left unreplaced or replaced twice shows in the
// comparison.
const std::string kWritten = "/out/.orvik-1/logo-55.png";
const std::string kKnown = "/out/logo-55.png";

TEST(MessagePathsTest, EveryNameOfTheWrittenFileBecomesTheKnownOne) {
  // The name stands twice, so stopping after the first match would fail here.
  EXPECT_EQ(WithKnownPath("open " + kWritten + ": denied; " + kWritten, kWritten, kKnown),
            "open " + kKnown + ": denied; " + kKnown);
  EXPECT_EQ(WithKnownPath("nothing of it", kWritten, kKnown), "nothing of it");
  // An empty string is found at every position; without the early return the loop would keep
  // inserting the known name and never end.
  EXPECT_EQ(WithKnownPath("kept " + kWritten, "", kKnown), "kept " + kWritten) << "no written name, no change";
}

// A fault names the file in its path, the tool's output, its cause and the
// fault it wraps; the cause stays the platform's failure of its own kind.
TEST(MessagePathsTest, AFaultKeepsItsKindsAndNamesTheKnownFile) {
  const Status denied = Status::Failure(ErrorKind::kPermissionDenied, "open " + kWritten + ": permission denied")
                            .WithPath(kWritten)
                            .WithSystemError(13);
  // The same status sits in the outer fault and in the wrapped one, so the inner checks pass only
  // if the renaming recurses.
  const Fault fault = converter::fault::OutputBroken{
      .path = kWritten,
      .inner = Fault::Inner(converter::fault::FileUnreadable{.path = kWritten, .cause = denied}),
      .cause = denied};
  const Fault known_fault = WithKnownPath(fault, kWritten, kKnown);
  const auto* known = std::get_if<converter::fault::OutputBroken>(&known_fault);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->path, kKnown);
  EXPECT_EQ(known->cause.kind(), ErrorKind::kPermissionDenied);
  EXPECT_EQ(known->cause.message(), "open " + kKnown + ": permission denied");
  EXPECT_EQ(known->cause.path(), kKnown);
  EXPECT_EQ(known->cause.system_error(), 13);
  ASSERT_TRUE(known->inner);
  const auto* inner = std::get_if<converter::fault::FileUnreadable>(known->inner.get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->path, kKnown);
  EXPECT_EQ(inner->cause.kind(), ErrorKind::kPermissionDenied);
  EXPECT_EQ(inner->cause.path(), kKnown);

  // What a tool printed names it too.
  const Fault printed = converter::fault::ToolFailed{{.output = "magick: " + kWritten + "\n", .cause = denied}};
  // A tool's fault keeps its output and cause inside `run`, which is renamed by a branch of its
  // own.
  const Fault printed_known = WithKnownPath(printed, kWritten, kKnown);
  const converter::fault::ToolRun* run = converter::ToolRunOf(printed_known);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->output, "magick: " + kKnown + "\n");
  EXPECT_EQ(run->cause.path(), kKnown);

  // A batch file's argument: the values its words are made of stay.
  const Fault batch = converter::fault::ToolFailed{
      {.cause = Status::Failure(ErrorKind::kInvalidArgument, "batch file m.bat: argument 4 holds LF")
                    .WithPath("m.bat")
                    .WithArgument(4, "\n")}};
  // Nothing here holds the written path, yet the failed status is still rebuilt through Reworded
  // and WithPath; its argument number and value must survive that.
  const Fault kept_fault = WithKnownPath(batch, kWritten, kKnown);
  const platform::Status& kept = converter::ToolRunOf(kept_fault)->cause;
  EXPECT_EQ(kept.kind(), ErrorKind::kInvalidArgument);
  EXPECT_EQ(kept.path(), "m.bat");
  EXPECT_EQ(kept.argument(), 4);
  EXPECT_EQ(kept.value(), "\n");
  EXPECT_TRUE(WithKnownPath(Fault::None(), kWritten, kKnown).ok());
}

}  // namespace
}  // namespace pipeline
