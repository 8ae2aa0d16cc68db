// The console program with its standard output a pipe that nobody reads
// any more, as in "orvik logo.svg | head -1" once head has ended.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "fake_images.h"
#include "orvik_runner.h"
#include "test_support.h"

extern char** environ;

namespace e2e {
namespace {

using testing_support::TempDir;

// Starts orvik in the current folder with standard output on `out_fd` and
// standard error on the null device.
pid_t StartOrvik(const std::vector<std::string>& args, int out_fd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(ORVIK_EXE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, ORVIK_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(error, 0);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Runs orvik in `folder` with standard output a pipe whose reading end is
// closed before the start; returns the raw wait status.
int RunWithClosedOutput(const std::vector<std::string>& args, const TempDir& folder) {
  const testing_support::ScopedCurrentFolder in_folder(folder.path());
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  close(fds[0]);
  const pid_t pid = StartOrvik(args, fds[1]);
  close(fds[1]);
  return WaitFor(pid);
}

// A source and the fake magick alone on PATH, recording its runs.
class FakeMagickRun : public ::testing::Test {
 protected:
  FakeMagickRun()
      : path_("PATH", std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path().string()),
        log_("FAKE_MAGICK_LOG", logs.str("runs.log")) {
    testing_support::WriteFile(work.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  }

  TempDir work;
  TempDir logs;
  testing_support::ScopedEnv path_;
  testing_support::ScopedEnv log_;
};

using CliClosedOutputTest = FakeMagickRun;

TEST_F(CliClosedOutputTest, TheRunFinishesWithItsUsualStatus) {
  const int converted = RunWithClosedOutput({"logo.svg"}, work);
  ASSERT_TRUE(WIFEXITED(converted)) << "ended by signal " << WTERMSIG(converted);
  EXPECT_EQ(WEXITSTATUS(converted), 0);
  // Every output made, the intermediate removed.
  EXPECT_EQ(testing_support::ListFolder(work.path()),
            (std::vector<std::string>{"favicon.ico", "logo-110.png", "logo-120.png", "logo-144.png", "logo-192.png",
                                      "logo-55.png", "logo-68.png", "logo-80.png", "logo-96.png", "logo.ico",
                                      "logo.svg"}));
  // The version query, the format list, the size query, the probe, the
  // trim, the page check, ten outputs in six runs.
  EXPECT_EQ(testing_support::ReadFakeMagickLog(logs.path() / "runs.log").size(), 12u);

  const int stopped = RunWithClosedOutput({}, work);
  ASSERT_TRUE(WIFEXITED(stopped)) << "ended by signal " << WTERMSIG(stopped);
  EXPECT_EQ(WEXITSTATUS(stopped), 1);
}

// Standard output on a full device: the report is lost, which the run
// says on standard error and with status 1; the outputs are all made.
TEST_F(CliClosedOutputTest, AFullDeviceIsAnError) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"logo.svg"}, {"-json", "logo.svg"}, {"-h"}}) {
    const OrvikRun run = RunOrvik(args, work.str(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"});
    EXPECT_EQ(run.status, 1) << args.front();
    EXPECT_EQ(run.err, "Hiba: Nem sikerült a jelentést a szabványos kimenetre írni!\n") << args.front();
  }
  EXPECT_TRUE(std::filesystem::exists(work.path() / "logo-96.png"));
}

}  // namespace
}  // namespace e2e
