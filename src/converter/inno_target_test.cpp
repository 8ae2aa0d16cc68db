#include "converter/inno_target.h"

#include <gtest/gtest.h>

#include <vector>

namespace converter {
namespace {

TEST(InnoTargetTest, VersionsAreReadAsTyped) {
  struct Case {
    const char* text;
    std::optional<InnoSetupVersion> version;
  };
  const Case cases[] = {
      {"6", InnoSetupVersion{6, 0}},
      {"6.4", InnoSetupVersion{6, 4}},
      {"6.4.1", InnoSetupVersion{6, 4, 1}},
      {"6.5", InnoSetupVersion{6, 5}},
      {"6.5.1", InnoSetupVersion{6, 5, 1}},
      {"6.5.2", InnoSetupVersion{6, 5, 2}},
      {"6.6", InnoSetupVersion{6, 6}},
      {"7", InnoSetupVersion{7, 0}},
      {"9.0", InnoSetupVersion{9, 0}},
      {"7.1", InnoSetupVersion{7, 1}},
      {"6.10", InnoSetupVersion{6, 10}},
      {"5.5", InnoSetupVersion{5, 5}},
      {"", std::nullopt},
      {"v6.4", std::nullopt},
      {"6.", std::nullopt},
      {".6", std::nullopt},
      {"6..4", std::nullopt},
      {"6.4.1.2", std::nullopt},
      {"6,4", std::nullopt},
      {" 6.4", std::nullopt},
      {"6.4 ", std::nullopt},
      {"-6", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInnoSetupVersion(c.text), c.version) << c.text;
}

// 6.0 is the oldest target; PNG from 6.5.2 on, the larger areas and the dark
// pictures from 6.6 on, the background from 6.7 on, in every later version
// too; one after 6.7 gets 6.7's areas, and is told apart.
TEST(InnoTargetTest, WhatEachVersionReads) {
  struct Case {
    InnoSetupVersion version;
    bool known;
    BitmapFormat format;
    bool dark;
    bool back;
    bool newer;
    int64_t wizard_at_100;
    const char* text;
  };
  using enum BitmapFormat;
  const Case cases[] = {
      {{5, 6}, false, kBmp, false, false, false, 164, "5.6"},
      {{6, 0}, true, kBmp, false, false, false, 164, "6.0"},
      {{6, 4}, true, kBmp, false, false, false, 164, "6.4"},
      {{6, 5}, true, kBmp, false, false, false, 164, "6.5"},
      {{6, 5, 1}, true, kBmp, false, false, false, 164, "6.5.1"},
      {{6, 5, 2}, true, kPng, false, false, false, 164, "6.5.2"},
      {{6, 6}, true, kPng, true, false, false, 202, "6.6"},
      {{6, 7}, true, kPng, true, true, false, 202, "6.7"},
      {{6, 7, 3}, true, kPng, true, true, false, 202, "6.7.3"},
      {{6, 8}, true, kPng, true, true, true, 202, "6.8"},
      {{7, 0}, true, kPng, true, true, true, 202, "7.0"},
      {{7, 1}, true, kPng, true, true, true, 202, "7.1"},
      {{9, 0}, true, kPng, true, true, true, 202, "9.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InnoSetupVersionText(c.version), c.text);
    EXPECT_EQ(IsKnownInnoTarget(c.version), c.known) << c.text;
    EXPECT_EQ(TargetBitmapFormat(c.version), c.format) << c.text;
    EXPECT_EQ(TargetReadsDarkImages(c.version), c.dark) << c.text;
    EXPECT_EQ(TargetReadsBackImages(c.version), c.back) << c.text;
    EXPECT_EQ(IsNewerThanKnown(c.version), c.newer) << c.text;
    EXPECT_EQ(WizardImageAreas(c.version).front().Width, c.wizard_at_100) << c.text;
  }
  EXPECT_EQ(WizardBackImageAreas({9, 0}), WizardBackImageAreas({6, 7}));
}

// The areas Inno Setup's help lists for each scaling, before 6.6 and from
// 6.6 on, at Setup's default style and size.
TEST(InnoTargetTest, AreasAreTheHelpsTables) {
  using Row = std::vector<int64_t>;  // scaling, wizard w, wizard h, small 6.0-6.5; then 6.6: wizard w, h, small
  const std::vector<Row> table = {
      {100, 164, 314, 58, 202, 386, 58},    {125, 202, 386, 71, 269, 515, 77},   {150, 240, 459, 85, 336, 643, 97},
      {175, 290, 556, 103, 403, 772, 116},  {200, 315, 604, 112, 430, 824, 124}, {225, 366, 700, 129, 498, 953, 143},
      {250, 416, 797, 147, 534, 1022, 159},
  };
  ASSERT_EQ(WizardImageAreas({6, 4}).size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const Row& row = table[i];
    const auto expect = [&](const ScaledArea& area, int64_t width, int64_t height) {
      EXPECT_EQ(area.Scaling, row[0]);
      EXPECT_EQ(area.Width, width) << row[0];
      EXPECT_EQ(area.Height, height) << row[0];
    };
    expect(WizardImageAreas({6, 4})[i], row[1], row[2]);
    expect(WizardSmallImageAreas({6, 4})[i], row[3], row[3]);
    expect(WizardImageAreas({6, 6})[i], row[4], row[5]);
    expect(WizardSmallImageAreas({6, 6})[i], row[6], row[6]);
    // The modern style does not grow the small image.
    expect(WizardSmallImageAreas({6, 4}, {.style = WizardStyle::kModern})[i], row[3], row[3]);
  }
  // Setup picks the file for the area before the percent grows it (6.0 to
  // 6.5), for the area it fills from 6.6 on.
  EXPECT_EQ(WizardImagePickAreas({6, 4}, {.style = WizardStyle::kModern}), WizardImageAreas({6, 4}));
  EXPECT_EQ(WizardImagePickAreas({6, 6}, {.height_percent = 150}), WizardImageAreas({6, 6}, {.height_percent = 150}));
  // The modern style of 6.0 to 6.5 is at 120 %: at 100 % 6.6's first row.
  EXPECT_EQ(WizardImageAreas({6, 4}, {.style = WizardStyle::kModern}).front(), (ScaledArea{100, 202, 386}));
  EXPECT_EQ(ScalingDpi(100), 96);
  EXPECT_EQ(ScalingDpi(175), 168);
  EXPECT_EQ(ScalingDpi(250), 240);
}

TEST(InnoTargetTest, StyleAndSizeAsTyped) {
  EXPECT_EQ(ParseWizardStyle("classic"), WizardStyle::kClassic);
  EXPECT_EQ(ParseWizardStyle("modern"), WizardStyle::kModern);
  for (const char* text : {"", "Modern", "modern dynamic", "dark", " modern"}) {
    EXPECT_EQ(ParseWizardStyle(text), std::nullopt) << text;
  }
  struct Case {
    const char* text;
    int64_t across, down;  // 0: refused
  };
  const Case cases[] = {
      {"100", 100, 100}, {"150", 150, 150}, {"120,150", 120, 150}, {"150,100", 150, 100}, {"99", 0, 0},
      {"151", 0, 0},     {"120,", 0, 0},    {",120", 0, 0},        {"120,130,140", 0, 0}, {"0120", 0, 0},
      {"12a", 0, 0},     {"", 0, 0},        {"-120", 0, 0},        {"120 ,130", 0, 0},    {"1e2", 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<WizardLayout> size = ParseWizardSize(c.text);
    if (c.across == 0) {
      EXPECT_EQ(size, std::nullopt) << c.text;
      continue;
    }
    ASSERT_TRUE(size.has_value()) << c.text;
    EXPECT_EQ(size->width_percent, c.across) << c.text;
    EXPECT_EQ(size->height_percent, c.down) << c.text;
  }
}

TEST(InnoTargetTest, SizeDefaultsAndText) {
  EXPECT_EQ(DefaultWizardSizePercent({6, 4}, WizardStyle::kClassic), 100);
  EXPECT_EQ(DefaultWizardSizePercent({6, 4}, WizardStyle::kModern), 120);
  EXPECT_EQ(DefaultWizardSizePercent({6, 6}, WizardStyle::kClassic), 120);
  EXPECT_EQ(LayoutDirectivesText({6, 4}, {.style = WizardStyle::kModern}), "WizardStyle=modern, WizardSizePercent=120");
  EXPECT_EQ(LayoutDirectivesText({6, 6}, {.height_percent = 150}), "WizardStyle=classic, WizardSizePercent=120,150");
  EXPECT_FALSE(IsLayoutGiven({}));
  EXPECT_TRUE(IsLayoutGiven({.style = WizardStyle::kModern}));
  EXPECT_EQ(WizardSizeText(SettledLayout({6, 4}, {})), "100");
  EXPECT_EQ(WizardSizeText(SettledLayout({6, 6}, {})), "120");
  EXPECT_EQ(WizardSizeText(SettledLayout({6, 4}, {.width_percent = 150, .height_percent = 120})), "150,120");
}

std::vector<PictureSize> Sizes(std::span<const ScaledArea> areas) {
  std::vector<PictureSize> sizes;
  for (const ScaledArea& area : areas) sizes.push_back({area.Width, area.Height});
  return sizes;
}

// With a target's seven files listed, Setup takes at each scaling the one of
// exactly that area, in either version.
TEST(InnoTargetTest, SetupPicksTheTargetsFileOfEachScaling) {
  for (const InnoSetupVersion version : {InnoSetupVersion{6, 4}, InnoSetupVersion{6, 6}}) {
    for (const auto& areas : {WizardImageAreas(version), WizardSmallImageAreas(version)}) {
      const std::vector<PictureSize> files = Sizes(areas);
      for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(PickSetupImage(files, areas[i].Width, areas[i].Height), i)
            << InnoSetupVersionText(version) << " " << areas[i].Scaling;
        EXPECT_EQ(AreaForDpi(areas, ScalingDpi(areas[i].Scaling)).Scaling, areas[i].Scaling);
      }
    }
  }
  EXPECT_EQ(PickSetupImage({}, 164, 314), std::nullopt);
}

// The four-size set: what the real Setup 6.4.1 showed under Wine with
// colour-coded files of our four sizes, from the area it filled (Wine's
// font makes every area about 8 % smaller than the help's table). At 192
// DPI the area seen, 290x554, lies within 0.4 % of the midpoint between
// 246x471 and 328x628: there the help's own area at 200 %, 315x604, is what
// Setup compares with, and it gives the file Setup showed.
TEST(InnoTargetTest, SetupsChoiceAmongTheFourSizeSet) {
  const std::vector<PictureSize> wizard = {{164, 314}, {205, 392}, {246, 471}, {328, 628}};
  const std::vector<PictureSize> small = {{55, 55}, {68, 68}, {80, 80}, {110, 110}};
  struct Case {
    int64_t area_width, area_height;
    size_t wizard_file;
    int64_t small_area;
    size_t small_file;
  };
  const Case cases[] = {
      {151, 289, 0, 54, 0},  {189, 361, 1, 67, 1},  {215, 409, 1, 76, 2},  {265, 506, 2, 94, 2},
      {315, 604, 3, 103, 3}, {341, 650, 3, 120, 3}, {379, 722, 3, 147, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickSetupImage(wizard, c.area_width, c.area_height), c.wizard_file) << c.area_width;
    EXPECT_EQ(PickSetupImage(small, c.small_area, c.small_area), c.small_file) << c.small_area;
  }
  // Of two files as near, the first listed.
  EXPECT_EQ(PickSetupImage(std::vector<PictureSize>{{10, 10}, {30, 10}, {10, 30}}, 20, 10), 0u);
}

TEST(InnoTargetTest, ScreenDpiBetweenScalingsTakesTheNearest) {
  const auto areas = WizardImageAreas({6, 6});
  EXPECT_EQ(AreaForDpi(areas, 72).Scaling, 100);
  EXPECT_EQ(AreaForDpi(areas, 108).Scaling, 100);  // as near to 96 as to 120: the lower
  EXPECT_EQ(AreaForDpi(areas, 110).Scaling, 125);
  EXPECT_EQ(AreaForDpi(areas, 288).Scaling, 250);
}

}  // namespace
}  // namespace converter
