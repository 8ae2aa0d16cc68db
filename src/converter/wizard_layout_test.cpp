#include "converter/wizard_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace converter {
namespace {

constexpr WizardLayout kModern{.style = WizardStyle::kModern};
constexpr WizardLayout kPercent150{.width_percent = 150, .height_percent = 150};

struct Area {
  int64_t width, height;
  friend bool operator==(const Area&, const Area&) = default;
};

std::ostream& operator<<(std::ostream& out, const Area& area) { return out << area.width << "x" << area.height; }

Area ImageOn(InnoSetupVersion version, const WizardLayout& layout, const ScreenScaling& screen) {
  const WizardAreas areas = LayOutWizard(version, layout, screen);
  return {areas.image_width, areas.image_height};
}

// Inno Setup's help, row by row (100 % to 250 %): the wizard image and the
// small image of 6.0 to 6.5 and of 6.6, and 6.7's background, from
// Windows' base units at Setup's default style and size.
TEST(WizardLayoutTest, WindowsBaseUnitsGiveTheHelpsTables) {
  struct Row {
    Area image_60;
    int64_t small_60;
    Area image_66;
    int64_t small_66;
    Area back_67;
  };
  const Row rows[] = {
      {{164, 314}, 58, {202, 386}, 58, {596, 432}},      {{202, 386}, 71, {269, 515}, 77, {796, 576}},
      {{240, 459}, 85, {336, 643}, 97, {994, 720}},      {{290, 556}, 103, {403, 772}, 116, {1193, 864}},
      {{315, 604}, 112, {430, 824}, 124, {1272, 922}},   {{366, 700}, 129, {498, 953}, 143, {1471, 1066}},
      {{416, 797}, 147, {534, 1022}, 159, {1630, 1148}},
  };
  ASSERT_EQ(std::size(rows), windowsScreenScalings.size());
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ScreenScaling& screen = windowsScreenScalings[i];
    const Row& row = rows[i];
    for (const InnoSetupVersion version :
         {InnoSetupVersion{6, 0}, InnoSetupVersion{6, 4, 1}, InnoSetupVersion{6, 5, 2}}) {
      const WizardAreas areas = LayOutWizard(version, {}, screen);
      EXPECT_EQ((Area{areas.image_width, areas.image_height}), row.image_60) << screen.scaling;
      EXPECT_EQ(areas.shown_image_height, row.image_60.height) << screen.scaling;
      EXPECT_EQ(areas.small_image, row.small_60) << screen.scaling;
    }
    for (const InnoSetupVersion version : {InnoSetupVersion{6, 6}, InnoSetupVersion{6, 7}}) {
      for (const WizardLayout& layout : {WizardLayout{}, kModern}) {
        const WizardAreas areas = LayOutWizard(version, layout, screen);
        EXPECT_EQ((Area{areas.image_width, areas.image_height}), row.image_66) << screen.scaling;
        EXPECT_EQ(areas.small_image, row.small_66) << screen.scaling;
        EXPECT_EQ((Area{areas.client_width, areas.client_height}), row.back_67) << screen.scaling;
      }
    }
  }
}

