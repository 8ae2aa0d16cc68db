// The console program interrupted mid-run (POSIX): a signal ends the
// running children (a slow tool too), the run's own folder goes, the outputs already made
// stay whole, the report says so in one line, and the program ends by the
// signal; killed outright, it leaves no child running.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "fake_images.h"
#include "test_support.h"

extern char** environ;

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Starts orvik in `folder` with its output in `out` (a file).
pid_t StartOrvik(const std::vector<std::string>& args, const TempDir& folder, const std::string& out) {
  const testing_support::ScopedCurrentFolder in_folder(folder.path());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv = {const_cast<char*>(ORVIK_EXE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, ORVIK_EXE, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Whether a process of the fake magick runs in a folder inside `folder`
// (a run's tools start in its own folder there).
bool FakeRunsIn(const std::string& folder) {
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return false;
  const std::string inside = std::filesystem::canonical(folder).string() + "/";
  bool found = false;
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    const std::string process = std::string("/proc/") + entry->d_name;
    const std::string cmdline = testing_support::ReadFile(process + "/cmdline");
    std::error_code error;
    const std::string cwd = std::filesystem::read_symlink(process + "/cwd", error).string();
    if (!error && cwd.starts_with(inside) && cmdline.find("magick") != std::string::npos) found = true;
  }
  closedir(proc);
  return found;
}

// Waits (at most 20 s) until `done` holds.
template <typename Done>
bool WaitUntil(Done done) {
  for (int i = 0; i < 400; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class CliInterruptionTest : public ::testing::Test {
 protected:
  CliInterruptionTest()
      : path_env_("PATH", std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path().string()),
        log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")),
        // The 120 DPI wizard image takes a minute: the run is caught in it.
        slow_env_("FAKE_MAGICK_SLOW_ON", "logo-120.png=60000") {
    testing_support::WriteFile(work_.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  }

  bool SlowStepRuns() const {
    return std::filesystem::exists(logs_.path() / "runs.log") &&
           testing_support::ReadFile(logs_.path() / "runs.log").find("logo-120.png") != std::string::npos;
  }

  TempDir work_;
  TempDir logs_;
  ScopedEnv path_env_;
  ScopedEnv log_env_;
  ScopedEnv slow_env_;
};

TEST_F(CliInterruptionTest, ASignalEndsTheChildrenAndTheRunCleansUp) {
  struct Case {
    int signal;
    std::string words;
  };
  const Case cases[] = {{SIGINT, "megszakítás: Ctrl-C, SIGINT"},
                        {SIGTERM, "leállítási kérés: SIGTERM"},
                        {SIGHUP, "a terminál vagy a konzol bezárult: SIGHUP"}};
  for (const Case& c : cases) {
    for (const std::string& name : ListFolder(work_.path())) {
      if (name != "logo.svg") std::filesystem::remove_all(work_.path() / name);
    }
    std::filesystem::remove(logs_.path() / "runs.log");
    const std::string out = logs_.str("report.txt");
    const pid_t pid = StartOrvik({"logo.svg"}, work_, out);
    ASSERT_TRUE(WaitUntil([&] { return SlowStepRuns(); })) << c.words;
    // Outputs side by side: let those not held back end first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, c.signal);
    const int status = WaitFor(pid);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(10)) << c.words;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.words << " status " << status;
    const std::string report = testing_support::ReadFile(out);
    const std::vector<std::string> left = ListFolder(work_.path());
    // Whatever was made stays whole; nothing else is left.
    for (const std::string& name : left) {
      EXPECT_FALSE(name.starts_with(".orvik-")) << c.words;
      if (name == "logo.svg") continue;
      EXPECT_TRUE(testing_support::ReadFile(work_.path() / name).size() > 8) << name;
    }
    EXPECT_EQ(std::count(left.begin(), left.end(), "logo-120.png"), 0) << c.words;
    const std::string line = "Hiba: A futás megszakadt (" + c.words +
                             "): az ideiglenes fájlok törölve, a már elkészült " + std::to_string(left.size() - 1) +
                             " kimeneti fájl megmaradt!\n";
    EXPECT_TRUE(report.ends_with(line)) << report;
    EXPECT_EQ(report.find("Hiba ("), std::string::npos) << "no output reported failed: " << report;
    EXPECT_EQ(report.find("Inno Setup használat"), std::string::npos) << report;
    EXPECT_FALSE(FakeRunsIn(work_.str())) << c.words;
  }
}

// Killed outright, with no chance to clean up: its children end with it.
TEST_F(CliInterruptionTest, KilledOutrightItLeavesNoChildRunning) {
  const pid_t pid = StartOrvik({"logo.svg"}, work_, logs_.str("report.txt"));
  ASSERT_TRUE(WaitUntil([&] { return SlowStepRuns(); }));
  ASSERT_TRUE(FakeRunsIn(work_.str()));
  kill(pid, SIGKILL);
  WaitFor(pid);
  EXPECT_TRUE(WaitUntil([&] { return !FakeRunsIn(work_.str()); })) << "a child outlived orvik";
}

// Ctrl-C in a terminal, or a TERM from the system, while ImageMagick runs:
// the tool, in a process group of its own, ends with the program.
TEST_F(CliInterruptionTest, EndingTheProgramEndsTheRunningTool) {
  // The trim step takes 3 s before it writes its file.
  const testing_support::ScopedEnv slow("FAKE_MAGICK_SLOW_ON", std::string("-trim=3000"));
  for (const int signal_number : {SIGINT, SIGTERM}) {
    const pid_t pid = StartOrvik({"logo.svg"}, work_, "/dev/null");
    // Once the trim has recorded itself (the last of the runs before the
    // outputs), it is waiting.
    const auto trim_recorded = [&] {
      const auto runs = testing_support::ReadFakeMagickLog(logs_.path() / "runs.log");
      return std::any_of(runs.begin(), runs.end(), [](const std::vector<std::string>& run) {
        return std::find(run.begin(), run.end(), "-trim") != run.end();
      });
    };
    for (int i = 0; i < 200 && !trim_recorded(); ++i) usleep(50 * 1000);
    ASSERT_EQ(kill(pid, signal_number), 0);
    const int status = WaitFor(pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal_number);
    // A tool left running would write its file when its 3 s are over.
    sleep(4);
    EXPECT_FALSE(std::filesystem::exists(work_.path() / "logo-processed.png")) << "signal " << signal_number;
    std::filesystem::remove(logs_.path() / "runs.log");
  }
}

}  // namespace
}  // namespace e2e
