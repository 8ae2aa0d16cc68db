// The console program against links and special files (POSIX): a link
// planted in the output folder is replaced, never written through; a pipe
// or a device as the source is refused before anything reads it; the run's
// own folder replaced by a link while it works stops the run, and the
// folder the link leads to keeps what it holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;

class CliFaultsPosixTest : public ::testing::Test {
 protected:
  CliFaultsPosixTest()
      : path_env_("PATH", std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path().string()),
        log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {}

  TempDir work_;
  TempDir elsewhere_;
  TempDir logs_;
  ScopedEnv path_env_;
  ScopedEnv log_env_;
};

TEST_F(CliFaultsPosixTest, PlantedLinksAreReplacedNotWrittenThrough) {
  WriteFile(work_.path() / "logo.gif", "the source");
  WriteFile(elsewhere_.path() / "victim", "someone else's file");
  // At an output's name, at the names intermediates once had, and at one of
  // a frame file pointing back at the source.
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-96.png");
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-processed.png");
  std::filesystem::create_symlink(work_.path() / "logo.gif", work_.path() / "logo-processed-0.png");
  const OrvikRun run = RunOrvik({"logo.gif"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ReadFile(elsewhere_.path() / "victim"), "someone else's file");
  EXPECT_EQ(ReadFile(work_.path() / "logo.gif"), "the source");
  EXPECT_FALSE(std::filesystem::is_symlink(work_.path() / "logo-96.png"));
  EXPECT_TRUE(ReadFile(work_.path() / "logo-96.png").starts_with("\x89PNG"));
  EXPECT_TRUE(std::filesystem::is_symlink(work_.path() / "logo-processed.png"));
  EXPECT_TRUE(std::filesystem::is_symlink(work_.path() / "logo-processed-0.png"));
  EXPECT_EQ(ListFolder(elsewhere_.path()), std::vector<std::string>{"victim"});
}

TEST_F(CliFaultsPosixTest, APipeOrADeviceIsNoSource) {
  const std::filesystem::path fifo = work_.path() / "logo.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const OrvikRun run = RunOrvik({"logo.png"}, work_.str());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Hiba: A(z) 'logo.png' nem fájl, hanem mappa, cső vagy eszköz!\n");
  // A device under an image's name: endless zeros for whoever reads it.
  std::filesystem::create_symlink("/dev/zero", work_.path() / "zero.png");
  const OrvikRun device = RunOrvik({"zero.png"}, work_.str());
  EXPECT_EQ(device.status, 1);
  EXPECT_EQ(device.out, "Hiba: A(z) 'zero.png' nem fájl, hanem mappa, cső vagy eszköz!\n");
  EXPECT_FALSE(std::filesystem::exists(logs_.path() / "runs.log")) << "nothing ran";
  EXPECT_EQ(ListFolder(work_.path()), (std::vector<std::string>{"logo.png", "zero.png"}));
}

// Two links under two output names, both to one file elsewhere: each
// output replaces its own link, and the file stays as it was.
TEST_F(CliFaultsPosixTest, TwoLinksToOneFileUnderTwoOutputNamesAreBothReplaced) {
  WriteFile(work_.path() / "logo.png", "the source");
  WriteFile(elsewhere_.path() / "victim", "someone else's file");
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-96.png");
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-110.png");
  const OrvikRun run = RunOrvik({"logo.png"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ReadFile(elsewhere_.path() / "victim"), "someone else's file");
  for (const char* name : {"logo-96.png", "logo-110.png"}) {
    EXPECT_FALSE(std::filesystem::is_symlink(work_.path() / name)) << name;
    EXPECT_TRUE(ReadFile(work_.path() / name).starts_with("\x89PNG")) << name;
  }
}

// Replaces the run's folder, the moment it appears in `folder` (and holds
// a file named `after`, when that is given), by a link to `target`, as
// whoever may write to a shared output folder could: the folder itself
// goes to `moved`.
class FolderSwapper {
 public:
  FolderSwapper(const std::filesystem::path& folder, const std::filesystem::path& target,
                const std::filesystem::path& moved, const std::string& after)
      : thread_([this, folder, target, moved, after] { Watch(folder, target, moved, after); }) {}
  ~FolderSwapper() { Swapped(); }
  // The run's folder's name once swapped; empty before.
  std::string Swapped() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return swapped_;
  }

 private:
  void Watch(const std::filesystem::path& folder, const std::filesystem::path& target,
             const std::filesystem::path& moved, const std::string& after) {
    while (!done_) {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(".orvik-") || entry.is_symlink()) continue;
        if (!after.empty() && !std::filesystem::is_symlink(entry.path() / after)) continue;
        std::filesystem::rename(entry.path(), moved, error);
        if (error) continue;
        std::filesystem::create_directory_symlink(target, entry.path(), error);
        swapped_ = name;
        return;
      }
      std::this_thread::yield();
    }
  }

  std::atomic<bool> done_ = false;
  std::string swapped_;
  std::thread thread_;
};

