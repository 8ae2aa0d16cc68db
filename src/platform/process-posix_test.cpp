/*
 * Runs real shell scripts and small tools through RunProcess and checks what the returned
 * ProcessResult says about output, status, time bound and environment. Most tests go through Sh,
 * which hands one script to `sh -c`. Those about processes left behind write a ScriptMagick to
 * disk, learn the grandchild's pid from its output or a file, and poll /proc with EndsSoon until
 * that process is gone. Tests that change this process's environment or signal handling undo it
 * right after the run, since later tests share the same process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/process.h"

namespace platform {
namespace {

ProcessResult Sh(const std::string& script, ProcessOptions options = {}) {
  return RunProcess("sh", {"-c", script}, options);
}

TEST(ProcessPosixTest, CapturesBothStreamsInTheOrderProduced) {
  // error_text stays empty although the child wrote to standard error: it describes a failed run,
  // while the child's own words go to output.
  const ProcessResult r = Sh("echo one; echo two >&2; echo three");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "one\ntwo\nthree\n");
  EXPECT_EQ(r.error_text, "");
}

// A default reaches the child unless this process has the variable itself.
TEST(ProcessPosixTest, EnvironmentDefaultsGiveWayToThisProcesssOwnValues) {
  ProcessOptions options;
  options.environment_defaults = {{"ORVIK_TEST_LIMIT", "orvik"}, {"ORVIK_TEST_OWN", "orvik"}};
  setenv("ORVIK_TEST_OWN", "mine", 1);
  // `${HOME:+home}` prints "home" only when HOME is set and not empty, so this also shows that
  // adding defaults keeps the inherited variables. The test therefore needs HOME in its own
  // environment.
  const ProcessResult r = Sh("printf '%s %s %s' \"$ORVIK_TEST_LIMIT\" \"$ORVIK_TEST_OWN\" \"${HOME:+home}\"", options);
  unsetenv("ORVIK_TEST_OWN");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "orvik mine home");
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
  // printf repeats its format until the arguments run out, so each one comes back in its own
  // brackets: the empty one as "[]", and "a b" as one group rather than two.
  const ProcessResult r =
      RunProcess("printf", {"[%s]", "", "a b", "in.ico[0]", "20%", "$HOME", "*", "-x", "Árvíztűrő"}, {});
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.output, "[][a b][in.ico[0]][20%][$HOME][*][-x][Árvíztűrő]");
}

TEST(ProcessPosixTest, StandardInputIsEmpty) {
  // Without arguments cat copies its input until the end, so it returns at once only if that input
  // is empty; on an inherited terminal it would wait.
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
    // exec turns the shell itself into the sleep, so only one process has to be ended here. The
    // echo comes first to show that output written before the bound is kept.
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

// A "magick" that is a shell script, in a folder of its own.
class ScriptMagick {
 public:
  explicit ScriptMagick(const std::string& body) {
    // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/orvik-process-XXXXXX";
    folder_ = mkdtemp(folder);
    path_ = folder_ + "/magick";
    // The temporary stream closes the file at the end of this statement. Linux refuses to execute
    // a file still open for writing.
    std::ofstream(path_) << "#!/bin/sh\n" << body << "\n";
    chmod(path_.c_str(), 0755);
  }
  // Also removes what the script wrote beside itself, so such files must be read while this object
  // lives.
  ~ScriptMagick() { std::filesystem::remove_all(folder_); }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// The process state letter from /proc, or "" once the process is gone.
std::string ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return "";
  // The name in parentheses may itself hold spaces or ")", hence the last one. In "12 (cat) S 1"
  // it is at index 7, and the state letter at 9.
  const size_t name_end = line.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= line.size() ? "" : line.substr(name_end + 2, 1);
}

// Whether the process has ended (gone, or a zombie not yet reaped by its new
// parent) within a generous while; killing is not instant.
bool EndsSoon(pid_t pid) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < give_up) {
    const std::string state = ProcessState(pid);
    if (state.empty() || state == "Z" || state == "X") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The first line of `output` as a process number.
pid_t FirstLinePid(const std::string& output) {
  std::istringstream lines(output);
  long pid = 0;
  // Reading stops at the first non-digit, so "812 (cat) R" gives 812; empty or non-numeric text
  // gives 0.
  lines >> pid;
  return static_cast<pid_t>(pid);
}

// A tool that ends and leaves a child behind: the run ends soon after the
// tool, and the child with it, whether it holds the output or not.
TEST(ProcessPosixTest, WhatAToolLeavesBehindEndsWithItsRun) {
  // Holding the pipe, the sleeping grandchild would otherwise keep the
  // reading waiting five minutes.
  for (const char* start : {"sleep 300 &", "sleep 300 >/dev/null 2>&1 &"}) {
    SCOPED_TRACE(start);
    const ScriptMagick magick(std::string(start) + "\necho $!\necho done >&2");
    const ProcessResult r = RunProcess(magick.path(), {}, {});
    EXPECT_TRUE(r.succeeded()) << r.error_text;
    const pid_t grandchild = FirstLinePid(r.output);
    EXPECT_EQ(r.output, std::to_string(grandchild) + "\ndone\n");
    // Must come before EndsSoon: there is no /proc/0, so a pid of 0 would count as ended and the
    // check would pass without testing anything.
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(EndsSoon(grandchild));
  }
}

TEST(ProcessPosixTest, TheTimeBoundEndsTheToolAndWhatItStarted) {
  for (bool capture : {true, false}) {
    // The pid goes into a file beside the script because the discard mode keeps no output to read
    // it from.
    ScriptMagick magick("sleep 300 &\necho $! > \"$(dirname \"$0\")/grandchild\"\necho started\nexec sleep 300");
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(300);
    options.timeout_text = "túllépte az időkorlátot";
    const ProcessResult r = RunProcess(magick.path(), {}, options);
    EXPECT_TRUE(r.timed_out) << capture;
    EXPECT_EQ(r.error_text, "túllépte az időkorlátot");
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
  struct sigaction ignore {}, old {};
  // An ignored signal stays ignored across exec, unlike a handled one, so the child would inherit
  // this unless RunProcess resets it.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  const ProcessResult status = RunProcess("cat", {"/proc/self/status"}, {});
  const ProcessResult stat = RunProcess("cat", {"/proc/self/stat"}, {});
  sigaction(SIGPIPE, &old, nullptr);

  const size_t ignored_at = status.output.find("\nSigIgn:\t");
  ASSERT_NE(ignored_at, std::string::npos) << status.output;
  // The label with its newline and tab is 9 characters, followed by 16 hex digits. Signal n is bit
  // n - 1: with SIGPIPE as 13 the mask is 0x1000.
  const unsigned long long ignored = std::stoull(status.output.substr(ignored_at + 9, 16), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << status.output.substr(ignored_at, 26);

  // "pid (cat) state ppid pgrp ...": the child is its group's leader.
  std::istringstream fields(stat.output.substr(stat.output.rfind(')') + 2));
  std::string state;
  long parent = 0, group = 0;
  fields >> state >> parent >> group;
  // For "812 (cat) R 700 812" the fields after the name give parent 700 and group 812; a group
  // equal to the pid marks its leader.
  EXPECT_EQ(group, FirstLinePid(stat.output));
  EXPECT_EQ(parent, static_cast<long>(getpid()));
}

}  // namespace
}  // namespace platform
