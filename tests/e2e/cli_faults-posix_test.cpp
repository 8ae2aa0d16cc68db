// The console program against links and special files (POSIX): a link
// planted in the output folder is replaced, never written through; a pipe
// or a device as the source is refused before anything reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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

}  // namespace
}  // namespace e2e
