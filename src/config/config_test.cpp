#include "config/config.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace config {
namespace {

TEST(Config, SettingsFileSitsBesideTheExecutable) {
  std::string executable, err;
  ASSERT_TRUE(platform::ExecutablePath(&executable, &err)) << err;
  EXPECT_EQ(SettingsPath(), platform::paths::Join(platform::paths::Dir(executable), "orvik.json"));
}

// The process-wide path as the settings dialog and the conversion use it.
class ConfiguredPath : public testing::Test {
 protected:
  void SetUp() override { saved_ = GetMagickPath(); }
  void TearDown() override { SetMagickPath(saved_); }

 private:
  std::string saved_;
};

TEST_F(ConfiguredPath, IsKeptUnchanged) {
  for (const std::string path : {"  ", " C:\\IM\\magick.exe ", "magick", "Magick", ""}) {
    SetMagickPath(path);
    EXPECT_EQ(GetMagickPath(), path);
  }
}

TEST_F(ConfiguredPath, IsWhatFindMagickAnswersWithoutAnyCheck) {
  for (const std::string path : {"C:\\does\\not\\exist\\magick.exe", "   ", "magick"}) {
    SetMagickPath(path);
    EXPECT_EQ(FindMagick(), path);
  }
}

}  // namespace
}  // namespace config
