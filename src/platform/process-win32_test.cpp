// RunProcess on Windows, against real child processes: the echo_args tool
// built beside this test, and batch files run by cmd.exe.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/utf16-win32.h"
#include "platform/windows_cmdline.h"

namespace platform {
namespace {

std::string TestFolder() {
  std::string exe;
  const Status found = ExecutablePath(&exe);
  EXPECT_TRUE(found.ok()) << found.message();
  return paths::Dir(exe);
}

std::string ToolPath() { return paths::Join(TestFolder(), "echo_args.exe"); }

ProcessResult RunTool(const std::vector<std::string>& args, const ProcessOptions& options = {}) {
  return RunProcess(ToolPath(), args, options);
}

// Splits echo_args' "<length>:<bytes>\n" records.
std::vector<std::string> Echoed(const std::string& output) {
  std::vector<std::string> args;
  size_t at = 0;
  while (at < output.size()) {
    const size_t colon = output.find(':', at);
    if (colon == std::string::npos) break;
    const size_t length = std::stoul(output.substr(at, colon - at));
    args.push_back(output.substr(colon + 1, length));
    at = colon + 1 + length + 1;
  }
  return args;
}

// Puts `folder` in front of PATH for the life of the guard.
class PathPrefix {
 public:
  explicit PathPrefix(const std::string& folder) {
    wchar_t buffer[32767];
    const DWORD length = GetEnvironmentVariableW(L"PATH", buffer, 32767);
    old_ = std::wstring(buffer, length);
    SetEnvironmentVariableW(L"PATH", (win32::Widen(folder) + L";" + old_).c_str());
  }
  ~PathPrefix() { SetEnvironmentVariableW(L"PATH", old_.c_str()); }

 private:
  std::wstring old_;
};

// A fresh folder below the temporary folder, removed with its files at the end.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    path_ = paths::Join(win32::Narrow(std::wstring(base, length)),
                        "orvik-process-test-" + std::to_string(GetCurrentProcessId()));
    const Status made = MakeDirs(path_);
    EXPECT_TRUE(made.ok()) << made.message();
  }
  ~TempFolder() {
    for (const std::string& file : files_) RemoveFile(file);
    RemoveDirectoryW(win32::Widen(path_).c_str());
  }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string file = paths::Join(path_, name);
    const Status written = WriteWholeFile(file, content);
    EXPECT_TRUE(written.ok()) << written.message();
    files_.push_back(file);
    return file;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

const std::vector<std::string> kTrickyArguments = {
    "",
    "plain",
    "two words",
    "   ",
    "\ttab\tinside\t",
    "say \"hi\"",
    "\"",
    "\"\"",
    "ends with backslash\\",
    "C:\\Program Files\\ImageMagick\\",
    "\\\\server\\share\\",
    "a\\\\\"b",
    "back\\slash",
    "20%",
    "%PATH%",
    "in.ico[0]",
    "&|<>^",
    "(x) !y!",
    "*.png",
    "-define",
    "icon:auto-resize=256,128,64,48,32,16",
    "Árvíztűrő tükörfúrógép",
    "ends with two backslashes\\\\",
};

TEST(ProcessWin32Test, ArgumentsArriveUnchanged) {
  std::vector<std::string> args = {"args"};
  args.insert(args.end(), kTrickyArguments.begin(), kTrickyArguments.end());
  const ProcessResult all = RunTool(args);
  ASSERT_TRUE(all.succeeded()) << all.status.message() << "\n" << all.output;
  EXPECT_EQ(Echoed(all.output), kTrickyArguments);

  // Each one alone as well, so that it also stands last on the command line.
  for (const std::string& arg : kTrickyArguments) {
    SCOPED_TRACE("argument [" + arg + "]");
    const ProcessResult one = RunTool({"args", arg});
    ASSERT_TRUE(one.succeeded()) << one.status.message();
    EXPECT_EQ(Echoed(one.output), std::vector<std::string>{arg});
  }
}

