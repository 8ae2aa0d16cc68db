// The program that the settings name, as the start-up check and as every
// image step of a conversion start it: a child process found by the
// platform's own search (a path without ".exe" completed on Windows), so
// these runs start the fake magick program, not an in-memory stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "fake_images.h"
#include "gui/convert_button.h"
#include "messages/log_voice.h"
#include "test_support.h"
#include "tools/imagemagick_check.h"

namespace gui {
namespace {

using testing_support::ReadFakeMagickLog;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// The fake magick's path as a user may type it on Windows: without ".exe".
std::string FakeMagickWithoutExtension() {
  std::string path = ORVIK_FAKE_MAGICK;
  const std::string exe = ".exe";
  if (path.size() > exe.size() && path.compare(path.size() - exe.size(), exe.size(), exe) == 0) {
    path.resize(path.size() - exe.size());
  }
  return path;
}

class ConfiguredProgramTest : public ::testing::Test {
 protected:
  ConfiguredProgramTest() : log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {}
  ~ConfiguredProgramTest() override { config::SetMagickPath(""); }

  TempDir work_;
  TempDir logs_;
  ScopedEnv log_env_;
};

TEST_F(ConfiguredProgramTest, PathWithoutExtensionServesTheCheckAndEveryImageStep) {
  config::SetMagickPath(FakeMagickWithoutExtension());
  ASSERT_TRUE(tools::window::CheckImageMagick());

  testing_support::WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  std::vector<std::string> made;
  const std::optional<pipeline::Stop> stop =
      Convert({.source_text = work_.str("logo.png")}, converter::ChildProcesses(), nullptr, &made);
  EXPECT_FALSE(stop) << messages::LogStopMessage(*stop);
  EXPECT_EQ(made.size(), 10u);
  // The probe, white, trim, the page check and the ten outputs (in six
  // runs: the small wizard pictures of a step share one), besides the
  // version queries.
  size_t image_steps = 0;
  for (const std::vector<std::string>& run : ReadFakeMagickLog(logs_.path() / "runs.log")) {
    if (run != std::vector<std::string>{"-version"}) ++image_steps;
  }
  EXPECT_EQ(image_steps, 4u + 6);
}

TEST_F(ConfiguredProgramTest, PathThatNamesNoProgramFailsTheCheckAndTheConversion) {
  const std::string missing = work_.str("no-such-magick");
  config::SetMagickPath(missing);
  EXPECT_FALSE(tools::window::CheckImageMagick());

  testing_support::WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  std::vector<std::string> made;
  const std::optional<pipeline::Stop> stop =
      Convert({.source_text = work_.str("logo.png")}, converter::ChildProcesses(), nullptr, &made);
  EXPECT_TRUE(stop);
  EXPECT_TRUE(made.empty());
  EXPECT_FALSE(std::filesystem::exists(logs_.path() / "runs.log"));
}

}  // namespace
}  // namespace gui
