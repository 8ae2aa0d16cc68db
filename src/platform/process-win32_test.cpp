// RunProcess on Windows, against real child processes: the echo_args tool
// built beside this test, and batch files run by cmd.exe.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

std::string TestFolder() {
  std::string exe, err;
  EXPECT_TRUE(ExecutablePath(&exe, &err)) << err;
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
    std::string err;
    EXPECT_TRUE(MakeDirs(path_, &err)) << err;
  }
  ~TempFolder() {
    for (const std::string& file : files_) RemoveFile(file, nullptr);
    RemoveDirectoryW(win32::Widen(path_).c_str());
  }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string file = paths::Join(path_, name);
    std::string err;
    EXPECT_TRUE(WriteWholeFile(file, content, &err)) << err;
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
  ASSERT_TRUE(all.succeeded()) << all.error_text << "\n" << all.output;
  EXPECT_EQ(Echoed(all.output), kTrickyArguments);

  // Each one alone as well, so that it also stands last on the command line.
  for (const std::string& arg : kTrickyArguments) {
    SCOPED_TRACE("argument [" + arg + "]");
    const ProcessResult one = RunTool({"args", arg});
    ASSERT_TRUE(one.succeeded()) << one.error_text;
    EXPECT_EQ(Echoed(one.output), std::vector<std::string>{arg});
  }
}

TEST(ProcessWin32Test, ExitStatusDecidesSuccess) {
  struct Case {
    int status;
    const char* error_text;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "exit status 1"}, Case{3, "exit status 3"},
                        Case{255, "exit status 255"}, Case{70000, "exit status 70000"}}) {
    SCOPED_TRACE(c.status);
    const ProcessResult r = RunTool({"exit", std::to_string(c.status)});
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_status, c.status);
    EXPECT_EQ(r.succeeded(), c.status == 0);
    EXPECT_EQ(r.error_text, c.error_text);
  }
}

TEST(ProcessWin32Test, CapturesBothStreamsInTheOrderProduced) {
  const ProcessResult r = RunTool({"interleave"});
  EXPECT_TRUE(r.succeeded()) << r.error_text;
  EXPECT_EQ(r.output, "out 1\nerr 1\nout 2\nerr 2\n");
}

TEST(ProcessWin32Test, StandardErrorKeptApartOnRequest) {
  ProcessOptions apart;
  apart.separate_error_output = true;
  const ProcessResult r = RunTool({"interleave"}, apart);
  EXPECT_TRUE(r.succeeded()) << r.error_text;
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
  EXPECT_TRUE(separate.succeeded()) << separate.error_text;
  EXPECT_EQ(separate.error_output, std::string(kCount, 'e'));
  EXPECT_EQ(separate.output, std::string(kCount, 'o'));

  const ProcessResult together = RunTool({"flood", std::to_string(kCount)});
  EXPECT_TRUE(together.succeeded()) << together.error_text;
  EXPECT_EQ(together.output, std::string(kCount, 'e') + std::string(kCount, 'o'));
}

TEST(ProcessWin32Test, ChildStartsInOurWorkingFolder) {
  const ProcessResult here = RunTool({"cwd"});
  std::string cwd, err;
  ASSERT_TRUE(GetWorkingDir(&cwd, &err)) << err;
  EXPECT_TRUE(SameFile(here.output, cwd)) << here.output << " is not " << cwd;
}

TEST(ProcessWin32Test, StandardInputIsTheNullDevice) {
  const ProcessResult r = RunTool({"stdin"});
  EXPECT_TRUE(r.succeeded()) << r.error_text;
  EXPECT_EQ(r.output, "0");
}

TEST(ProcessWin32Test, DiscardModeKeepsOnlyTheStatus) {
  ProcessOptions discard;
  discard.capture_output = false;
  const ProcessResult quiet = RunTool({"interleave"}, discard);
  EXPECT_TRUE(quiet.succeeded()) << quiet.error_text;
  EXPECT_EQ(quiet.output, "");

  const ProcessResult failed = RunTool({"exit", "4"}, discard);
  EXPECT_EQ(failed.exit_status, 4);
  EXPECT_EQ(failed.error_text, "exit status 4");
  EXPECT_EQ(failed.output, "");
}

TEST(ProcessWin32Test, HiddenWindowReachesTheChildsStartupInfo) {
  ProcessOptions hidden;
  hidden.hidden_window = true;
  const ProcessResult r = RunTool({"startup"}, hidden);
  EXPECT_TRUE(r.succeeded()) << r.error_text;
  EXPECT_EQ(r.output, "1 " + std::to_string(SW_HIDE));

  const ProcessResult shown = RunTool({"startup"});
  EXPECT_TRUE(shown.succeeded()) << shown.error_text;
  EXPECT_EQ(shown.output.substr(0, 2), "0 ");
}

TEST(ProcessWin32Test, ChildInheritsNoOtherHandle) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE event = CreateEventW(&inheritable, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  const ProcessResult r = RunTool({"handle", std::to_string(reinterpret_cast<uintptr_t>(event))});
  CloseHandle(event);
  EXPECT_TRUE(r.succeeded()) << r.error_text;
  EXPECT_EQ(r.output, "closed");
}

