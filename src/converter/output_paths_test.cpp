/*
 * Checks the paths and picture sizes that PlanWorkingFiles() and PlanOutputs() return for a given
 * choice of steps or options. One test goes from a source format and its steps to the intermediate
 * files; the others go from output options to a PlannedOutputs, which Paths() flattens into one
 * list. What is not selected has to come back empty. Bitmaps follow the catalogue's sizes when no
 * Inno Setup version is given, and one picture per scaling when one is. The tests compare returned
 * values only and read no file back.
 */
#include "converter/output_paths.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "converter/catalogue.h"
#include "platform/paths.h"

namespace converter {
namespace {

// Joins with the same platform function as the rest of the tests, so an expected path never spells
// out a separator. The order of the names is kept, which matters because the result is compared as
// a whole vector.
std::vector<std::string> InFolder(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(platform::paths::Join(folder, name));
  return paths;
}

// The intermediate files are named after the run's own prefix, never the
// source's name, in the run's folder.
TEST(RunFilesTest, IntermediatesInTheRunsFolderUnderNamesOfOurs) {
  struct Case {
    PictureFormat format;  // of the source's bytes, whatever its name
    IntermediateSteps steps;
    WorkingFiles files;
  };
  const std::string w = platform::paths::Join("out", ".orvik-abc123");
  const auto in = [&](const std::string& name) { return platform::paths::Join(w, name); };
  const Case cases[] = {
      // The console program on an ICO source, and untrimmed on a PNG one.
      {PictureFormat::kIco,
       {.stage_source = true, .extract_icon = true, .trim = true},
       {.staged = in("work-source.ico"),
        .read_source = in("work-read.png"),
        .extraction = in("work-ico-temp.png"),
        .processed = in("work-processed.png")}},
      {PictureFormat::kPng,
       {.stage_source = true, .trim = false},
       {.staged = in("work-source.png"), .read_source = in("work-read.png")}},
      // The windowed program on a vector drawn by the SVG renderer.
      {PictureFormat::kSvg,
       {.stage_source = true, .draw_vector = true, .make_transparent = true, .trim = true},
       {.staged = in("work-source.svg"),
        .read_source = in("work-read.png"),
        .drawing = in("work-svg-temp.png"),
        .transparent = in("work-transparent.png"),
        .processed = in("work-processed.png")}},
  };
  for (const Case& c : cases) {
    const WorkingFiles got = PlanWorkingFiles(w, "work", c.format, c.steps);
    // All six paths are compared at once. A path that a case does not name stays empty in its
    // `files`, so the comparison also fails when a step that was not asked for gets a file.
    EXPECT_EQ((std::vector<std::string>{got.staged, got.read_source, got.extraction, got.drawing, got.transparent,
                                        got.processed}),
              (std::vector<std::string>{c.files.staged, c.files.read_source, c.files.extraction, c.files.drawing,
                                        c.files.transparent, c.files.processed}))
        << got.staged;
  }
  // The extension follows from the format alone, in its short spelling where there are two: kJpeg
  // gives ".jpg" and kTiff ".tif". The "dark" prefix shows that "work" above is not built in.
  const struct {
    PictureFormat format;
    std::string staged;
  } formats[] = {{PictureFormat::kGif, "dark-source.gif"},   {PictureFormat::kJpeg, "dark-source.jpg"},
                 {PictureFormat::kBmp, "dark-source.bmp"},   {PictureFormat::kTiff, "dark-source.tif"},
                 {PictureFormat::kWebp, "dark-source.webp"}, {PictureFormat::kSvgz, "dark-source.svgz"}};
  for (const auto& f : formats) {
    EXPECT_EQ(PlanWorkingFiles(w, "dark", f.format, {.stage_source = true}).staged, in(f.staged));
  }
}

TEST(RunFilesTest, UnselectedOutputsAreNotPlanned) {
  const PlannedOutputs outputs =
      PlanOutputs("out", "logo",
                  {.app_icon = false, .favicon = true, .wizard_images = false, .wizard_small_images = false});
  EXPECT_FALSE(outputs.app_icon.has_value());
  EXPECT_TRUE(outputs.wizard_images.empty());
  EXPECT_TRUE(outputs.wizard_small_images.empty());
  // The favicon's name does not take the "logo" base name, unlike the wizard bitmaps' names below.
  EXPECT_EQ(outputs.Paths(), InFolder("out", {"favicon.ico"}));
}

TEST(RunFilesTest, PlannedOutputsCarryTheCatalogue) {
  // With default options all four sections are planned, and without an Inno Setup version the
  // bitmaps come from the catalogue.
  const PlannedOutputs outputs = PlanOutputs("out", "logo", {});
  // Stops the test here when either icon is missing, since the next lines dereference both
  // optionals.
  ASSERT_TRUE(outputs.app_icon && outputs.favicon);
  EXPECT_TRUE(std::ranges::equal(outputs.app_icon->sizes, appIconSizes));
  EXPECT_TRUE(std::ranges::equal(outputs.favicon->sizes, faviconSizes));
  // The sizes must agree before the loop indexes both lists with the same `i`.
  ASSERT_EQ(outputs.wizard_images.size(), wizardImageSizes.size());
  for (size_t i = 0; i < wizardImageSizes.size(); ++i) {
    const PlannedBitmap& bitmap = outputs.wizard_images[i];
    EXPECT_EQ(bitmap.width, wizardImageSizes[i].Width);
    EXPECT_EQ(bitmap.height, wizardImageSizes[i].Height);
    EXPECT_EQ(bitmap.dpi, wizardImageSizes[i].DPI);
  }
  ASSERT_EQ(outputs.wizard_small_images.size(), wizardSmallImageSizes.size());
  const PlannedBitmap& largest = outputs.wizard_small_images.back();
  EXPECT_EQ(largest.width, 110);
  EXPECT_EQ(largest.height, 110);
  EXPECT_EQ(largest.dpi, 192);
  // Without a target the file is named by its width, 110, and not by a scaling.
  EXPECT_EQ(largest.path, platform::paths::Join("out", "logo-110.png"));
}

// A target gets one picture per scaling, of that version's area, named by
// the scaling; the dark pages' set only from 6.6 on and only when asked for.
TEST(RunFilesTest, TargetPicturesOnePerScaling) {
  // Puts a whole bitmap on one line, as in "logo-wizard-125.bmp 202x386 125% 120": file name,
  // area, scaling and DPI. One string comparison then covers all of them and a failure shows them
  // together.
  const auto names = [](const std::vector<PlannedBitmap>& bitmaps) {
    std::vector<std::string> got;
    for (const PlannedBitmap& bitmap : bitmaps) {
      got.push_back(platform::paths::Base(bitmap.path) + " " + std::to_string(bitmap.width) + "x" +
                    std::to_string(bitmap.height) + " " + std::to_string(bitmap.scaling) + "% " +
                    std::to_string(bitmap.dpi));
    }
    return got;
  };
  const PlannedOutputs old_setup =
      PlanOutputs("out", "logo",
                  {.bitmap_format = BitmapFormat::kBmp, .inno_target = InnoSetupVersion{6, 4}, .dark_images = true});
  // The DPI is 96 times the scaling, so 175% gives 168. The areas are not plain multiples: 125% of
  // 164 would be 205, but the picture is 202 wide, so each size is written out here.
  EXPECT_EQ(names(old_setup.wizard_images),
            (std::vector<std::string>{"logo-wizard-100.bmp 164x314 100% 96", "logo-wizard-125.bmp 202x386 125% 120",
                                      "logo-wizard-150.bmp 240x459 150% 144", "logo-wizard-175.bmp 290x556 175% 168",
                                      "logo-wizard-200.bmp 315x604 200% 192", "logo-wizard-225.bmp 366x700 225% 216",
                                      "logo-wizard-250.bmp 416x797 250% 240"}));
  EXPECT_EQ(names(old_setup.wizard_small_images).back(), "logo-small-250.bmp 147x147 250% 240");
  EXPECT_TRUE(old_setup.dark_wizard_images.empty());  // 6.4 shows no dark pages

  // No bitmap format is given here, and the names below end in ".png".
  const PlannedOutputs modern =
      PlanOutputs("out", "logo", {.inno_target = InnoSetupVersion{6, 6}, .dark_images = true});
  EXPECT_EQ(names(modern.wizard_images).back(), "logo-wizard-250.png 534x1022 250% 240");
  EXPECT_EQ(names(modern.wizard_small_images).front(), "logo-small-100.png 58x58 100% 96");
  EXPECT_EQ(names(modern.dark_wizard_images).front(), "logo-dark-wizard-100.png 202x386 100% 96");
  EXPECT_EQ(names(modern.dark_wizard_small_images).back(), "logo-dark-small-250.png 159x159 250% 240");
  // Two icons, and four sets of bitmaps (large and small, each light and dark) with seven scalings
  // each: 30 paths.
  EXPECT_EQ(modern.Paths().size(), 2u + 4 * 7);

  // Without the dark set asked for, none; and a skipped section skips its dark twin.
  EXPECT_TRUE(PlanOutputs("out", "logo", {.inno_target = InnoSetupVersion{7, 0}}).dark_wizard_images.empty());
  // Only the small section is switched off, so the large dark set must still have its seven
  // pictures.
  const PlannedOutputs no_small =
      PlanOutputs("out", "logo",
                  {.wizard_small_images = false, .inno_target = InnoSetupVersion{6, 6}, .dark_images = true});
  EXPECT_TRUE(no_small.dark_wizard_small_images.empty());
  EXPECT_EQ(no_small.dark_wizard_images.size(), 7u);
}

}  // namespace
}  // namespace converter
