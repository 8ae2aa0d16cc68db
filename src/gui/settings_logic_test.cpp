/*
 * Checks the two path decisions of the settings dialog with tables of cases, without a window or a
 * real search. Blanks matter throughout: only an exactly empty string triggers the search or the
 * "magick" fallback.
 */
#include "gui/settings_logic.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(SettingsLogicTest, InitialPathPrefersTheConfiguredOne) {
  int searches = 0;
  // Captures the counter by reference, so calls are still counted when the lambda is copied into
  // the std::function parameter.
  auto find = [&] {
    ++searches;
    return std::string("C:\\IM\\magick.exe");
  };
  const struct {
    const char* configured;
    const char* expected;
    int searches;
  } cases[] = {
      {"D:\\nincs\\magick.exe", "D:\\nincs\\magick.exe", 0},  // kept even when missing
      {"  C:\\IM\\magick.exe ", "  C:\\IM\\magick.exe ", 0},  // blanks count as configured
      {" ", " ", 0},
      {"magick", "magick", 0},
      {"", "C:\\IM\\magick.exe", 1},
  };
  for (const auto& c : cases) {
    // Reset for each case, so that the count checked below belongs to this call alone.
    searches = 0;
    EXPECT_EQ(InitialMagickPath(c.configured, find), c.expected) << '"' << c.configured << '"';
    EXPECT_EQ(searches, c.searches) << '"' << c.configured << '"';
  }
  // A search that finds nothing leaves the path empty; no "magick" is put in here.
  EXPECT_EQ(InitialMagickPath("", [] { return std::string(); }), "");
}

TEST(SettingsLogicTest, PathToTest) {
  const struct {
    const char* field;
    const char* tested;
  } cases[] = {
      {"", "magick"},
      {" ", " "},
      {"  C:\\IM\\magick.exe  ", "  C:\\IM\\magick.exe  "},
      {"magick", "magick"},
      {"Magick", "Magick"},
      {"C:\\Program Files\\ImageMagick\\magick.exe", "C:\\Program Files\\ImageMagick\\magick.exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(MagickPathToTest(c.field), c.tested) << '"' << c.field << '"';
}

}  // namespace
}  // namespace gui
