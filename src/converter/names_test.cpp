/*
 * Pins down how source paths are split and which file names come out of them. The path tests run
 * tables through Extension() and BaseName(), with the drive cases kept apart because their result
 * depends on the platform. The later tests feed base names into the name builders and
 * PlanOutputs(), comparing whole lists, so a changed order fails as surely as a changed name.
 */
#include "converter/names.h"

#include <gtest/gtest.h>

#include "converter/output_paths.h"
#include "platform/paths.h"

namespace converter {
namespace {

TEST(NamesTest, ExtensionAndBaseName) {
  struct Case {
    std::string source, extension, base;
  };
  // These rows hold on every platform: backslashes separate everywhere, and in "C:sub\logo.svg"
  // the separator removes the drive whether or not drives exist.
  const Case cases[] = {
      {"logo.png", ".png", "logo"},
      {"Logo.PNG", ".PNG", "Logo"},
      {"logo.tar.png", ".png", "logo.tar"},
      {"C:\\a.b\\logo", "", "logo"},
      {"a.b/logo", "", "logo"},
      {"logo", "", "logo"},
      {"dir/.hidden", ".hidden", ""},
      {"my logo.svg", ".svg", "my logo"},
      {"árvíztűrő.ico", ".ico", "árvíztűrő"},
      {"C:\\logo.svg", ".svg", "logo"},
      {"C:sub\\logo.svg", ".svg", "logo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extension(c.source), c.extension) << c.source;
    EXPECT_EQ(BaseName(c.source), c.base) << c.source;
  }
}

// A drive-relative source: the drive is no part of the file name where
// drives exist; elsewhere "C:" is part of the name.
TEST(NamesTest, DrivesOnlyWhereThereAreDrives) {
  // Asked of the platform code at run time, so one table serves both kinds of build.
  const bool drives = !platform::paths::VolumeName("C:logo.svg").empty();
  struct Case {
    const char* source;
    const char* base_with_drives;
    const char* base_without;
  };
  const Case cases[] = {
      {"C:logo.svg", "logo", "C:logo"},
      {"c:Logo.PNG", "Logo", "c:Logo"},
      {"C:logo", "logo", "C:logo"},
      {"a:b.png", "b", "a:b"},
  };
  for (const Case& c : cases) EXPECT_EQ(BaseName(c.source), drives ? c.base_with_drives : c.base_without) << c.source;
}

TEST(NamesTest, DriveRelativeSourceGivesOutputsBesideIt) {
  // The source's folder is the drive's current folder, "C:."; the outputs
  // land there under the plain base name (Windows rules, on every build).
  const std::string source = "C:logo.svg";
  // Without drives BaseName() would give "C:logo" and the names below could not match.
  if (platform::paths::VolumeName(source).empty()) GTEST_SKIP() << "no drives on this platform";
  const std::string folder = platform::paths::DirWindows(source);
  // No backslash may follow the drive: "C:\logo.ico" would be in the drive's root, not in its
  // current folder.
  EXPECT_EQ(platform::paths::JoinWindows(folder, AppIconName(BaseName(source))), "C:logo.ico");
  EXPECT_EQ(platform::paths::JoinWindows(folder, ScaledImageName(BaseName(source), 96, BitmapFormat::kPng)),
            "C:logo-96.png");
}

TEST(NamesTest, TheProcessedFileIsAlwaysPng) {
  // The source's extension, its letter case or its absence must leave no trace in the result.
  for (const char* source : {"logo.svg", "logo.ICO", "logo.png", "logo.jpg", "logo"}) {
    EXPECT_EQ(ProcessedName(BaseName(source)), "logo-processed.png") << source;
  }
}

TEST(NamesTest, OutputsOfTheCatalogueInTheOrderMade) {
  // Icons come first, then the wizard images by rising DPI, then the small images by rising edge
  // length.
  const std::vector<std::string> want = {"logo.ico",     "favicon.ico", "logo-96.png", "logo-120.png", "logo-144.png",
                                         "logo-192.png", "logo-55.png", "logo-68.png", "logo-80.png",  "logo-110.png"};
  // An empty folder gives bare names, and default options switch on both icons and both bitmap
  // sets.
  EXPECT_EQ(PlanOutputs("", "logo", {}).Paths(), want);
  EXPECT_EQ(PlanOutputs("out", "logo",
                        {.app_icon = false, .favicon = true, .wizard_images = false, .wizard_small_images = false})
                .Paths(),
            std::vector<std::string>{platform::paths::Join("out", "favicon.ico")});
  // Only the fourth flag is set, so the small images are left and the smallest, 55, leads.
  EXPECT_EQ(PlanOutputs("out", "logo", {false, false, false, true}).Paths().front(),
            platform::paths::Join("out", "logo-55.png"));
  // As BMP, the eight bitmaps change their extension and nothing else: the
  // icons stay ICO.
  const std::vector<std::string> as_bmp = {"logo.ico",     "favicon.ico",  "logo-96.bmp", "logo-120.bmp",
                                           "logo-144.bmp", "logo-192.bmp", "logo-55.bmp", "logo-68.bmp",
                                           "logo-80.bmp",  "logo-110.bmp"};
  EXPECT_EQ(PlanOutputs("", "logo", {.bitmap_format = BitmapFormat::kBmp}).Paths(), as_bmp);
  // An upper-case base passes through unchanged; only the suffix is lower case.
  EXPECT_EQ(ExtractionName("LOGO"), "LOGO-ico-temp.png");
  EXPECT_EQ(TransparentName("logo"), "logo-transparent.png");
  EXPECT_EQ(ProcessedName("logo"), "logo-processed.png");
}

}  // namespace
}  // namespace converter
