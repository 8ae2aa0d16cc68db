// The console interruption handler, called directly for every event: a
// test cannot raise close, logoff or shutdown (nor, without a console of
// its own, Ctrl-C; process-win32_test.cpp sends a real Ctrl-C).
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/interruption-win32.h"
#include "platform/interruption.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace platform {
namespace {

// Nothing recorded before and after each test.
class InterruptionWin32Test : public testing::Test {
 protected:
  void SetUp() override { ForgetInterruptionForTests(); }
  void TearDown() override { ForgetInterruptionForTests(); }
};

std::string ToolPath() {
  std::string exe;
  const Status found = ExecutablePath(&exe);
  EXPECT_TRUE(found.ok()) << found.message();
  return paths::Join(paths::Dir(exe), "echo_args.exe");
}

TEST_F(InterruptionWin32Test, EachConsoleEventIsRecordedWithItsStatus) {
  struct Case {
    DWORD event;
    Interruption seen;
    int exit_status;
  };
  for (const Case& c :
       {Case{CTRL_C_EVENT, Interruption::kInterrupt, 130}, Case{CTRL_BREAK_EVENT, Interruption::kBreak, 130},
        Case{CTRL_CLOSE_EVENT, Interruption::kHangup, 129}, Case{CTRL_LOGOFF_EVENT, Interruption::kHangup, 129},
        Case{CTRL_SHUTDOWN_EVENT, Interruption::kHangup, 129}}) {
    SCOPED_TRACE(c.event);
    InterruptionCleanupDone();  // nothing to wait for
    EXPECT_TRUE(HandleConsoleEvent(c.event, std::chrono::minutes(1)));
    EXPECT_EQ(InterruptionSeen(), c.seen);
    EXPECT_EQ(InterruptionExitStatus(InterruptionSeen()), c.exit_status);
    EXPECT_EQ(FinishAfterInterruption(0), c.exit_status);
    // The first one counts.
    EXPECT_TRUE(HandleConsoleEvent(c.event == CTRL_C_EVENT ? CTRL_BREAK_EVENT : CTRL_C_EVENT, std::chrono::minutes(1)));
    EXPECT_EQ(InterruptionSeen(), c.seen);
    ForgetInterruptionForTests();
  }
  // Not an interruption: left to the next handler.
  EXPECT_FALSE(HandleConsoleEvent(7, std::chrono::minutes(1)));
  EXPECT_EQ(InterruptionSeen(), Interruption::kNone);
  EXPECT_EQ(FinishAfterInterruption(4), 4);
}

// The console is closed while a child runs: the child's job is ended, the
// run reports it interrupted, nothing starts after it, and the handler
// returns (letting the system end the process) only once the clean-up is
// over.
TEST_F(InterruptionWin32Test, ClosingTheConsoleEndsTheChildAndWaitsForTheCleanUp) {
  std::string temp(MAX_PATH + 1, '\0');
  temp.resize(GetTempPathA(MAX_PATH + 1, temp.data()));
  const std::string note = paths::Join(temp, "orvik-interruption-test-" + std::to_string(GetCurrentProcessId()));
  ProcessResult r;
  std::thread runner([&] {
    ProcessOptions options;
    options.timeout = std::chrono::minutes(2);
    r = RunProcess(ToolPath(), {"note-and-hang", note}, options);
  });
  std::string pid;
  for (int i = 0; i < 6000 && !(ReadWholeFile(note, &pid).ok() && !pid.empty()); ++i) Sleep(10);
  RemoveFile(note);

  std::atomic<bool> returned{false};
  std::thread handler([&] {
    HandleConsoleEvent(CTRL_CLOSE_EVENT, std::chrono::minutes(2));
    returned = true;
  });
  runner.join();
  EXPECT_TRUE(r.started()) << r.status.message();
  EXPECT_EQ(r.status.kind(), ErrorKind::kInterrupted);
  EXPECT_FALSE(r.timed_out()) << "the child ran on until its time bound";
  EXPECT_EQ(r.status.message(), "interrupted");
  EXPECT_EQ(InterruptionSeen(), Interruption::kHangup);

  const ProcessResult after = RunProcess(ToolPath(), {"exit", "0"}, {});
  EXPECT_FALSE(after.started());
  EXPECT_EQ(after.status.kind(), ErrorKind::kInterrupted);
  EXPECT_EQ(after.status.message(), "interrupted");

  EXPECT_FALSE(returned) << "the handler did not wait for the clean-up";
  InterruptionCleanupDone();
  handler.join();
  EXPECT_TRUE(returned);
}

// Without word of the clean-up, the handler still returns once its wait is over.
TEST_F(InterruptionWin32Test, TheWaitForTheCleanUpIsBounded) {
  EXPECT_TRUE(HandleConsoleEvent(CTRL_CLOSE_EVENT, std::chrono::milliseconds(50)));
  EXPECT_EQ(InterruptionSeen(), Interruption::kHangup);
}

}  // namespace
}  // namespace platform
