/*
 * Table-driven checks of the target list. The first test takes an index through InnoTargetAt and
 * then asks what the resulting target means for the fields and the bitmap format; the second turns
 * version texts into item indexes. Each failure prints the index or version of its row.
 */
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
    bool bmp_box, dark_source;
    std::optional<BitmapFormat> format;  // the format a target decides
  } cases[] = {
      {0, std::nullopt, true, false, std::nullopt},
      {1, InnoSetupVersion{6, 4}, false, false, BitmapFormat::kBmp},
      {2, InnoSetupVersion{6, 5}, false, false, BitmapFormat::kPng},
      {3, InnoSetupVersion{6, 6}, false, true, BitmapFormat::kPng},
      {-1, std::nullopt, true, false, std::nullopt},  // nothing chosen: as the first item
      {4, std::nullopt, true, false, std::nullopt},   // past the list
  };
  for (const auto& c : cases) {
    const std::optional<InnoSetupVersion> target = InnoTargetAt(c.index);
    EXPECT_EQ(target, c.target) << c.index;
    EXPECT_EQ(BmpBoxApplies(target), c.bmp_box) << c.index;
    EXPECT_EQ(DarkSourceApplies(target), c.dark_source) << c.index;
    // Rows without a target leave `format` empty, as there is no version to ask about.
    if (target) {
      EXPECT_TRUE(converter::IsKnownInnoTarget(*target)) << c.index;
      EXPECT_EQ(converter::TargetBitmapFormat(*target), c.format) << c.index;
    }
  }
  EXPECT_EQ(InnoTargetChoiceTexts(),
            (std::vector<std::string>{"nincs megadva (négy méret, 96-192 DPI)", "6.0-6.4 (BMP, minden nagyításra)",
                                      "6.5 (PNG, minden nagyításra)", "6.6 vagy újabb (PNG, minden nagyításra)"}));
}

TEST(InnoTargetChoiceTest, TheInstalledVersionsItem) {
  // "6.5.1" and "6.5.2" stand on the two sides of the patch limit. "6.5.10" would fail if patches
  // were compared as text, where "10" sorts before "2".
  const struct {
    const char* version;
    int index;
  } cases[] = {
      {"6.4.1", 1},  {"6.0", 1},   {"6", 1},     {"6.5.0", 1}, {"6.5.1", 1}, {"6.5", 1}, {"6.5.2", 2},
      {"6.5.10", 2}, {"6.6.0", 3}, {"7.0.1", 3}, {"5.6.1", 0}, {"", 0},      {"x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(InnoTargetIndexForInstalled(c.version), c.index) << c.version;
}

}  // namespace
}  // namespace gui
