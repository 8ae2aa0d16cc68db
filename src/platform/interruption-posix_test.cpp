// Interruptions by signal, against real child processes: the handlers are
// installed in this test process and the signals raised in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "child_watch-posix.h"
#include "platform/interruption.h"
#include "platform/process.h"
#include "test_support.h"

namespace platform {
namespace {

using testing_support::AwaitNote;
using testing_support::EndsSoon;
using testing_support::TempDir;

const std::string kProcessChild = ORVIK_PROCESS_CHILD;

// Each test starts with the handlers installed and nothing recorded, and
// leaves nothing recorded.
class InterruptionPosixTest : public testing::Test {
 protected:
  void SetUp() override {
    EndChildrenOnInterruption();
    ForgetInterruptionForTests();
  }
  void TearDown() override { ForgetInterruptionForTests(); }
};

bool Ignored(int signal_number) {
  struct sigaction current = {};
  sigaction(signal_number, nullptr, &current);
  return !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
}

// A run of a shell that starts a sleeping grandchild in its group, notes the
// grandchild's pid, and sleeps itself; under a time bound far beyond the
// test, so that a child the interruption missed shows as timed out.
class LongRun {
 public:
  LongRun() {
    runner_ = std::thread([this] {
      ProcessOptions options;
      options.timeout = std::chrono::minutes(2);
      const std::string note = folder_.str("grandchild");
      const std::string script =
          "sleep 300 & echo $! > " + note + ".part; mv " + note + ".part " + note + "; exec sleep 300";
      result_ = RunProcess("sh", {"-c", script}, options);
    });
    grandchild_ = std::atoi(AwaitNote(folder_.str("grandchild")).c_str());
  }
  ~LongRun() {
    if (runner_.joinable()) runner_.join();
  }

  pid_t grandchild() const { return grandchild_; }
  const ProcessResult& Finish() {
    runner_.join();
    return result_;
  }

 private:
  TempDir folder_;
  std::thread runner_;
  ProcessResult result_;
  pid_t grandchild_ = 0;
};

TEST_F(InterruptionPosixTest, EachSignalIsRecordedAndEndsTheRunningChildWithWhatItStarted) {
  struct Case {
    int signal_number;
    Interruption seen;
    int exit_status;
  };
  for (const Case& c : {Case{SIGINT, Interruption::kInterrupt, 130}, Case{SIGTERM, Interruption::kTerminate, 143},
                        Case{SIGHUP, Interruption::kHangup, 129}}) {
    SCOPED_TRACE(strsignal(c.signal_number));
    if (Ignored(c.signal_number)) {
      std::printf("%s is ignored by this process from the start, and stays so: not tried\n",
                  strsignal(c.signal_number));
      continue;
    }
    LongRun run;
    ASSERT_GT(run.grandchild(), 0);
    EXPECT_EQ(InterruptionSeen(), Interruption::kNone);
    raise(c.signal_number);
    EXPECT_EQ(InterruptionSeen(), c.seen);
    EXPECT_EQ(InterruptionExitStatus(InterruptionSeen()), c.exit_status);
    const ProcessResult& r = run.Finish();
    EXPECT_TRUE(r.started());
    EXPECT_EQ(r.status.kind(), ErrorKind::kInterrupted);
    EXPECT_FALSE(r.timed_out()) << "the child ran on until its time bound";
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.status.message(), "interrupted");
    EXPECT_TRUE(EndsSoon(run.grandchild()));

    // From now on nothing starts.
    const ProcessResult after = RunProcess("sh", {"-c", "echo ran"}, {});
    EXPECT_FALSE(after.started());
    EXPECT_EQ(after.status.kind(), ErrorKind::kInterrupted);
    EXPECT_EQ(after.status.message(), "interrupted");
    EXPECT_EQ(after.output, "");
    ForgetInterruptionForTests();
  }
}

TEST_F(InterruptionPosixTest, TheFirstInterruptionCounts) {
  raise(SIGINT);
  raise(SIGTERM);
  EXPECT_EQ(InterruptionSeen(), Interruption::kInterrupt);
  EXPECT_EQ(InterruptionExitStatus(InterruptionSeen()), 130);
}

TEST_F(InterruptionPosixTest, NoInterruptionLeavesRunsAlone) {
  EXPECT_EQ(InterruptionSeen(), Interruption::kNone);
  EXPECT_EQ(InterruptionExitStatus(Interruption::kNone), 0);
  const ProcessResult r = RunProcess("sh", {"-c", "echo ran; exit 4"}, {});
  EXPECT_EQ(r.status.kind(), ErrorKind::kExitStatus);
  EXPECT_EQ(r.exit_status(), 4);
  EXPECT_EQ(r.status.message(), "exit status 4");
}

// The handler ends the group of every child remembered, and a child
// remembered after the interruption is the caller's to end.
TEST_F(InterruptionPosixTest, TheHandlerEndsEveryRememberedGroup) {
  pid_t groups[2] = {0, 0};
  for (pid_t& group : groups) {
    group = fork();
    ASSERT_GE(group, 0);
    if (group == 0) {
      setpgid(0, 0);
      execlp("sleep", "sleep", "300", static_cast<char*>(nullptr));
      _exit(127);
    }
    setpgid(group, group);
    EXPECT_TRUE(RememberChild(group));
  }
  raise(SIGTERM);
  for (const pid_t group : groups) {
    int status = 0;
    ASSERT_EQ(waitpid(group, &status, 0), group);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ForgetChild(group);
  }
  const pid_t late = fork();
  ASSERT_GE(late, 0);
  if (late == 0) {
    setpgid(0, 0);
    execlp("sleep", "sleep", "300", static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(late, late);
  EXPECT_FALSE(RememberChild(late));
  ForgetChild(late);
  kill(-late, SIGKILL);
  waitpid(late, nullptr, 0);
}

// In a program of its own (the tool beside the suite): the same signal
// again while the program cleans up ends it at once.
TEST_F(InterruptionPosixTest, TheSameSignalAgainEndsTheProgram) {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal_number));
    const ProcessResult r = RunProcess(kProcessChild, {"interrupt-twice", std::to_string(signal_number)}, {});
    EXPECT_EQ(r.output, "recorded " + std::to_string(128 + signal_number) + "\n");
    EXPECT_EQ(r.status.kind(), ErrorKind::kExitStatus);
    EXPECT_EQ(r.status.message(), std::string("signal: ") + strsignal(signal_number));
  }
}

// After the clean-up the program ends by the signal that interrupted it, so
// that a shell sees it interrupted; with none, by its own status.
TEST_F(InterruptionPosixTest, TheProgramEndsAsInterruptedAfterItsCleanUp) {
  const ProcessResult terminated = RunProcess(kProcessChild, {"finish-after", std::to_string(SIGTERM)}, {});
  EXPECT_EQ(terminated.status.kind(), ErrorKind::kExitStatus);
  EXPECT_EQ(terminated.status.message(), "signal: Terminated");
  const ProcessResult quiet = RunProcess(kProcessChild, {"finish-after", "0"}, {});
  EXPECT_EQ(quiet.exit_status(), 5);
}

}  // namespace
}  // namespace platform