TEST(ProcessWin32Test, ExitStatusDecidesSuccess) {
  struct Case {
    int status;
    const char* error_text;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "exit status 1"}, Case{3, "exit status 3"}, Case{255, "exit status 255"},
                        Case{70000, "exit status 70000"}}) {
    SCOPED_TRACE(c.status);
    const ProcessResult r = RunTool({"exit", std::to_string(c.status)});
    EXPECT_TRUE(r.started());
    EXPECT_FALSE(r.timed_out());
    EXPECT_EQ(r.exit_status(), c.status);
    EXPECT_EQ(r.succeeded(), c.status == 0);
    EXPECT_EQ(r.status.kind(), c.status == 0 ? ErrorKind::kOk : ErrorKind::kExitStatus);
    EXPECT_EQ(r.status.message(), c.error_text);
    if (c.status != 0) {
      EXPECT_EQ(r.status.exit_status(), c.status);
    }
  }
}

TEST(ProcessWin32Test, CapturesBothStreamsInTheOrderProduced) {
  const ProcessResult r = RunTool({"interleave"});
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "out 1\nerr 1\nout 2\nerr 2\n");
}

TEST(ProcessWin32Test, StandardErrorKeptApartOnRequest) {
  ProcessOptions apart;
  apart.separate_error_output = true;
  const ProcessResult r = RunTool({"interleave"}, apart);
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "out 1\nout 2\n");
  EXPECT_EQ(r.error_output, "err 1\nerr 2\n");
}

TEST(ProcessWin32Test, LargeOutputOnBothStreamsIsReadWhole) {
  // Far more than a pipe holds, standard error first: a reader that drained
  // one stream after the other would wait for ever.
  constexpr size_t kCount = 300000;
  ProcessOptions apart;
  apart.separate_error_output = true;
  apart.timeout = std::chrono::minutes(2);
  const ProcessResult separate = RunTool({"flood", std::to_string(kCount)}, apart);
  EXPECT_TRUE(separate.succeeded()) << separate.status.message();
  EXPECT_EQ(separate.error_output, std::string(kCount, 'e'));
  EXPECT_EQ(separate.output, std::string(kCount, 'o'));

  const ProcessResult together = RunTool({"flood", std::to_string(kCount)});
  EXPECT_TRUE(together.succeeded()) << together.status.message();
  EXPECT_EQ(together.output, std::string(kCount, 'e') + std::string(kCount, 'o'));
}

TEST(ProcessWin32Test, ChildStartsInOurWorkingFolder) {
  const ProcessResult here = RunTool({"cwd"});
  std::string cwd;
  const Status working = GetWorkingDir(&cwd);
  ASSERT_TRUE(working.ok()) << working.message();
  EXPECT_TRUE(SameFile(here.output, cwd)) << here.output << " is not " << cwd;
}

TEST(ProcessWin32Test, StandardInputIsTheNullDevice) {
  const ProcessResult r = RunTool({"stdin"});
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "0");
}

TEST(ProcessWin32Test, DiscardModeKeepsOnlyTheStatus) {
  ProcessOptions discard;
  discard.capture_output = false;
  const ProcessResult quiet = RunTool({"interleave"}, discard);
  EXPECT_TRUE(quiet.succeeded()) << quiet.status.message();
  EXPECT_EQ(quiet.output, "");

  const ProcessResult failed = RunTool({"exit", "4"}, discard);
  EXPECT_EQ(failed.exit_status(), 4);
  EXPECT_EQ(failed.status.kind(), ErrorKind::kExitStatus);
  EXPECT_EQ(failed.status.message(), "exit status 4");
  EXPECT_EQ(failed.output, "");
}

TEST(ProcessWin32Test, HiddenWindowReachesTheChildsStartupInfo) {
  ProcessOptions hidden;
  hidden.hidden_window = true;
  const ProcessResult r = RunTool({"startup"}, hidden);
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "1 " + std::to_string(SW_HIDE));

  const ProcessResult shown = RunTool({"startup"});
  EXPECT_TRUE(shown.succeeded()) << shown.status.message();
  EXPECT_EQ(shown.output.substr(0, 2), "0 ");
}

TEST(ProcessWin32Test, ChildInheritsNoOtherHandle) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE event = CreateEventW(&inheritable, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  const ProcessResult r = RunTool({"handle", std::to_string(reinterpret_cast<uintptr_t>(event))});
  CloseHandle(event);
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "closed");
}

