/*
 * Runs real programs through RunProcess and compares the captured output, the way the child ended
 * and the resulting status with what is expected. Short shell scripts go through Sh, while
 * ScriptMagick writes a script to disk for the runs that need a program file of their own. Where a
 * run must also end processes further down, the script passes their pids out through its output or
 * a file, and EndsSoon is then asked about them. The environment and the SIGPIPE action belong to
 * the whole test process and children inherit them, so the tests that change them put them back
 * right after the run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "child_watch-posix.h"
#include "platform/process.h"
#include "test_support.h"

namespace platform {
namespace {

using testing_support::EndsSoon;
using testing_support::FirstLinePid;
using testing_support::ProcessState;
using testing_support::TempDir;

// The script travels as one argument after -c, so only the child shell interprets it and quoting
// in the C++ literal is the shell's own.
ProcessResult Sh(const std::string& script, ProcessOptions options = {}) {
  return RunProcess("sh", {"-c", script}, options);
}

// Without separate_error_output the child's descriptors 1 and 2 are the same pipe, so the order of
// the writes is the order of the bytes read. Two pipes would lose it.
TEST(ProcessPosixTest, CapturesBothStreamsInTheOrderProduced) {
  const ProcessResult r = Sh("echo one; echo two >&2; echo three");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "one\ntwo\nthree\n");
  EXPECT_EQ(r.status.kind(), ErrorKind::kOk) << r.status.message();
}

// A default reaches the child unless this process has the variable itself.
TEST(ProcessPosixTest, EnvironmentDefaultsGiveWayToThisProcesssOwnValues) {
  ProcessOptions options;
  options.environment_defaults = {{"ORVIK_TEST_LIMIT", "orvik"}, {"ORVIK_TEST_OWN", "orvik"}};
  // RunProcess copies environ when it is called, so the variable has to be set before the run and
  // may be removed straight after it.
  setenv("ORVIK_TEST_OWN", "mine", 1);
  // Giving defaults makes RunProcess build a whole new environment block. The HOME part shows that
  // the rest of the environment is still in it: it prints "home" only when HOME is set and not
  // empty.
  const ProcessResult r = Sh("printf '%s %s %s' \"$ORVIK_TEST_LIMIT\" \"$ORVIK_TEST_OWN\" \"${HOME:+home}\"", options);
  unsetenv("ORVIK_TEST_OWN");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "orvik mine home");
}

TEST(ProcessPosixTest, NonZeroStatusIsAFailureNamingTheStatus) {
  const ProcessResult r = Sh("echo broken >&2; exit 3");
  EXPECT_TRUE(r.started());
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.exit_status(), 3);
  EXPECT_EQ(r.status.kind(), ErrorKind::kExitStatus);
  EXPECT_EQ(r.status.exit_status(), 3);
  EXPECT_EQ(r.status.message(), "exit status 3");
  EXPECT_EQ(r.output, "broken\n");
}

TEST(ProcessPosixTest, ArgumentsArriveUnchangedWithoutAShell) {
  // printf repeats its format for each remaining argument, so the brackets show where every
  // argument began and ended: an empty one gives "[]", and a split "a b" would give two pairs.
  const ProcessResult r =
      RunProcess("printf", {"[%s]", "", "a b", "in.ico[0]", "20%", "$HOME", "*", "-x", "Árvíztűrő"}, {});
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "[][a b][in.ico[0]][20%][$HOME][*][-x][Árvíztűrő]");
}

// The child's standard input is the null device, so cat meets end of file at once instead of
// waiting on the input of the test process.
TEST(ProcessPosixTest, StandardInputIsEmpty) {
  const ProcessResult r = RunProcess("cat", {}, {});
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "");
}

// With no pipes to read, the loop in ReadUntilEnd waits on the end watcher alone, and the status
// still comes from reaping the child.
TEST(ProcessPosixTest, DiscardModeKeepsNothingButTheStatus) {
  ProcessOptions options;
  options.capture_output = false;
  const ProcessResult r = Sh("echo out; echo err >&2; exit 4", options);
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(r.exit_status(), 4);
}

// The path search fails before a pipe or a fork is made, which is why the run counts as not
// started and the kind is kNotFound.
TEST(ProcessPosixTest, MissingProgramDoesNotStart) {
  const ProcessResult r = RunProcess("orvik-no-such-program", {"-version"}, {});
  EXPECT_FALSE(r.started());
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.status.kind(), ErrorKind::kNotFound);
  EXPECT_EQ(r.status.path(), "orvik-no-such-program");
  EXPECT_EQ(r.status.message(), "exec: \"orvik-no-such-program\": executable file not found in $PATH");
}

TEST(ProcessPosixTest, HangingChildIsEndedAtTheTimeBound) {
  // The two modes wait differently: with capture the output pipe is polled beside the end watcher,
  // without it only the watcher is.
  for (bool capture : {true, false}) {
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(200);
    const ProcessResult r = Sh("echo started; exec sleep 30", options);
    EXPECT_TRUE(r.started());
    EXPECT_TRUE(r.timed_out());
    EXPECT_FALSE(r.succeeded());
    // The child really dies of SIGKILL, but RunProcess checks the time bound before it turns a
    // wait status into a message, so the kind is not kExitStatus.
    EXPECT_EQ(r.status.kind(), ErrorKind::kTimedOut);
    EXPECT_EQ(r.status.message(), "timed out after 200 ms");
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
  EXPECT_FALSE(r.timed_out());
}

// Each stream keeps its own order, but how "err" fell between "out" and "more" can no longer be
// told.
TEST(ProcessPosixTest, KeepsStandardErrorApartOnRequest) {
  ProcessOptions options;
  options.separate_error_output = true;
  const ProcessResult r = Sh("echo out; echo err >&2; echo more", options);
  EXPECT_EQ(r.output, "out\nmore\n");
  EXPECT_EQ(r.error_output, "err\n");
}

// A "magick" that is a shell script, in a folder of its own.
class ScriptMagick {
 public:
  explicit ScriptMagick(const std::string& body) : path_(folder_.str("magick")) {
    // The temporary stream closes at the end of this statement. That matters because Linux refuses
    // to execute a file that is still open for writing.
    std::ofstream(path_) << "#!/bin/sh\n" << body << "\n";
    chmod(path_.c_str(), 0755);
  }
  const std::string& path() const { return path_; }

 private:
  // Must stay declared before path_: members are initialised in declaration order, and the
  // initialiser of path_ asks folder_ for the name.
  TempDir folder_;
  std::string path_;
};

// A tool that ends and leaves a child behind: the run ends soon after the
// tool, and the child with it, whether it holds the output or not.
TEST(ProcessPosixTest, WhatAToolLeavesBehindEndsWithItsRun) {
  // Holding the pipe, the sleeping grandchild would otherwise keep the
  // reading waiting five minutes.
  for (const char* start : {"sleep 300 &", "sleep 300 >/dev/null 2>&1 &"}) {
    SCOPED_TRACE(start);
    const ScriptMagick magick(std::string(start) + "\necho $!\necho done >&2");
    const ProcessResult r = RunProcess(magick.path(), {}, {});
    // The group is killed after the reading, but the tool had already ended by then, so its own
    // status 0 is what gets reaped.
    EXPECT_TRUE(r.succeeded()) << r.status.message();
    const pid_t grandchild = FirstLinePid(r.output);
    EXPECT_EQ(r.output, std::to_string(grandchild) + "\ndone\n");
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(EndsSoon(grandchild));
  }
}

TEST(ProcessPosixTest, TheTimeBoundEndsTheToolAndWhatItStarted) {
  for (bool capture : {true, false}) {
    // The pid goes to a file beside the script, found through $0, because the run without capture
    // has no output to carry it. The script has to get this far within the 300 ms bound.
    ScriptMagick magick("sleep 300 &\necho $! > \"$(dirname \"$0\")/grandchild\"\necho started\nexec sleep 300");
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(300);
    const ProcessResult r = RunProcess(magick.path(), {}, options);
    EXPECT_TRUE(r.timed_out()) << capture;
    EXPECT_EQ(r.status.kind(), ErrorKind::kTimedOut);
    EXPECT_EQ(r.output, capture ? "started\n" : "");
    std::ifstream pid_file(std::filesystem::path(magick.path()).parent_path() / "grandchild");
    pid_t grandchild = 0;
    pid_file >> grandchild;
    ASSERT_GT(grandchild, 0) << capture;
    EXPECT_TRUE(EndsSoon(grandchild)) << capture;
  }
}

TEST(ProcessPosixTest, TheChildLeadsItsOwnGroupWithSigpipeAtItsDefault) {
  if (ProcessState(getpid()).empty()) GTEST_SKIP() << "no /proc";
  // The console program ignores SIGPIPE; its children must not inherit that.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  // An ignored signal stays ignored across exec, unlike a handled one, so only the reset in
  // RunChild keeps this setting from reaching cat.
  sigaction(SIGPIPE, &ignore, &old);
  const ProcessResult status = RunProcess("cat", {"/proc/self/status"}, {});
  const ProcessResult stat = RunProcess("cat", {"/proc/self/stat"}, {});
  // Restored before the first assertion, since a failing ASSERT leaves the test and would leave
  // SIGPIPE ignored for the tests after it.
  sigaction(SIGPIPE, &old, nullptr);

  const size_t ignored_at = status.output.find("\nSigIgn:\t");
  ASSERT_NE(ignored_at, std::string::npos) << status.output;
  // The label with its newline and tab is 9 characters long, and the mask after it is 16
  // hexadecimal digits. Signal n is bit n - 1, so SIGPIPE, 13 on Linux, is bit 12, or 0x1000.
  const unsigned long long ignored = std::stoull(status.output.substr(ignored_at + 9, 16), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << status.output.substr(ignored_at, 26);

  // "pid (cat) state ppid pgrp ...": the child is its group's leader.
  std::istringstream fields(stat.output.substr(stat.output.rfind(')') + 2));
  std::string state;
  long parent = 0, group = 0;
  fields >> state >> parent >> group;
  EXPECT_EQ(group, FirstLinePid(stat.output));
  EXPECT_EQ(parent, static_cast<long>(getpid()));
}

// Programs found on disk that the system still cannot run: the reason comes
// back from the child's exec, in the same words as ever.
TEST(ProcessPosixTest, AProgramTheSystemCannotRunIsReportedWithTheSystemsReason) {
  TempDir folder;
  struct Case {
    const char* name;
    std::string content;
    const char* reason;
  };
  // The second case gives ENOENT although the file itself exists, because the interpreter is what
  // is absent. RunFailure therefore makes all of these kIoError, leaving kNotFound to the path
  // search.
  const Case cases[] = {
      {"garbage", std::string("\x01\x02 not a program\n"), "Exec format error"},
      {"no-interpreter", "#!/orvik-no-such-interpreter\n", "No such file or directory"},
      {"folder-interpreter", "#!" + folder.str() + "\n", "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.str(c.name);
    std::ofstream(path) << c.content;
    chmod(path.c_str(), 0755);
    const ProcessResult r = RunProcess(path, {"-version"}, {});
    // StartChild has read the errno from the report pipe and reaped the child by now, so
    // RunProcess returns before it marks the run as started.
    EXPECT_FALSE(r.started());
    EXPECT_EQ(r.status.kind(), ErrorKind::kIoError) << "found, so not kNotFound whatever errno says";
    EXPECT_EQ(r.status.path(), path);
    EXPECT_NE(r.status.system_error(), 0);
    EXPECT_EQ(r.status.message(), "fork/exec " + path + ": " + c.reason);
    EXPECT_EQ(r.output, "");
  }
}

// The tool beside the suite that takes memory, and runs a child of its own,
// on request (tests/tools/process_child.cpp).
const std::string kProcessChild = ORVIK_PROCESS_CHILD;

constexpr uint64_t kMiB = 1 << 20;

TEST(ProcessPosixTest, TheChildGetsTheMemoryBoundAsItsAddressSpaceLimit) {
  ProcessOptions bounded;
  bounded.memory_limit = 256 * kMiB;
  // The limit is set before exec and survives it, so grep reads from its own limits what the child
  // was given.
  const ProcessResult r = RunProcess("grep", {"^Max address space", "/proc/self/limits"}, bounded);
  if (!r.succeeded() && ProcessState(getpid()).empty()) GTEST_SKIP() << "no /proc";
  ASSERT_TRUE(r.succeeded()) << r.status.message();
  std::istringstream fields(r.output.substr(std::string("Max address space").size()));
  std::string soft, hard;
  fields >> soft >> hard;
  // 256 * 1048576 = 268435456, for both limits, since MemoryBound sets soft and hard alike. It
  // holds as long as this process's own hard limit is not lower.
  EXPECT_EQ(soft, "268435456") << r.output;
  EXPECT_EQ(hard, "268435456") << r.output;

  // Without a bound the child has this process's own.
  const ProcessResult own = RunProcess("grep", {"^Max address space", "/proc/self/limits"}, {});
  std::ifstream limits("/proc/self/limits");
  std::string line;
  while (std::getline(limits, line) && line.rfind("Max address space", 0) != 0) {
  }
  EXPECT_EQ(own.output, line + "\n");
}

TEST(ProcessPosixTest, TheMemoryBoundEndsAnAllocationBeyondIt) {
  struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> args;
    uint64_t limit;
    int exit_status;
    bool reached;
  };
  // With a 256 MiB bound, a failed run is put down to the bound from a peak resident size of 128
  // MiB. Only the first case both fails and gets there: the second and third exit with 0, and the
  // shell in the last stays far below.
  const Case cases[] = {
      {"beyond the bound", kProcessChild, {"eat", "512"}, 256 * kMiB, 3, true},
      {"within the bound", kProcessChild, {"eat", "32"}, 256 * kMiB, 0, false},
      {"the same without a bound", kProcessChild, {"eat", "512"}, 0, 0, false},
      // A failure of its own, under the bound, is not blamed on it.
      {"failing on its own", "sh", {"-c", "exit 3"}, 256 * kMiB, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessOptions options;
    options.memory_limit = c.limit;
    const ProcessResult r = RunProcess(c.program, c.args, options);
    ASSERT_TRUE(r.started()) << r.status.message();
    EXPECT_EQ(r.exit_status(), c.exit_status) << r.output;
    EXPECT_EQ(r.status.kind(), c.reached            ? ErrorKind::kMemoryLimit
                               : c.exit_status != 0 ? ErrorKind::kExitStatus
                                                    : ErrorKind::kOk)
        << r.output;
    if (c.args.size() == 2 && c.exit_status == 0) {
      EXPECT_EQ(r.output, "ate " + c.args[1] + "\n");
    }
  }

  // The child had most of the bound before a MiB was refused: it was the
  // bound that stopped it, not a lack of memory.
  ProcessOptions bounded;
  bounded.memory_limit = 256 * kMiB;
  const ProcessResult r = RunProcess(kProcessChild, {"eat", "512"}, bounded);
  size_t had = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str(), "refused after %zu", &had), 1) << r.output;
  // More than 128 MiB were taken, which is half the bound and so enough for the rule. It stays
  // under 256 because the program's code, libraries and stacks count towards the address space
  // too.
  EXPECT_GT(had, 128u);
  EXPECT_LT(had, 256u);
  EXPECT_EQ(r.status.kind(), ErrorKind::kMemoryLimit);
  // Only the kind changes when the bound is blamed; the exit status and its message are kept.
  EXPECT_EQ(r.status.exit_status(), 3);
  EXPECT_EQ(r.status.message(), "exit status 3");
}

// The process that started the child is killed outright (the tool, running
// it through the process layer): the child, which would sleep for five
// minutes, ends within seconds.
TEST(ProcessPosixTest, AChildEndsWhenTheProcessThatStartedItIsKilled) {
#if !defined(__linux__)
  GTEST_SKIP() << "only Linux ends a child with the thread that started it";
#endif
  TempDir folder;
  const std::string note = folder.str("pids");
  ProcessResult tool;
  // RunProcess blocks until the tool ends, so it needs a thread of its own while this one does the
  // killing. The result may be read only after join().
  std::thread runner([&] {
    // The note is written under another name and then renamed, so a reader never finds it half
    // written. The exec keeps the shell's pid, so $$ is also the pid of the sleep.
    const std::string script = "echo $PPID $$ > " + note + ".part; mv " + note + ".part " + note + "; exec sleep 300";
    tool = RunProcess(kProcessChild, {"run", "sh", "-c", script}, {});
  });
  std::istringstream pids(testing_support::AwaitNote(note));
  pid_t starter = 0, child = 0;
  pids >> starter >> child;
  ASSERT_GT(starter, 0);
  ASSERT_GT(child, 0);
  // Only the starter is signalled. The sleeping child leads a separate group, so the group kill
  // that ends the outer run does not reach it either, and its parent-death signal has to end it.
  EXPECT_EQ(kill(starter, SIGKILL), 0);
  runner.join();
  EXPECT_EQ(tool.status.kind(), ErrorKind::kExitStatus);
  EXPECT_FALSE(tool.status.exit_status().has_value()) << "a signal is no exit status";
  EXPECT_EQ(tool.status.message(), "signal: Killed");
  const bool ended = EndsSoon(child);
  EXPECT_TRUE(ended) << "the child of the killed process still runs";
  // Keeps a failed test from leaving the sleep running for the rest of its five minutes.
  if (!ended) kill(child, SIGKILL);
}

}  // namespace
}  // namespace platform
