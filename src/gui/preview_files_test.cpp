/*
 * Checks how a run's paths are sorted for the preview and which Inno Setup version is chosen to
 * show them. The tests hand SortRunFiles made-up paths, which need not exist, as the sorting works
 * on names alone. They compare whole path lists, so a wrong order, a lost file and an extra one
 * all fail. Both kinds of run are covered: the four-size set, and a target's pictures with their
 * dark counterparts.
 */
#include "gui/preview_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/names.h"
#include "platform/paths.h"

namespace gui {
namespace {

// Reduces entries to their paths, keeping the order, so that one comparison covers which files
// were found and in what order.
std::vector<std::string> Paths(const std::vector<ScaledFile>& files) {
  std::vector<std::string> paths;
  for (const ScaledFile& file : files) paths.push_back(file.path);
  return paths;
}

TEST(PreviewFilesTest, AWholeRunInTheCatalogueOrder) {
  // The outputs run side by side: the order made is any order.
  const PreviewFiles sorted =
      SortRunFiles({"/src/logo.png",
                    {"/out/logo-110.png", "/out/logo-96.png", "/out/favicon.ico", "/out/logo-55.png",
                     "/out/logo-192.png", "/out/logo.ico", "/out/logo-68.png", "/out/logo-144.png", "/out/logo-120.png",
                     "/out/logo-80.png"}});
  // Comparing an optional with a plain string also fails when it is empty, so presence needs no
  // separate check.
  EXPECT_EQ(sorted.app_icon, "/out/logo.ico");
  EXPECT_EQ(sorted.favicon, "/out/favicon.ico");
  EXPECT_EQ(Paths(sorted.wizard_images), (std::vector<std::string>{"/out/logo-96.png", "/out/logo-120.png",
                                                                   "/out/logo-144.png", "/out/logo-192.png"}));
  // Both sets are named logo, a hyphen and a number, so the number alone decides the list: 55, 68,
  // 80 and 110 are pixel sizes, while the wizard images' numbers are DPI.
  EXPECT_EQ(Paths(sorted.small_images), (std::vector<std::string>{"/out/logo-55.png", "/out/logo-68.png",
                                                                  "/out/logo-80.png", "/out/logo-110.png"}));
  const struct {
    // The rows refer to entries inside sorted, which has to stay alive and unchanged while the
    // table is used.
    const ScaledFile& file;
    int64_t dpi, width, height;
  } sizes[] = {
      {sorted.wizard_images[0], 96, 164, 314},  {sorted.wizard_images[1], 120, 205, 392},
      {sorted.wizard_images[2], 144, 246, 471}, {sorted.wizard_images[3], 192, 328, 628},
      {sorted.small_images[0], 96, 55, 55},     {sorted.small_images[1], 120, 68, 68},
      {sorted.small_images[2], 144, 80, 80},    {sorted.small_images[3], 192, 110, 110},
  };
  for (const auto& s : sizes) {
    EXPECT_EQ(s.file.dpi, s.dpi) << s.file.path;
    EXPECT_EQ(s.file.width, s.width) << s.file.path;
    EXPECT_EQ(s.file.height, s.height) << s.file.path;
  }
  // Dir splits at a backslash only under Windows path rules, where it also returns the folder with
  // backslashes; the expected folder follows whichever rule applies.
  const bool windows = platform::paths::Dir("a\\b") == "a";
  EXPECT_EQ(sorted.folder, windows ? "\\out" : "/out");
}

// Only the 96 and 192 DPI wizard images were made, and they are given in reverse: the list holds
// just those two, in ascending DPI, with no placeholder for 120 and 144.
TEST(PreviewFilesTest, SkippedOutputsAreAbsent) {
  const PreviewFiles sorted = SortRunFiles({"logo.svg", {"/o/logo-192.png", "/o/logo-96.png"}});
  EXPECT_EQ(sorted.app_icon, std::nullopt);
  EXPECT_EQ(sorted.favicon, std::nullopt);
  EXPECT_EQ(Paths(sorted.wizard_images), (std::vector<std::string>{"/o/logo-96.png", "/o/logo-192.png"}));
  EXPECT_TRUE(sorted.small_images.empty());

  // With no first file to take a folder from, the folder stays an empty string.
  const PreviewFiles none = SortRunFiles({"logo.svg", {}});
  EXPECT_EQ(none.folder, "");
  EXPECT_EQ(none.app_icon, std::nullopt);
  EXPECT_TRUE(none.wizard_images.empty());
}

TEST(PreviewFilesTest, NamesComeFromTheSourcesBaseName) {
  const struct {
    const char* name;
    ConvertedFiles run;
    std::optional<std::string> app_icon, favicon;
    std::vector<std::string> wizard, small;
  } cases[] = {
      {"letter case as given, folder and extension dropped",
       {"C:\\képek\\Logo.SVG", {"D:/ki/Logo.ico", "D:/ki/Logo-96.png", "D:/ki/logo-55.png"}},
       "D:/ki/Logo.ico",
       std::nullopt,
       {"D:/ki/Logo-96.png"},
       {}},
      {"a base that ends in a number",
       {"/a/logo-96.png", {"/o/logo-96.ico", "/o/logo-96-96.png", "/o/logo-96-55.png", "/o/logo-96.png"}},
       "/o/logo-96.ico",
       std::nullopt,
       {"/o/logo-96-96.png"},
       {"/o/logo-96-55.png"}},
      {"a source named favicon without the favicon output",
       {"/a/favicon.png", {"/o/favicon.ico", "/o/favicon-120.png"}},
       "/o/favicon.ico",
       std::nullopt,
       {"/o/favicon-120.png"},
       {}},
      {"files of other names are left out",
       {"/a/logo.png", {"/o/masik.ico", "/o/logo-processed.png", "/o/logo-100.png", "/o/favicon.ico"}},
       std::nullopt,
       "/o/favicon.ico",
       {},
       {}},
      {"a run that wrote its bitmaps as BMP",
       {"/a/logo.svg", {"/o/logo.ico", "/o/logo-96.bmp", "/o/logo-144.bmp", "/o/logo-55.bmp", "/o/logo-55.gif"}},
       "/o/logo.ico",
       std::nullopt,
       {"/o/logo-96.bmp", "/o/logo-144.bmp"},
       {"/o/logo-55.bmp"}},
      {"an output listed twice counts once",
       {"/a/logo.png", {"/o/logo-55.png", "/o/logo-55.png"}},
       std::nullopt,
       std::nullopt,
       {},
       {"/o/logo-55.png"}},
  };
  for (const auto& c : cases) {
    const PreviewFiles sorted = SortRunFiles(c.run);
    EXPECT_EQ(sorted.app_icon, c.app_icon) << c.name;
    EXPECT_EQ(sorted.favicon, c.favicon) << c.name;
    EXPECT_EQ(Paths(sorted.wizard_images), c.wizard) << c.name;
    EXPECT_EQ(Paths(sorted.small_images), c.small) << c.name;
  }
}

using converter::BitmapFormat;
using converter::InnoSetupVersion;
using converter::SetupPicture;

// The names of a target's pictures of one directive, scaling by scaling.
std::vector<std::string> TargetPaths(const std::string& folder, SetupPicture picture, BitmapFormat format, bool dark) {
  std::vector<std::string> paths;
  // Ascending as in the target's table, so the result serves both as input and as the expected
  // list; index 0 is 100 % and index 6 is 250 %.
  for (const int64_t scaling : {100, 125, 150, 175, 200, 225, 250}) {
    paths.push_back(folder + converter::SetupPictureName("logo", picture, scaling, format, dark));
  }
  return paths;
}

TEST(PreviewFilesTest, ATargetsPicturesAndItsDarkOnesByScaling) {
  // A 6.6 run with a dark source, its outputs in any order.
  ConvertedFiles run{
      "/src/logo.svg", {"/out/logo.ico", "/out/favicon.ico"}, InnoSetupVersion{6, 6}, BitmapFormat::kPng};
  for (const SetupPicture picture : {SetupPicture::kWizardImage, SetupPicture::kWizardSmallImage}) {
    for (const bool dark : {true, false}) {
      std::vector<std::string> paths = TargetPaths("/out/", picture, BitmapFormat::kPng, dark);
      // Each group goes in right after logo.ico and back to front, from 250 down to 100 %, ahead
      // of the groups added before it. logo.ico stays first and favicon.ico last, so ascending
      // scalings in the result can only come from the sorting.
      run.files.insert(run.files.begin() + 1, paths.rbegin(), paths.rend());
    }
  }
  const PreviewFiles sorted = SortRunFiles(run);
  EXPECT_EQ(sorted.setup, (InnoSetupVersion{6, 6}));
  EXPECT_EQ(sorted.app_icon, "/out/logo.ico");
  EXPECT_EQ(sorted.favicon, "/out/favicon.ico");
  EXPECT_EQ(Paths(sorted.wizard_images), TargetPaths("/out/", SetupPicture::kWizardImage, BitmapFormat::kPng, false));
  EXPECT_EQ(Paths(sorted.small_images),
            TargetPaths("/out/", SetupPicture::kWizardSmallImage, BitmapFormat::kPng, false));
  EXPECT_EQ(Paths(sorted.dark_wizard_images),
            TargetPaths("/out/", SetupPicture::kWizardImage, BitmapFormat::kPng, true));
  EXPECT_EQ(Paths(sorted.dark_small_images),
            TargetPaths("/out/", SetupPicture::kWizardSmallImage, BitmapFormat::kPng, true));
  // Each with the area of its scaling in 6.6's table.
  const struct {
    // The DPI is 96 times the scaling: 175 % gives 168 and 250 % gives 240. Dark pictures take
    // their areas from the same table as the light ones.
    const ScaledFile& file;
    int64_t scaling, dpi, width, height;
  } sizes[] = {
      {sorted.wizard_images[0], 100, 96, 202, 386},       {sorted.wizard_images[2], 150, 144, 336, 643},
      {sorted.wizard_images[6], 250, 240, 534, 1022},     {sorted.small_images[1], 125, 120, 77, 77},
      {sorted.dark_wizard_images[4], 200, 192, 430, 824}, {sorted.dark_small_images[3], 175, 168, 116, 116},
  };
  for (const auto& s : sizes) {
    EXPECT_EQ(s.file.scaling, s.scaling) << s.file.path;
    EXPECT_EQ(s.file.dpi, s.dpi) << s.file.path;
    EXPECT_EQ(s.file.width, s.width) << s.file.path;
    EXPECT_EQ(s.file.height, s.height) << s.file.path;
  }
}

// The rows mix a run's own outputs with names that belong elsewhere and check what is kept. Light
// and dark lists are filled independently: in the third row a dark small image is kept though no
// light one was made.
TEST(PreviewFilesTest, WhatATargetRunKeeps) {
  const std::vector<std::string> bmp_wizard = TargetPaths("/o/", SetupPicture::kWizardImage, BitmapFormat::kBmp, false);
  const std::vector<std::string> dark_wizard = TargetPaths("/o/", SetupPicture::kWizardImage, BitmapFormat::kPng, true);
  const struct {
    const char* name;
    ConvertedFiles run;
    std::vector<std::string> wizard, small, dark_wizard, dark_small;
    // The width shows which table was used: at 100 % it is 164 for 6.4 and 6.5, against 202 for
    // 6.6. Rows without a wizard image hold 0, which is not compared.
    int64_t first_wizard_width;
  } cases[] = {
      {"a 6.4 target's BMP pictures, with 6.0-6.5's areas",
       {"/a/logo.png",
        {bmp_wizard[6], bmp_wizard[0], "/o/logo-small-100.bmp"},
        InnoSetupVersion{6, 4},
        BitmapFormat::kBmp},
       {bmp_wizard[0], bmp_wizard[6]},
       {"/o/logo-small-100.bmp"},
       {},
       {},
       164},
      {"a target before 6.6 shows no dark pages: dark pictures are left out",
       {"/a/logo.png", {"/o/logo-wizard-100.png", dark_wizard[0]}, InnoSetupVersion{6, 5}, BitmapFormat::kPng},
       {"/o/logo-wizard-100.png"},
       {},
       {},
       {},
       164},
      {"a target's run has no four-size set",
       {"/a/logo.png",
        {"/o/logo-96.png", "/o/logo-55.png", "/o/logo-dark-small-125.png"},
        InnoSetupVersion{6, 6},
        BitmapFormat::kPng},
       {},
       {},
       {},
       {"/o/logo-dark-small-125.png"},
       0},
      {"the four-size set's run has no target's pictures",
       {"/a/logo.png", {"/o/logo-wizard-100.png", "/o/logo-96.png"}, std::nullopt, BitmapFormat::kPng},
       {"/o/logo-96.png"},
       {},
       {},
       {},
       164},
      {"a picture listed twice counts once",
       {"/a/logo.png", {"/o/logo-small-150.png", "/o/logo-small-150.png"}, InnoSetupVersion{7, 0}, BitmapFormat::kPng},
       {},
       {"/o/logo-small-150.png"},
       {},
       {},
       0},
  };
  for (const auto& c : cases) {
    const PreviewFiles sorted = SortRunFiles(c.run);
    EXPECT_EQ(Paths(sorted.wizard_images), c.wizard) << c.name;
    EXPECT_EQ(Paths(sorted.small_images), c.small) << c.name;
    EXPECT_EQ(Paths(sorted.dark_wizard_images), c.dark_wizard) << c.name;
    EXPECT_EQ(Paths(sorted.dark_small_images), c.dark_small) << c.name;
    // Entry 0 exists only when something was found; a list that is empty by mistake has already
    // failed the path comparison above.
    if (!sorted.wizard_images.empty()) {
      EXPECT_EQ(sorted.wizard_images[0].width, c.first_wizard_width) << c.name;
    }
  }
}

// A target is returned as it is whatever the format; only without one does PNG or BMP decide.
TEST(PreviewFilesTest, TheSetupWhosePagesShowARun) {
  const struct {
    std::optional<InnoSetupVersion> target;
    BitmapFormat format;
    InnoSetupVersion setup;
  } cases[] = {
      {std::nullopt, BitmapFormat::kPng, {6, 6}},  // the four-size set as PNG: today's Setup
      {std::nullopt, BitmapFormat::kBmp, {6, 4}},  // as BMP: one that reads no PNG
      {InnoSetupVersion{6, 4}, BitmapFormat::kBmp, {6, 4}}, {InnoSetupVersion{6, 5}, BitmapFormat::kPng, {6, 5}},
      {InnoSetupVersion{7, 1}, BitmapFormat::kPng, {7, 1}},
  };
  for (const auto& c : cases) {
    const InnoSetupVersion setup = PreviewSetup(c.target, c.format);
    EXPECT_EQ(setup, c.setup) << (c.target ? converter::InnoSetupVersionText(*c.target) : "none");
    // The run here has no files: the version follows from the target and format alone, so
    // SortRunFiles must still agree with PreviewSetup.
    EXPECT_EQ(SortRunFiles({"/a/logo.png", {}, c.target, c.format}).setup, c.setup);
  }
  // The layouts differ as the versions do.
  EXPECT_NE(converter::WizardImageAreas(PreviewSetup(std::nullopt, BitmapFormat::kPng)).front().Width,
            converter::WizardImageAreas(PreviewSetup(std::nullopt, BitmapFormat::kBmp)).front().Width);
}

}  // namespace
}  // namespace gui