// What the real Setup 6.4.1 showed under Wine with colour-coded files, the
// same script without a style, with WizardStyle=modern and with
// WizardSizePercent=150 (96 DPI), and the small image in both styles.
TEST(WizardLayoutTest, WinesBaseUnitsGiveWhatSetupShowedThere) {
  struct Row {
    int64_t scaling;
    Area classic;
    Area modern;  // 0x0: not measured
    int64_t small;
  };
  const Row rows[] = {
      {100, {151, 289}, {186, 355}, 54}, {125, {189, 361}, {232, 444}, 67},  {150, {215, 409}, {264, 503}, 76},
      {175, {265, 506}, {325, 622}, 94}, {200, {290, 554}, {357, 681}, 103}, {225, {341, 650}, {0, 0}, 120},
      {250, {379, 722}, {0, 0}, 0},
  };
  ASSERT_EQ(std::size(rows), wineScreenScalings.size());
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ScreenScaling& screen = wineScreenScalings[i];
    const Row& row = rows[i];
    ASSERT_EQ(screen.scaling, row.scaling);
    const InnoSetupVersion version{6, 4, 1};
    const WizardAreas classic = LayOutWizard(version, {}, screen);
    EXPECT_EQ((Area{classic.image_width, classic.shown_image_height}), row.classic) << row.scaling;
    if (row.modern.width != 0) {
      const WizardAreas modern = LayOutWizard(version, kModern, screen);
      EXPECT_EQ((Area{modern.image_width, modern.shown_image_height}), row.modern) << row.scaling;
      EXPECT_EQ(modern.small_image, classic.small_image) << row.scaling;
    }
    if (row.small != 0) {
      EXPECT_EQ(classic.small_image, row.small) << row.scaling;
    }
  }
  const WizardAreas large = LayOutWizard({6, 4, 1}, kPercent150, wineScreenScalings[0]);
  EXPECT_EQ((Area{large.image_width, large.shown_image_height}), (Area{238, 455}));
  // At 240 DPI the screen holds the window: 1055 high, not 1138.
  EXPECT_EQ(LayOutWizard({6, 4, 1}, kPercent150, wineScreenScalings[6]).shown_image_height, 1055);
  // Setup picks its file for the area it laid out, before Wine's window
  // lowers it: at 192 DPI 290x556, nearer 328x628 than 246x471 (290x554,
  // the area shown, would be nearer the other).
  EXPECT_EQ(ImageOn({6, 4, 1}, {}, wineScreenScalings[4]), (Area{290, 556}));
  const WizardAreas classic_192 = LayOutWizard({6, 4, 1}, {}, wineScreenScalings[4]);
  EXPECT_EQ((Area{classic_192.pick_width, classic_192.pick_height}), (Area{290, 556}));
  // And before the window grows by the percent: with the modern style at
  // 120 DPI it took the 202x386 file for 189x362, and showed it at 232x444.
  const WizardAreas modern_120 = LayOutWizard({6, 4, 1}, kModern, wineScreenScalings[1]);
  EXPECT_EQ((Area{modern_120.pick_width, modern_120.pick_height}), (Area{189, 362}));
  EXPECT_EQ((Area{modern_120.image_width, modern_120.shown_image_height}), (Area{232, 444}));
  // 6.6 and later pick for the area they fill.
  const WizardAreas later = LayOutWizard({6, 6}, kPercent150, windowsScreenScalings[0]);
  EXPECT_EQ((Area{later.pick_width, later.pick_height}), (Area{later.image_width, later.image_height}));
}

// The modern style of 6.0 to 6.5 is WizardSizePercent=120: the window
// grows, the band of buttons under the image does not, the image keeps
// 164:314. 6.6 and later are at 120 in either style.
TEST(WizardLayoutTest, StyleAndSizeOnWindows) {
  struct Case {
    InnoSetupVersion version;
    WizardLayout layout;
    int64_t scaling_index;
    Area image;
    Area client;
  };
  const Case cases[] = {
      {{6, 4}, kModern, 0, {202, 386}, {596, 432}},
      {{6, 4}, {.width_percent = 120, .height_percent = 120}, 0, {202, 386}, {596, 432}},
      {{6, 4}, kModern, 2, {295, 564}, {0, 0}},  // 459 + (MulDiv(526, 120, 100) - 526) = 459 + 105
      {{6, 4}, kPercent150, 0, {258, 494}, {746, 540}},
      {{6, 6}, kPercent150, 0, {258, 494}, {746, 540}},
      {{6, 6}, {.width_percent = 150, .height_percent = 100}, 0, {164, 314}, {746, 360}},
      {{6, 6}, {.width_percent = 100, .height_percent = 150}, 1, {0, 0}, {663, 720}},
      // At 250 % the help's screen holds the client area to 1148 high.
      {{6, 6}, kPercent150, 6, {534, 1022}, {2037, 1148}},
  };
  for (const Case& c : cases) {
    const WizardAreas areas = LayOutWizard(c.version, c.layout, windowsScreenScalings[c.scaling_index]);
    const std::string name = InnoSetupVersionText(c.version) + " " + std::to_string(c.layout.height_percent) + " " +
                             std::to_string(windowsScreenScalings[c.scaling_index].scaling);
    if (c.image.width != 0) {
      EXPECT_EQ((Area{areas.image_width, areas.image_height}), c.image) << name;
    }
    if (c.client.width != 0) {
      EXPECT_EQ((Area{areas.client_width, areas.client_height}), c.client) << name;
    }
    EXPECT_EQ(areas.small_image, LayOutWizard(c.version, {}, windowsScreenScalings[c.scaling_index]).small_image)
        << name;
  }
}

TEST(WizardLayoutTest, MulDivRoundsHalvesAway) {
  EXPECT_EQ(MulDiv(331, 150, 100), 497);
  EXPECT_EQ(MulDiv(314, 16, 13), 386);
  EXPECT_EQ(MulDiv(3, 1, 2), 2);
  EXPECT_EQ(MulDiv(1, 1, 3), 0);
}

}  // namespace
}  // namespace converter
