#include "gui/preview_dpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/catalogue.h"

namespace gui {
namespace {

using converter::InnoSetupVersion;
using converter::PictureSize;
using converter::SetupPicture;

constexpr InnoSetupVersion k64{6, 4};
constexpr InnoSetupVersion k66{6, 6};

std::vector<PictureSize> FourSizeWizardImages() {
  std::vector<PictureSize> sizes;
  for (const auto& size : converter::wizardImageSizes) sizes.push_back({size.Width, size.Height});
  return sizes;
}

std::vector<PictureSize> FourSizeSmallImages() {
  std::vector<PictureSize> sizes;
  for (const auto& size : converter::wizardSmallImageSizes) sizes.push_back({size.Size, size.Size});
  return sizes;
}

// A target's own pictures: one of exactly each area of its table.
std::vector<PictureSize> TargetPictures(InnoSetupVersion setup, SetupPicture picture) {
  std::vector<PictureSize> sizes;
  const auto areas = picture == SetupPicture::kWizardImage ? converter::WizardImageAreas(setup)
                                                           : converter::WizardSmallImageAreas(setup);
  for (const auto& area : areas) sizes.push_back({area.Width, area.Height});
  return sizes;
}

TEST(PreviewDpiTest, TheAreaOfTheNearestScalingAndTheFileOfTheNearestPixelArea) {
  const std::vector<PictureSize> wizard = FourSizeWizardImages();
  const std::vector<PictureSize> small = FourSizeSmallImages();
  const struct {
    InnoSetupVersion setup;
    SetupPicture picture;
    int screen;
    std::vector<PictureSize> files;
    int64_t area_width, area_height;
    std::optional<size_t> picked;
  } cases[] = {
      // The four-size set in 6.6: the 120-DPI file nearest the 100 % area,
      // the 192-DPI one from 150 % on.
      {k66, SetupPicture::kWizardImage, 96, wizard, 202, 386, 1},
      {k66, SetupPicture::kWizardImage, 120, wizard, 269, 515, 2},
      {k66, SetupPicture::kWizardImage, 144, wizard, 336, 643, 3},
      {k66, SetupPicture::kWizardImage, 192, wizard, 430, 824, 3},
      {k66, SetupPicture::kWizardSmallImage, 96, small, 58, 58, 0},
      {k66, SetupPicture::kWizardSmallImage, 120, small, 77, 77, 2},
      {k66, SetupPicture::kWizardSmallImage, 144, small, 97, 97, 3},
      // ... and in one before 6.6, whose 100 % area is the 96-DPI file's.
      {k64, SetupPicture::kWizardImage, 96, wizard, 164, 314, 0},
      {k64, SetupPicture::kWizardImage, 120, wizard, 202, 386, 1},
      {k64, SetupPicture::kWizardImage, 144, wizard, 240, 459, 2},
      {k64, SetupPicture::kWizardImage, 168, wizard, 290, 556, 3},
      {k64, SetupPicture::kWizardSmallImage, 96, small, 58, 58, 0},
      {k64, SetupPicture::kWizardSmallImage, 144, small, 85, 85, 2},
      {k64, SetupPicture::kWizardSmallImage, 192, small, 112, 112, 3},
      // Between two scalings the nearer one's area; as near to both, the lower.
      {k66, SetupPicture::kWizardImage, 110, wizard, 269, 515, 2},
      {k66, SetupPicture::kWizardImage, 108, wizard, 202, 386, 1},
      // Below and beyond the table: its first and last areas.
      {k64, SetupPicture::kWizardImage, 72, wizard, 164, 314, 0},
      {k66, SetupPicture::kWizardImage, 300, wizard, 534, 1022, 3},
      // A target's own pictures: the one of exactly the area.
      {k66, SetupPicture::kWizardImage, 96, TargetPictures(k66, SetupPicture::kWizardImage), 202, 386, 0},
      {k66, SetupPicture::kWizardImage, 144, TargetPictures(k66, SetupPicture::kWizardImage), 336, 643, 2},
      {k66, SetupPicture::kWizardSmallImage, 240, TargetPictures(k66, SetupPicture::kWizardSmallImage), 159, 159, 6},
      {k64, SetupPicture::kWizardImage, 168, TargetPictures(k64, SetupPicture::kWizardImage), 290, 556, 3},
      {k64, SetupPicture::kWizardSmallImage, 120, TargetPictures(k64, SetupPicture::kWizardSmallImage), 71, 71, 1},
      // Only some files: the nearest of those; of two as near, the first.
      {k66, SetupPicture::kWizardImage, 96, {{164, 314}, {328, 628}}, 202, 386, 0},
      {k66, SetupPicture::kWizardSmallImage, 96, {{50, 50}, {66, 66}, {50, 50}}, 58, 58, 0},
      {k66, SetupPicture::kWizardImage, 96, {}, 202, 386, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string what = converter::InnoSetupVersionText(c.setup) +
                             (c.picture == SetupPicture::kWizardImage ? " wizard image" : " small image") + " at " +
                             std::to_string(c.screen) + " DPI of " + std::to_string(c.files.size()) + " files";
    const SetupShows shows = WhatSetupShows(c.setup, c.picture, c.screen, c.files);
    EXPECT_EQ(shows.area.Width, c.area_width) << what;
    EXPECT_EQ(shows.area.Height, c.area_height) << what;
    EXPECT_EQ(shows.file, c.picked) << what;
  }
}

// With the modern style, 6.0 to 6.5 fill the larger areas but pick the file
// for the area before the window grows: of the modern set at 120 DPI the
// 202x386 file (its 100 % one), stretched to 248x475.
TEST(PreviewDpiTest, TheModernStylePicksBeforeTheWindowGrows) {
  const converter::WizardLayout modern{.style = converter::WizardStyle::kModern};
  std::vector<converter::PictureSize> files;
  for (const converter::ScaledArea& area : converter::WizardImageAreas({6, 4}, modern)) {
    files.push_back({area.Width, area.Height});
  }
  const SetupShows at_120 = WhatSetupShows({6, 4}, converter::SetupPicture::kWizardImage, 120, files, modern);
  EXPECT_EQ(at_120.area.Width, 248);
  EXPECT_EQ(at_120.area.Height, 475);
  EXPECT_EQ(at_120.file, 0u);
  const SetupShows at_96 = WhatSetupShows({6, 4}, converter::SetupPicture::kWizardImage, 96, files, modern);
  EXPECT_EQ(at_96.area.Height, 386);
  EXPECT_EQ(at_96.file, 0u);
  // 6.6 picks for the area it fills.
  EXPECT_EQ(WhatSetupShows({6, 6}, converter::SetupPicture::kWizardImage, 120, files, modern).area.Height, 515);
}

}  // namespace
}  // namespace gui