TEST(ProcessWin32Test, HangingChildIsEndedAtTheTimeBound) {
  for (bool capture : {true, false}) {
    SCOPED_TRACE(capture ? "captured" : "discarded");
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(300);
    const ProcessResult r = RunTool({"hang"}, options);
    EXPECT_TRUE(r.started());
    EXPECT_TRUE(r.timed_out());
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.status.kind(), ErrorKind::kTimedOut);
    EXPECT_EQ(r.status.message(), "timed out after 300 ms");
    EXPECT_EQ(r.output, capture ? "started\n" : "");
  }
}

// Runs `command_line` with `application`, outside any job of ours, and
// returns what it wrote; its exit status into `status` when given.
std::string RunCommandLine(const std::string& application, const std::string& command_line, DWORD* status = nullptr) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  EXPECT_TRUE(CreatePipe(&read_end, &write_end, &inheritable, 0));
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW info{};
  info.cb = sizeof info;
  info.dwFlags = STARTF_USESTDHANDLES;
  info.hStdOutput = write_end;
  info.hStdError = write_end;
  PROCESS_INFORMATION created{};
  std::wstring line = win32::Widen(command_line);
  const bool started = CreateProcessW(win32::Widen(application).c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &info, &created);
  EXPECT_TRUE(started) << command_line;
  CloseHandle(write_end);
  std::string output;
  char buffer[4096];
  DWORD read = 0;
  while (started && ReadFile(read_end, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
  CloseHandle(read_end);
  if (started) {
    WaitForSingleObject(created.hProcess, INFINITE);
    if (status != nullptr) GetExitCodeProcess(created.hProcess, status);
    CloseHandle(created.hProcess);
    CloseHandle(created.hThread);
  }
  return output;
}

// Children started side by side, each under a time bound, do not outlive
// the process that started them, however it ends: the echo_args tool starts
// two that never end and then ends itself without waiting for them.
TEST(ProcessWin32Test, ChildrenRunningSideBySideEndWhenTheirStarterEnds) {
  TempFolder folder;
  const std::string notes = paths::Join(folder.path(), "child");
  // Started outside RunProcess: its job would take the children along and
  // hide whether their own jobs do.
  DWORD status = 0;
  const std::string output =
      RunCommandLine(ToolPath(), CommandLineWindows(ToolPath(), {"die-mid-run", "2", notes}), &status);
  EXPECT_EQ(status, 7u) << output;
  for (int i = 0; i < 2; ++i) {
    const std::string note = notes + std::to_string(i);
    std::string pid;
    const Status read = ReadWholeFile(note, &pid);
    ASSERT_TRUE(read.ok()) << read.message();
    RemoveFile(note);
    const HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::stoul(pid)));
    if (child == nullptr) continue;  // gone already
    // Ending is asynchronous: a generous bound for a loaded machine, not a measurement.
    EXPECT_EQ(WaitForSingleObject(child, 60000), WAIT_OBJECT_0) << "child " << pid << " still runs";
    CloseHandle(child);
  }
}

TEST(ProcessWin32Test, ChildEndingWithinTheTimeBoundKeepsItsStatus) {
  ProcessOptions options;
  options.timeout = std::chrono::seconds(60);
  const ProcessResult ok = RunTool({"interleave"}, options);
  EXPECT_TRUE(ok.succeeded()) << ok.status.message();
  EXPECT_FALSE(ok.timed_out());
  EXPECT_EQ(ok.output, "out 1\nerr 1\nout 2\nerr 2\n");

  const ProcessResult failed = RunTool({"exit", "5"}, options);
  EXPECT_FALSE(failed.timed_out());
  EXPECT_EQ(failed.exit_status(), 5);
  EXPECT_EQ(failed.status.kind(), ErrorKind::kExitStatus);
  EXPECT_EQ(failed.status.message(), "exit status 5");
}

