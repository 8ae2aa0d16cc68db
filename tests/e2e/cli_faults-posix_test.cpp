// The console program against links and special files (POSIX): a link
// planted in the output folder is replaced, never written through; a pipe
// or a device as the source is refused before anything reads it; the run's
// own folder replaced by a link while it works stops the run, and the
// folder the link leads to keeps what it holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "fake_images.h"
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
  WriteFile(work_.path() / "logo.gif", testing_support::FakeSourceFor("logo.gif", "the source"));
  WriteFile(elsewhere_.path() / "victim", "someone else's file");
  // At an output's name, at the names intermediates once had, and at one of
  // a frame file pointing back at the source.
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-96.png");
  std::filesystem::create_symlink(elsewhere_.path() / "victim", work_.path() / "logo-processed.png");
  std::filesystem::create_symlink(work_.path() / "logo.gif", work_.path() / "logo-processed-0.png");
  const OrvikRun run = RunOrvik({"logo.gif"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ReadFile(elsewhere_.path() / "victim"), "someone else's file");
  EXPECT_EQ(ReadFile(work_.path() / "logo.gif"), testing_support::FakeSourceFor("logo.gif", "the source"));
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
  WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png", "the source"));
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

// Replaces the run's folder, once it is in `folder` and `ready` holds for
// it, by a link to `target`, as whoever may write to a shared output
// folder could: the folder itself goes to `moved`.
class FolderSwapper {
 public:
  using Ready = std::function<bool(const std::filesystem::path& run_folder)>;
  FolderSwapper(const std::filesystem::path& folder, const std::filesystem::path& target,
                const std::filesystem::path& moved, Ready ready)
      : thread_([this, folder, target, moved, ready] { Watch(folder, target, moved, ready); }) {}
  ~FolderSwapper() { Swapped(); }
  // The run's folder's name once swapped; empty before.
  std::string Swapped() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return swapped_;
  }

 private:
  void Watch(const std::filesystem::path& folder, const std::filesystem::path& target,
             const std::filesystem::path& moved, const Ready& ready) {
    while (!done_) {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(".orvik-") || entry.is_symlink()) continue;
        if (ready && !ready(entry.path())) continue;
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

// The run's folder replaced by a link to another folder, in three ways.
// While the source's size is asked (a step that writes nothing, made slow),
// once the source is linked in: the next step finds the folder replaced.
// While the trim runs (made slow before it writes its file): the tool
// started in the folder itself, and names its file there by its bare name,
// so it writes where the folder went, not through the link; the step after
// finds the folder replaced. Then the race run after run, the swap
// wherever it lands. Every run ends whole or stops with its line; no file
// the link leads to is touched and none is made there; the run's own files
// are gone from where the folder went.
TEST_F(CliFaultsPosixTest, ARunsFolderReplacedByALinkStopsTheRunAndTouchesNothingThere) {
  WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png", "the source"));
  WriteFile(elsewhere_.path() / "keep.txt", "someone else's file");
  const std::string line_start = "Hiba: A futás munkamappáját ('" + work_.str() + "/";
  const std::string line_end =
      "') munka közben kicserélték: a futás leállt, és a munkamappán kívül egyetlen fájlhoz sem nyúlt!\n";
  const std::string not_made_line =
      "Hiba: Nem sikerült létrehozni a munkamappát a(z) '" + work_.str() + "' mappában: mkdtemp ";
  const std::filesystem::path moved = work_.path() / "moved";
  const std::filesystem::path runs_log = logs_.path() / "runs.log";
  const auto source_linked = [](const std::filesystem::path& run_folder) {
    return std::filesystem::is_symlink(run_folder / "work-source.png");
  };
  // The fake records its run before it waits.
  const auto trim_running = [&](const std::filesystem::path&) {
    return ReadFile(runs_log).find("-trim") != std::string::npos;
  };
  enum class Swap { kBetweenSteps, kDuringAWrite, kAnywhere };
  for (int round = 0; round < 16; ++round) {
    const Swap swap = round < 4 ? Swap::kBetweenSteps : round < 8 ? Swap::kDuringAWrite : Swap::kAnywhere;
    std::filesystem::remove(runs_log);
    std::unique_ptr<ScopedEnv> slow_env;
    if (swap == Swap::kBetweenSteps) slow_env = std::make_unique<ScopedEnv>("FAKE_MAGICK_SLOW_ON", "-ping=300");
    if (swap == Swap::kDuringAWrite) slow_env = std::make_unique<ScopedEnv>("FAKE_MAGICK_SLOW_ON", "-trim=300");
    OrvikRun run;
    std::string swapped;
    {
      FolderSwapper::Ready ready = swap == Swap::kBetweenSteps   ? FolderSwapper::Ready(source_linked)
                                   : swap == Swap::kDuringAWrite ? FolderSwapper::Ready(trim_running)
                                                                 : nullptr;
      FolderSwapper swapper(work_.path(), elsewhere_.path(), moved, ready);
      run = RunOrvik({"logo.png"}, work_.str());
      swapped = swapper.Swapped();
    }
    EXPECT_EQ(ListFolder(elsewhere_.path()), std::vector<std::string>{"keep.txt"}) << round;
    EXPECT_EQ(ReadFile(elsewhere_.path() / "keep.txt"), "someone else's file") << round;
    EXPECT_EQ(ReadFile(work_.path() / "logo.png"), testing_support::FakeSourceFor("logo.png", "the source")) << round;
    if (swap != Swap::kAnywhere) {
      ASSERT_FALSE(swapped.empty()) << round;
      EXPECT_TRUE(ListFolder(moved).empty()) << round << ": the tool's file, where the folder went, is removed";
    }
    if (!swapped.empty()) {
      EXPECT_TRUE(std::filesystem::is_symlink(work_.path() / swapped)) << "the link is not the run's to remove";
      std::filesystem::remove(work_.path() / swapped);
      std::filesystem::remove_all(moved);
    }
    if (swap != Swap::kAnywhere || run.status != 0) {
      EXPECT_EQ(run.status, 1) << round << "\n" << run.out;
      // Swapped in the instant between the folder's making and its opening,
      // the folder is not taken for the run's, and the run never starts.
      const bool not_made = swap == Swap::kAnywhere && run.out.starts_with(not_made_line);
      EXPECT_TRUE(not_made || run.out.ends_with(line_start + swapped + line_end)) << round << "\n" << run.out;
      EXPECT_EQ(run.out.find("Hiba"), run.out.rfind("Hiba")) << "one line says it\n" << run.out;
    }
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