// The swap while the source's size is asked (a step that writes nothing,
// made slow), once the source is linked in: the next step finds the folder replaced and stops the run
// with its line; no file the link leads to is touched, no file is made
// there, and the run's own files are gone from where the folder went.
// Then the race run after run, the swap wherever it lands: the run ends
// whole or stops with its line, and the link's folder keeps its file.
TEST_F(CliFaultsPosixTest, ARunsFolderReplacedByALinkStopsTheRunAndTouchesNothingThere) {
  WriteFile(work_.path() / "logo.png", "the source");
  WriteFile(elsewhere_.path() / "keep.txt", "someone else's file");
  const std::string line_start = "Hiba: A futás munkamappáját ('" + work_.str() + "/";
  const std::string line_end =
      "') munka közben kicserélték: a futás leállt, és a munkamappán kívül egyetlen fájlhoz sem nyúlt!\n";
  const std::filesystem::path moved = work_.path() / "moved";
  for (int round = 0; round < 12; ++round) {
    const bool slow = round < 4;
    std::unique_ptr<ScopedEnv> slow_env;
    if (slow) slow_env = std::make_unique<ScopedEnv>("FAKE_MAGICK_SLOW_ON", "-ping=300");
    OrvikRun run;
    std::string swapped;
    {
      FolderSwapper swapper(work_.path(), elsewhere_.path(), moved, slow ? "work-source.png" : "");
      run = RunOrvik({"logo.png"}, work_.str());
      swapped = swapper.Swapped();
    }
    EXPECT_EQ(ReadFile(elsewhere_.path() / "keep.txt"), "someone else's file") << round;
    EXPECT_EQ(ReadFile(work_.path() / "logo.png"), "the source") << round;
    if (slow) {
      ASSERT_FALSE(swapped.empty()) << round;
      EXPECT_EQ(ListFolder(elsewhere_.path()), std::vector<std::string>{"keep.txt"}) << round;
      EXPECT_TRUE(ListFolder(moved).empty()) << round;
    }
    if (!swapped.empty()) {
      EXPECT_TRUE(std::filesystem::is_symlink(work_.path() / swapped)) << "the link is not the run's to remove";
      std::filesystem::remove(work_.path() / swapped);
      std::filesystem::remove_all(moved);
    }
    if (slow || run.status != 0) {
      EXPECT_EQ(run.status, 1) << round << "\n" << run.out;
      EXPECT_TRUE(run.out.ends_with(line_start + swapped + line_end)) << round << "\n" << run.out;
      EXPECT_EQ(run.out.find("Hiba"), run.out.rfind("Hiba")) << "one line says it\n" << run.out;
    }
    // What a writing step in flight at the swap put there is not the test's
    // to judge; the folder's own file is.
    for (const std::string& name : ListFolder(elsewhere_.path())) {
      if (name != "keep.txt") std::filesystem::remove(elsewhere_.path() / name);
    }
    for (const std::string& name : ListFolder(work_.path())) {
      if (name != "logo.png") std::filesystem::remove(work_.path() / name);
    }
  }
}

}  // namespace
}  // namespace e2e