// The echo_args tool starts a copy of itself that keeps its standard output
// open for a minute, and ends. Its run is over within the short while of
// reading after its end, not when the copy lets go of the pipe, and the copy
// is ended with the tool's job.
TEST(ProcessWin32Test, AToolThatEndsWhileItsChildHoldsTheOutputReturns) {
  for (const std::chrono::milliseconds bound : {std::chrono::milliseconds(0), std::chrono::milliseconds(600000)}) {
    SCOPED_TRACE(bound.count() > 0 ? "under a time bound" : "without a time bound");
    ProcessOptions options;
    options.timeout = bound;
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult r = RunTool({"linger", std::to_string(GetCurrentProcessId())}, options);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(r.started()) << r.status.message();
    EXPECT_FALSE(r.timed_out());
    EXPECT_EQ(r.exit_status(), 3);
    EXPECT_EQ(r.status.kind(), ErrorKind::kExitStatus);
    EXPECT_EQ(r.status.message(), "exit status 3");
    // The tool's own line only: no "late" from the copy.
    const HANDLE copy = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::strtoull(r.output.c_str(), nullptr, 10)));
    EXPECT_EQ(r.output, std::to_string(reinterpret_cast<uintptr_t>(copy)) + "\n");
    // A generous bound for a loaded machine, far below the copy's minute.
    EXPECT_LT(took, std::chrono::seconds(30));
    ASSERT_NE(copy, nullptr) << r.output;
    EXPECT_EQ(WaitForSingleObject(copy, 60000), WAIT_OBJECT_0) << "the copy still runs";
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(copy, &code));
    EXPECT_NE(code, 0u) << "the copy ran its course instead of being ended";
    CloseHandle(copy);
  }
}

TEST(ProcessWin32Test, BareNameIsSearchedAlongPathWithPathext) {
  const PathPrefix prefix(TestFolder());
  const ProcessResult r = RunProcess("echo_args", {"args", "x y"}, {});
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(Echoed(r.output), std::vector<std::string>{"x y"});
}

TEST(ProcessWin32Test, ProgramThatCannotStartIsReportedNotStarted) {
  const ProcessResult missing = RunProcess("orvik-no-such-program", {"-version"}, {});
  EXPECT_FALSE(missing.started());
  EXPECT_EQ(missing.status.kind(), ErrorKind::kNotFound);
  EXPECT_EQ(missing.status.path(), "orvik-no-such-program");
  EXPECT_EQ(missing.status.message(), "exec: \"orvik-no-such-program\": executable file not found in %PATH%");

  const std::string path = "C:\\orvik-no-such-folder\\magick.exe";
  const ProcessResult bad_path = RunProcess(path, {"-version"}, {});
  EXPECT_FALSE(bad_path.started());
  EXPECT_EQ(bad_path.status.kind(), ErrorKind::kIoError) << "a path is not searched: it fails to start";
  EXPECT_EQ(bad_path.status.system_error(), ERROR_FILE_NOT_FOUND);
  const std::string prefix = "fork/exec " + path + ": ";
  const std::string& text = bad_path.status.message();
  ASSERT_GT(text.size(), prefix.size()) << text;
  EXPECT_EQ(text.substr(0, prefix.size()), prefix);
  EXPECT_NE(text.back(), '\n');
  EXPECT_NE(text.back(), '.');
}

TEST(ProcessWin32Test, BatchFileRunsWithPlainArguments) {
  TempFolder folder;
  const std::string batch = folder.Write("run.bat", "@echo off\r\necho [%~1][%~2][%~3][%~4]\r\nexit /b 7\r\n");
  // A trailing backslash goes in doubled, so that a program the batch file
  // hands it on to reads one: %~3 shows both.
  const ProcessResult r = RunProcess(batch, {"a b", "", "C:\\x y\\", "in.ico[0]"}, {});
  EXPECT_TRUE(r.started()) << r.status.message();
  EXPECT_EQ(r.exit_status(), 7);
  EXPECT_EQ(r.output, "[a b][][C:\\x y\\\\][in.ico[0]]\r\n");
}

// Arguments that cmd.exe would otherwise expand, run or split.
const std::vector<std::string> kCmdArguments = {
    "R&D (2).png",
    "a&b",
    "a|b",
    "<in",
    ">out",
    "(x",
    ")",
    "say \"hi\"",
    "\"",
    "\"\"",
    "a^b",
    "^",
    "wow!",
    "!PATH!",
    "& calc.exe",
    "\" & echo injected & \"",
    "",
    "plain",
    "two words",
    "a,b;c=d",
    "C:\\Program Files\\ImageMagick\\",
    "a\\\\\"b",
    "in.ico[0]",
    "-fuzz",
    "icon:auto-resize=256,128,64,48,32,16",
    "Árvíztűrő tükörfúrógép",
};

