#include "config/config.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "test_support.h"

namespace config {
namespace {

TEST(ProcessSettings, SettingsFileSitsBesideTheExecutable) {
  std::string executable;
  const platform::Status found = platform::ExecutablePath(&executable);
  ASSERT_TRUE(found.ok()) << found.message();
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

// The process's own settings file, beside this test program.
TEST_F(ConfiguredPath, SaveThenInitRoundTrip) {
  const std::filesystem::path file = testing_support::FromUtf8(SettingsPath());
  if (std::filesystem::exists(file)) GTEST_SKIP() << SettingsPath() << " exists already; it is left alone";
  SetMagickPath("C:\\IM\\magick.exe");
  const platform::Status saved = Save();
  ASSERT_TRUE(saved.ok()) << saved.message();
  // Pins the exact file text: two-space indent, backslashes doubled by JSON, no newline at the
  // end.
  EXPECT_EQ(testing_support::ReadFile(file), "{\n  \"magick_path\": \"C:\\\\IM\\\\magick.exe\"\n}");
  // A different value in memory proves that Init's result comes from the file.
  SetMagickPath("other");
  Init();
  EXPECT_EQ(GetMagickPath(), "C:\\IM\\magick.exe");
  std::filesystem::remove(file);
  // Without a file the start-up step changes nothing and reports nothing.
  Init();
  EXPECT_EQ(GetMagickPath(), "C:\\IM\\magick.exe");
  // Unlike Init, Load reports the missing file.
  EXPECT_FALSE(Load().ok());
}

}  // namespace
}  // namespace config
