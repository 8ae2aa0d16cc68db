/*
 * Checks the file plan of one conversion: which paths a run has for a given folder, base name, set
 * of steps and output selection, and in what order. PlanRunFiles is compared as one flat list
 * through All(), with the intermediates ahead of the outputs. PlanOutputs is compared field by
 * field with the size tables of the catalogue.
 */
#include "converter/output_paths.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "converter/catalogue.h"
#include "platform/paths.h"

namespace converter {
namespace {

// Joining with the platform's own function keeps a hard-coded separator out of the expected lists.
std::vector<std::string> InFolder(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(platform::paths::Join(folder, name));
  return paths;
}

TEST(RunFilesTest, EveryFileOfARunIntermediatesFirst) {
  const std::vector<std::string> outputs = {"logo.ico",     "favicon.ico",  "logo-96.png", "logo-120.png",
                                            "logo-144.png", "logo-192.png", "logo-55.png", "logo-68.png",
                                            "logo-80.png",  "logo-110.png"};
  struct Case {
    IntermediateSteps steps;
    std::vector<std::string> intermediates;
  };
  const Case cases[] = {
      // The console program on an ICO source, and untrimmed on a PNG one.
      {{.extract_icon = true, .make_transparent = false, .trim = true}, {"logo-ico-temp.png", "logo-processed.png"}},
      {{.extract_icon = false, .make_transparent = false, .trim = false}, {}},
      // The windowed program.
      {{.extract_icon = true, .make_transparent = true, .trim = true},
       {"logo-ico-temp.png", "logo-transparent.png", "logo-processed.png"}},
      {{.extract_icon = false, .make_transparent = true, .trim = false}, {"logo-transparent.png"}},
  };
  // The ten outputs are the same in each case, because the empty selection {} plans the full set;
  // the steps change just what stands in front of them. Extraction with trimming gives
  // logo-ico-temp.png, logo-processed.png, then logo.ico and the rest.
  for (const Case& c : cases) {
    std::vector<std::string> want = c.intermediates;
    want.insert(want.end(), outputs.begin(), outputs.end());
    EXPECT_EQ(PlanRunFiles("out", "logo", c.steps, {}).All(), InFolder("out", want));
  }
}

TEST(RunFilesTest, UnselectedOutputsAreNeitherPlannedNorGuarded) {
  const RunFiles files = PlanRunFiles("out", "logo", {.trim = true},
                                      {.app_icon = false, .favicon = true, .wizard_images = false,
                                       .wizard_small_images = false});
  EXPECT_FALSE(files.outputs.app_icon.has_value());
  EXPECT_TRUE(files.outputs.wizard_images.empty());
  EXPECT_TRUE(files.outputs.wizard_small_images.empty());
  // All() has to leave out what the selection leaves out, so two paths remain: the trimming
  // intermediate and the favicon.
  EXPECT_EQ(files.All(), InFolder("out", {"logo-processed.png", "favicon.ico"}));
}

TEST(RunFilesTest, PlannedOutputsCarryTheCatalogue) {
  const PlannedOutputs outputs = PlanOutputs("out", "logo", {});
  // The ASSERT forms end the test here and before the loop, since dereferencing an absent plan or
  // indexing past a shorter list would be undefined.
  ASSERT_TRUE(outputs.app_icon && outputs.favicon);
  EXPECT_TRUE(std::ranges::equal(outputs.app_icon->sizes, appIconSizes));
  EXPECT_TRUE(std::ranges::equal(outputs.favicon->sizes, faviconSizes));
  ASSERT_EQ(outputs.wizard_images.size(), wizardImageSizes.size());
  for (size_t i = 0; i < wizardImageSizes.size(); ++i) {
    const PlannedBitmap& bitmap = outputs.wizard_images[i];
    EXPECT_EQ(bitmap.width, wizardImageSizes[i].Width);
    EXPECT_EQ(bitmap.height, wizardImageSizes[i].Height);
    EXPECT_EQ(bitmap.dpi, wizardImageSizes[i].DPI);
  }
  ASSERT_EQ(outputs.wizard_small_images.size(), wizardSmallImageSizes.size());
  // The literal numbers pin the last small size itself, which a comparison with the catalogue
  // alone would not notice changing.
  const PlannedBitmap& largest = outputs.wizard_small_images.back();
  EXPECT_EQ(largest.width, 110);
  EXPECT_EQ(largest.height, 110);
  EXPECT_EQ(largest.dpi, 192);
  EXPECT_EQ(largest.path, platform::paths::Join("out", "logo-110.png"));
}

}  // namespace
}  // namespace converter