TEST(ProcessWin32Test, HangingChildIsEndedAtTheTimeBound) {
  for (bool capture : {true, false}) {
    SCOPED_TRACE(capture ? "captured" : "discarded");
    ProcessOptions options;
    options.capture_output = capture;
    options.timeout = std::chrono::milliseconds(300);
    options.timeout_text = "a program nem fejeződött be időben";
    const ProcessResult r = RunTool({"hang"}, options);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timed_out);
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.error_text, "a program nem fejeződött be időben");
    EXPECT_EQ(r.output, capture ? "started\n" : "");
  }
}

// Children started side by side, each under a time bound, do not outlive
// the process that started them, however it ends: the echo_args tool starts
// two that never end and then ends itself without waiting for them.
TEST(ProcessWin32Test, ChildrenRunningSideBySideEndWhenTheirStarterEnds) {
  TempFolder folder;
  const std::string notes = paths::Join(folder.path(), "child");
  // No time bound here: its job would take the children along and hide
  // whether their own jobs do.
  const ProcessResult r = RunTool({"die-mid-run", "2", notes});
  ASSERT_TRUE(r.started) << r.error_text;
  EXPECT_EQ(r.exit_status, 7) << r.output;
  for (int i = 0; i < 2; ++i) {
    const std::string note = notes + std::to_string(i);
    std::string pid, err;
    ASSERT_TRUE(ReadWholeFile(note, &pid, &err)) << err;
    RemoveFile(note, nullptr);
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
  options.timeout_text = "időtúllépés";
  const ProcessResult ok = RunTool({"interleave"}, options);
  EXPECT_TRUE(ok.succeeded()) << ok.error_text;
  EXPECT_FALSE(ok.timed_out);
  EXPECT_EQ(ok.output, "out 1\nerr 1\nout 2\nerr 2\n");

  const ProcessResult failed = RunTool({"exit", "5"}, options);
  EXPECT_FALSE(failed.timed_out);
  EXPECT_EQ(failed.exit_status, 5);
  EXPECT_EQ(failed.error_text, "exit status 5");
}

TEST(ProcessWin32Test, BareNameIsSearchedAlongPathWithPathext) {
  const PathPrefix prefix(TestFolder());
  const ProcessResult r = RunProcess("echo_args", {"args", "x y"}, {});
  EXPECT_TRUE(r.succeeded()) << r.error_text;
  EXPECT_EQ(Echoed(r.output), std::vector<std::string>{"x y"});
}

TEST(ProcessWin32Test, ProgramThatCannotStartIsReportedNotStarted) {
  const ProcessResult missing = RunProcess("orvik-no-such-program", {"-version"}, {});
  EXPECT_FALSE(missing.started);
  EXPECT_TRUE(missing.program_not_found);
  EXPECT_EQ(missing.error_text, "exec: \"orvik-no-such-program\": executable file not found in %PATH%");

  const std::string path = "C:\\orvik-no-such-folder\\magick.exe";
  const ProcessResult bad_path = RunProcess(path, {"-version"}, {});
  EXPECT_FALSE(bad_path.started);
  const std::string prefix = "fork/exec " + path + ": ";
  ASSERT_GT(bad_path.error_text.size(), prefix.size()) << bad_path.error_text;
  EXPECT_EQ(bad_path.error_text.substr(0, prefix.size()), prefix);
  EXPECT_NE(bad_path.error_text.back(), '\n');
  EXPECT_NE(bad_path.error_text.back(), '.');
}

TEST(ProcessWin32Test, BatchFileRunsWithHarmlessArguments) {
  TempFolder folder;
  const std::string batch =
      folder.Write("run.bat", "@echo off\r\necho [%~1][%~2][%~3][%~4]\r\nexit /b 7\r\n");
  const ProcessResult r = RunProcess(batch, {"a b", "", "C:\\x y\\", "in.ico[0]"}, {});
  EXPECT_TRUE(r.started) << r.error_text;
  EXPECT_EQ(r.exit_status, 7);
  EXPECT_EQ(r.output, "[a b][][C:\\x y\\][in.ico[0]]\r\n");
}

TEST(ProcessWin32Test, BatchFileIsRefusedArgumentsCmdWouldInterpret) {
  TempFolder folder;
  const std::string bat = folder.Write("run.bat", "@echo off\r\necho ran\r\n");
  const std::string cmd = folder.Write("RUN2.CMD", "@echo off\r\necho ran\r\n");
  const std::vector<std::string> unsafe = {"a&b",   "a|b",  "50%",       "wow!",         "a^b",
                                           "<in",   ">out", "(x",        ")",            "say \"hi\"",
                                           "a\nb", "a\rb", "& calc.exe", "%COMSPEC% /c"};
  for (const std::string& program : {bat, cmd}) {
    for (const std::string& arg : unsafe) {
      SCOPED_TRACE(program + " with [" + arg + "]");
      const ProcessResult r = RunProcess(program, {"harmless", arg}, {});
      EXPECT_FALSE(r.started);
      EXPECT_EQ(r.output, "");
      EXPECT_NE(r.error_text.find("parancsfájl nem indítható: a(z) 2. argumentuma"), std::string::npos)
          << r.error_text;
    }
  }

  // Found by its bare name through PATH and PATHEXT, it is refused all the same.
  const PathPrefix prefix(folder.path());
  const ProcessResult by_name = RunProcess("run", {"a&b"}, {});
  EXPECT_FALSE(by_name.started);
  EXPECT_NE(by_name.error_text.find("run.bat\" parancsfájl nem indítható"), std::string::npos) << by_name.error_text;
}

}  // namespace
}  // namespace platform
