#include <gtest/gtest.h>

#include "platform/process.h"

namespace platform {
namespace {

ProcessResult Sh(const std::string& script, ProcessOptions options = {}) {
  return RunProcess("sh", {"-c", script}, options);
}

TEST(ProcessPosixTest, CapturesBothStreamsInTheOrderProduced) {
  const ProcessResult r = Sh("echo one; echo two >&2; echo three");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "one\ntwo\nthree\n");
  EXPECT_EQ(r.error_text, "");
}

TEST(ProcessPosixTest, NonZeroStatusIsAFailureNamingTheStatus) {
  const ProcessResult r = Sh("echo broken >&2; exit 3");
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(r.error_text, "exit status 3");
  EXPECT_EQ(r.output, "broken\n");
}

TEST(ProcessPosixTest, ArgumentsArriveUnchangedWithoutAShell) {
  const ProcessResult r =
      RunProcess("printf", {"[%s]", "", "a b", "in.ico[0]", "20%", "$HOME", "*", "-x", "Árvíztűrő"}, {});
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "[][a b][in.ico[0]][20%][$HOME][*][-x][Árvíztűrő]");
}

TEST(ProcessPosixTest, StandardInputIsEmpty) {
  const ProcessResult r = RunProcess("cat", {}, {});
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "");
}

TEST(ProcessPosixTest, DiscardModeKeepsNothingButTheStatus) {
  ProcessOptions options;
  options.capture_output = false;
  const ProcessResult r = Sh("echo out; echo err >&2; exit 4", options);
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(r.exit_status, 4);
}

TEST(ProcessPosixTest, MissingProgramDoesNotStart) {
  const ProcessResult r = RunProcess("orvik-no-such-program", {"-version"}, {});
  EXPECT_FALSE(r.started);
  EXPECT_FALSE(r.succeeded());
  EXPECT_NE(r.error_text.find("orvik-no-such-program"), std::string::npos);
}

TEST(ProcessPosixTest, HangingChildIsEndedAtTheTimeBound) {
  for (bool capture : {true, false}) {
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(200);
    options.timeout_text = "túllépte az időkorlátot";
    const ProcessResult r = Sh("echo started; exec sleep 30", options);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timed_out);
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.error_text, "túllépte az időkorlátot");
    if (capture) {
      EXPECT_EQ(r.output, "started\n");
    }
  }
}

TEST(ProcessPosixTest, QuickChildUnderATimeBoundKeepsItsStatus) {
  ProcessOptions options;
  options.timeout = std::chrono::seconds(30);
  const ProcessResult r = Sh("exit 0", options);
  EXPECT_TRUE(r.succeeded());
  EXPECT_FALSE(r.timed_out);
}

TEST(ProcessPosixTest, KeepsStandardErrorApartOnRequest) {
  ProcessOptions options;
  options.separate_error_output = true;
  const ProcessResult r = Sh("echo out; echo err >&2; echo more", options);
  EXPECT_EQ(r.output, "out\nmore\n");
  EXPECT_EQ(r.error_output, "err\n");
}

}  // namespace
}  // namespace platform
