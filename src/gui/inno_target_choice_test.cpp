#include "gui/inno_target_choice.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

using converter::BitmapFormat;
using converter::InnoSetupVersion;

TEST(InnoTargetChoiceTest, TheItemsAndWhatEachMeans) {
  const struct {
    int index;
    std::optional<InnoSetupVersion> target;
    bool bmp_box, dark_source, back_source;
    std::optional<BitmapFormat> format;  // the format a target decides
  } cases[] = {
      {0, std::nullopt, true, false, false, std::nullopt},
      {1, InnoSetupVersion{6, 4}, false, false, false, BitmapFormat::kBmp},
      {2, InnoSetupVersion{6, 5, 2}, false, false, false, BitmapFormat::kPng},
      {3, InnoSetupVersion{6, 6}, false, true, false, BitmapFormat::kPng},
      {4, InnoSetupVersion{6, 7}, false, true, true, BitmapFormat::kPng},
      {-1, std::nullopt, true, false, false, std::nullopt},  // nothing chosen: as the first item
      {5, std::nullopt, true, false, false, std::nullopt},   // past the list
  };
  for (const auto& c : cases) {
    const std::optional<InnoSetupVersion> target = InnoTargetAt(c.index);
    EXPECT_EQ(target, c.target) << c.index;
    EXPECT_EQ(BmpBoxApplies(target), c.bmp_box) << c.index;
    EXPECT_EQ(DarkSourceApplies(target), c.dark_source) << c.index;
    EXPECT_EQ(BackSourceApplies(target), c.back_source) << c.index;
    if (target) {
      EXPECT_TRUE(converter::IsKnownInnoTarget(*target)) << c.index;
      EXPECT_EQ(converter::TargetBitmapFormat(*target), c.format) << c.index;
    }
  }
  EXPECT_EQ(InnoTargetChoiceTexts(),
            (std::vector<std::string>{"nincs megadva (négy méret, 96-192 DPI)", "6.0-6.5.1 (BMP, minden nagyításra)",
                                      "6.5.2 (PNG, minden nagyításra)", "6.6 (PNG, minden nagyításra)",
                                      "6.7 vagy újabb (PNG, háttérképpel is)"}));
}

// The style and size lists: Setup's defaults first, each item what a script
// may set.
TEST(InnoTargetChoiceTest, StyleAndSizeItems) {
  using converter::WizardLayout;
  using converter::WizardStyle;
  EXPECT_EQ(WizardStyleChoiceTexts(), (std::vector<std::string>{"classic", "modern"}));
  EXPECT_EQ(WizardSizeChoiceTexts(),
            (std::vector<std::string>{"alapértelmezett", "100", "110", "120", "125", "130", "140", "150"}));
  EXPECT_EQ(WizardLayoutAt(0, 0), WizardLayout{});
  EXPECT_EQ(WizardLayoutAt(-1, -1), WizardLayout{});
  EXPECT_EQ(WizardLayoutAt(1, 0), (WizardLayout{.style = WizardStyle::kModern}));
  EXPECT_EQ(WizardLayoutAt(0, 7), (WizardLayout{.width_percent = 150, .height_percent = 150}));
  EXPECT_EQ(WizardLayoutAt(1, 4),
            (WizardLayout{.style = WizardStyle::kModern, .width_percent = 125, .height_percent = 125}));
  EXPECT_EQ(WizardLayoutAt(2, 8), WizardLayout{});  // past the lists
}

TEST(InnoTargetChoiceTest, TheInstalledVersionsItem) {
  const struct {
    const char* version;
    int index;
  } cases[] = {
      {"6.4.1", 1}, {"6.0", 1},   {"6", 1},     {"6.5.0", 1}, {"6.5.1", 1}, {"6.5", 1}, {"6.5.2", 2}, {"6.5.10", 2},
      {"6.6.0", 3}, {"6.6.9", 3}, {"6.7.0", 4}, {"7.0.1", 4}, {"5.6.1", 0}, {"", 0},    {"x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(InnoTargetIndexForInstalled(c.version), c.index) << c.version;
}

}  // namespace
}  // namespace gui