// Arguments with "%", which cmd.exe must not expand.
const std::vector<std::string> kPercentArguments = {
    "20%", "%PATH%", "%%", "100%%", "%COMSPEC% /c", "\"%PATH%\" & echo %PATH%", "%~1", "%*",
};

std::string CmdPath() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return paths::Join(win32::Narrow(std::wstring(folder, length)), "cmd.exe");
}

TEST(ProcessWin32Test, CmdExpandsAndRunsNothingInEscapedArguments) {
  // The command line a batch file gets, with a program in the batch file's
  // place: what real cmd.exe hands on is what a batch file's %* hands on.
  std::vector<std::string> all = kCmdArguments;
  all.insert(all.end(), kPercentArguments.begin(), kPercentArguments.end());
  const std::string cmd = CmdPath();
  std::vector<std::string> args = {"args"};
  args.insert(args.end(), all.begin(), all.end());
  EXPECT_EQ(Echoed(RunCommandLine(cmd, BatchCommandLineWindows(cmd, ToolPath(), args))), all);

  for (const std::string& arg : all) {
    SCOPED_TRACE("argument [" + arg + "]");
    EXPECT_EQ(Echoed(RunCommandLine(cmd, BatchCommandLineWindows(cmd, ToolPath(), {"args", arg}))),
              std::vector<std::string>{arg});
  }
}

TEST(ProcessWin32Test, BatchFileHandsItsArgumentsOnUnchanged) {
  // A wrapper as people write them: the real program with every argument.
  // (Wine's cmd.exe, unlike Windows', expands "%" once more in what %* and
  // %1 stand for; the test above covers those arguments.)
  TempFolder folder;
  for (const char* name : {"wrap.bat", "WRAP2.CMD"}) {
    SCOPED_TRACE(name);
    const std::string wrapper = folder.Write(name, "@\"" + ToolPath() + "\" args %*\r\n");
    const ProcessResult all = RunProcess(wrapper, kCmdArguments, {});
    ASSERT_TRUE(all.succeeded()) << all.status.message() << "\n" << all.output;
    EXPECT_EQ(Echoed(all.output), kCmdArguments);
  }
  // Each one alone as well, so that it also stands last on the command line.
  const std::string wrapper = paths::Join(folder.path(), "wrap.bat");
  for (const std::string& arg : kCmdArguments) {
    SCOPED_TRACE("argument [" + arg + "]");
    const ProcessResult one = RunProcess(wrapper, {arg}, {});
    ASSERT_TRUE(one.succeeded()) << one.status.message() << "\n" << one.output;
    EXPECT_EQ(Echoed(one.output), std::vector<std::string>{arg});
  }
}

TEST(ProcessWin32Test, BatchFileTakesTheImageStepsFixedArgument) {
  // makeTransparent's "20%" used to be refused outright.
  TempFolder folder;
  const std::string batch = folder.Write("run.bat", "@echo off\r\necho [%1]\r\n");
  const ProcessResult r = RunProcess(batch, {"20%"}, {});
  EXPECT_TRUE(r.succeeded()) << r.status.message();
}

TEST(ProcessWin32Test, BatchFileFoundByItsBareNameOrByAPathWithoutExtension) {
  TempFolder folder;
  folder.Write("run.bat", "@\"" + ToolPath() + "\" args %*\r\n");
  const ProcessResult by_path = RunProcess(paths::Join(folder.path(), "run"), {"R&D (2).png", "a^b!"}, {});
  ASSERT_TRUE(by_path.succeeded()) << by_path.status.message();
  EXPECT_EQ(Echoed(by_path.output), (std::vector<std::string>{"R&D (2).png", "a^b!"}));

  const PathPrefix prefix(folder.path());
  const ProcessResult by_name = RunProcess("run", {"say \"hi\" & more"}, {});
  ASSERT_TRUE(by_name.succeeded()) << by_name.status.message();
  EXPECT_EQ(Echoed(by_name.output), std::vector<std::string>{"say \"hi\" & more"});
}

TEST(ProcessWin32Test, BatchFileIsRefusedLineBreaksAndNul) {
  TempFolder folder;
  const std::string bat = folder.Write("run.bat", "@echo off\r\necho ran\r\n");
  const std::string cmd = folder.Write("RUN2.CMD", "@echo off\r\necho ran\r\n");
  struct Case {
    std::string arg;
    const char* shown;
    char character;  // the first the argument holds that cmd.exe cannot pass on
  };
  const Case cases[] = {{"a\nb", "LF", '\n'},
                        {"a\rb", "CR", '\r'},
                        {"x\r\n& calc.exe", "CR", '\r'},
                        {std::string("a\0b", 3), "NUL", '\0'}};
  for (const std::string& program : {bat, cmd}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program + " with " + c.shown);
      const ProcessResult r = RunProcess(program, {"harmless", c.arg}, {});
      EXPECT_FALSE(r.started());
      EXPECT_EQ(r.output, "");
      // The words for it are messages::PlatformError's (its tests).
      EXPECT_EQ(r.status.kind(), ErrorKind::kInvalidArgument);
      EXPECT_EQ(r.status.path(), program);
      EXPECT_EQ(r.status.argument(), 2);
      EXPECT_EQ(r.status.value(), std::string(1, c.character));
    }
  }
}

TEST(ProcessWin32Test, PathWithoutExtensionRunsTheProgramPathextNames) {
  // "C:\IM\magick" starts C:\IM\magick.exe: the same file a version query
  // of that path approves.
  std::string tool = ToolPath();
  tool.resize(tool.size() - 4);  // without ".exe"
  const ProcessResult r = RunProcess(tool, {"args", "x y"}, {});
  ASSERT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(Echoed(r.output), std::vector<std::string>{"x y"});

  const std::string missing = paths::Join(TestFolder(), "orvik-no-such-program");
  const ProcessResult none = RunProcess(missing, {}, {});
  EXPECT_FALSE(none.started());
  EXPECT_EQ(none.status.kind(), ErrorKind::kIoError);
  const std::string prefix = "fork/exec " + missing + ": ";
  ASSERT_GT(none.status.message().size(), prefix.size()) << none.status.message();
  EXPECT_EQ(none.status.message().substr(0, prefix.size()), prefix);
}

// The tool beside the suite that takes memory, and runs a child of its own,
// on request (tests/tools/process_child.cpp).
std::string ProcessChildPath() { return paths::Join(TestFolder(), "process_child.exe"); }

constexpr uint64_t kMiB = 1 << 20;

TEST(ProcessWin32Test, AChildWithinTheMemoryBoundRunsNormally) {
  ProcessOptions bounded;
  bounded.memory_limit = 256 * kMiB;
  const ProcessResult r = RunProcess(ProcessChildPath(), {"eat", "32"}, bounded);
  EXPECT_TRUE(r.succeeded()) << r.status.message();
  EXPECT_EQ(r.output, "ate 32\r\n");  // its standard output is in text mode
  EXPECT_EQ(r.status.kind(), ErrorKind::kOk);

  // A failure of its own, under the bound, is not blamed on it.
  const ProcessResult failed = RunTool({"exit", "5"}, bounded);
  EXPECT_EQ(failed.exit_status(), 5);
  EXPECT_EQ(failed.status.kind(), ErrorKind::kExitStatus);
}

// The child's job holds the bound, and ends an allocation beyond it. Wine 8
// takes a job's limits without keeping them: it reports none back (not even
// kill-on-close, which it does carry out) and enforces none.
TEST(ProcessWin32Test, TheMemoryBoundEndsAnAllocationBeyondIt) {
  ProcessOptions bounded;
  bounded.memory_limit = 256 * kMiB;
  const ProcessResult limits = RunTool({"job-limits"}, bounded);
  ASSERT_TRUE(limits.succeeded()) << limits.status.message();
  ASSERT_NE(limits.output, "none");
  const unsigned long flags = std::stoul(limits.output, nullptr, 16);
  if (flags == 0) GTEST_SKIP() << "this Windows keeps no limits of a job (Wine): " << limits.output;
  EXPECT_NE(flags & JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE, 0u) << limits.output;
  EXPECT_NE(flags & JOB_OBJECT_LIMIT_PROCESS_MEMORY, 0u) << limits.output;
  EXPECT_EQ(limits.output.substr(limits.output.find(' ') + 1), std::to_string(256 * kMiB));

  const ProcessResult r = RunProcess(ProcessChildPath(), {"eat", "512"}, bounded);
  EXPECT_EQ(r.exit_status(), 3) << r.output;
  EXPECT_EQ(r.status.kind(), ErrorKind::kMemoryLimit) << r.output;
  EXPECT_EQ(r.status.exit_status(), 3);
  EXPECT_EQ(r.status.message(), "exit status 3");
  size_t had = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str(), "refused after %zu", &had), 1) << r.output;
  EXPECT_LT(had, 256u);
}

// Reads a process id that a child noted in `path`, waiting a generous while
// for it; 0 if it never comes.
DWORD AwaitNotedPid(const std::string& path) {
  for (int i = 0; i < 6000; ++i) {
    std::string pid;
    if (ReadWholeFile(path, &pid).ok() && !pid.empty()) return static_cast<DWORD>(std::stoul(pid));
    Sleep(10);
  }
  return 0;
}

// The program is ended outright, by TerminateProcess, while a child it
// started runs, and that child has started one of its own: both end with
// the job, whose only handle the program held.
TEST(ProcessWin32Test, AChildAndWhatItStartedEndWhenTheStarterIsTerminated) {
  TempFolder folder;
  const std::string notes = paths::Join(folder.path(), "pid");
  // Started outside RunProcess: its job would take the children along and
  // hide whether their own job does.
  std::wstring command_line =
      win32::Widen(CommandLineWindows(ProcessChildPath(), {"run", ToolPath(), "spawn-note", notes}));
  STARTUPINFOW info{};
  info.cb = sizeof info;
  PROCESS_INFORMATION starter{};
  ASSERT_TRUE(CreateProcessW(win32::Widen(ProcessChildPath()).c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &info, &starter));
  CloseHandle(starter.hThread);
  const DWORD child = AwaitNotedPid(notes + "-child");
  const DWORD grandchild = AwaitNotedPid(notes + "-grandchild");
  EXPECT_TRUE(TerminateProcess(starter.hProcess, 9));
  WaitForSingleObject(starter.hProcess, 60000);
  CloseHandle(starter.hProcess);
  RemoveFile(notes + "-child");
  RemoveFile(notes + "-grandchild");
  for (const DWORD pid : {child, grandchild}) {
    ASSERT_NE(pid, 0u);
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
    if (process == nullptr) continue;  // gone already
    // Ending is asynchronous: a generous bound for a loaded machine, not a measurement.
    const bool ended = WaitForSingleObject(process, 60000) == WAIT_OBJECT_0;
    EXPECT_TRUE(ended) << "process " << pid << " still runs";
    if (!ended) TerminateProcess(process, 1);
    CloseHandle(process);
  }
}

// A real Ctrl-C, in a program of its own (the echo_args tool with a console
// of its own): recorded, the running child ended though it ignores Ctrl-C
// itself, nothing started after it, and the program's status 130.
TEST(ProcessWin32Test, CtrlCIsRecordedAndEndsTheRunningChild) {
  TempFolder folder;
  const std::string note = paths::Join(folder.path(), "child");
  ProcessOptions options;
  options.timeout = std::chrono::minutes(5);
  const ProcessResult r = RunTool({"ctrl-c-self", note}, options);
  EXPECT_EQ(r.output, "seen 1 interrupted 1 timed_out 0 error interrupted\nafter started 0 interrupted 1\n");
  EXPECT_EQ(r.exit_status(), 130) << r.status.message();
  const DWORD child = AwaitNotedPid(note);
  RemoveFile(note);
  ASSERT_NE(child, 0u);
  if (const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, child)) {
    EXPECT_EQ(WaitForSingleObject(process, 60000), WAIT_OBJECT_0) << "the child still runs";
    CloseHandle(process);
  }
}

}  // namespace
}  // namespace platform
