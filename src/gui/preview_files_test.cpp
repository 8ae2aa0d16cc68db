/*
 * Feeds SortRunFiles written-out lists of output paths and checks which member of the result each
 * path ends in. The first test covers a complete run with its sizes and folder, the second outputs
 * that are absent, and the third a table of naming cases. Paths reduces scaled files to their
 * paths, so that one comparison covers the content, the length and the order of a list.
 */
#include "gui/preview_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"

namespace gui {
namespace {

std::vector<std::string> Paths(const std::vector<ScaledFile>& files) {
  std::vector<std::string> paths;
  for (const ScaledFile& file : files) paths.push_back(file.path);
  return paths;
}

// The input is out of order on purpose: logo-110.png is listed first but has to end up last among
// the small images, so merely keeping the run's order would fail.
TEST(PreviewFilesTest, AWholeRunInTheCatalogueOrder) {
  // The outputs run side by side: the order made is any order.
  const PreviewFiles sorted = SortRunFiles({"/src/logo.png",
                                            {"/out/logo-110.png", "/out/logo-96.png", "/out/favicon.ico",
                                             "/out/logo-55.png", "/out/logo-192.png", "/out/logo.ico",
                                             "/out/logo-68.png", "/out/logo-144.png", "/out/logo-120.png",
                                             "/out/logo-80.png"}});
  EXPECT_EQ(sorted.app_icon, "/out/logo.ico");
  EXPECT_EQ(sorted.favicon, "/out/favicon.ico");
  EXPECT_EQ(Paths(sorted.wizard_images), (std::vector<std::string>{"/out/logo-96.png", "/out/logo-120.png",
                                                                   "/out/logo-144.png", "/out/logo-192.png"}));
  EXPECT_EQ(Paths(sorted.small_images), (std::vector<std::string>{"/out/logo-55.png", "/out/logo-68.png",
                                                                  "/out/logo-80.png", "/out/logo-110.png"}));
  const struct {
    // Refers into `sorted`, which lives until the end of the test, so the table needs no copies.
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
  // A backslash separates path elements only under Windows rules, so this probe tells which rules
  // platform::paths follows. Under them Dir is expected to give the folder with a backslash.
  const bool windows = platform::paths::Dir("a\\b") == "a";
  EXPECT_EQ(sorted.folder, windows ? "\\out" : "/out");
}

TEST(PreviewFilesTest, SkippedOutputsAreAbsent) {
  const PreviewFiles sorted = SortRunFiles({"logo.svg", {"/o/logo-192.png", "/o/logo-96.png"}});
  EXPECT_EQ(sorted.app_icon, std::nullopt);
  EXPECT_EQ(sorted.favicon, std::nullopt);
  // The 192 DPI file is listed first and still has to come second. The sizes the run did not make
  // leave no placeholder between the two.
  EXPECT_EQ(Paths(sorted.wizard_images), (std::vector<std::string>{"/o/logo-96.png", "/o/logo-192.png"}));
  EXPECT_TRUE(sorted.small_images.empty());

  // A run without files must not reach front() on its list; the folder then keeps its default.
  const PreviewFiles none = SortRunFiles({"logo.svg", {}});
  EXPECT_EQ(none.folder, "");
  EXPECT_EQ(none.app_icon, std::nullopt);
  EXPECT_TRUE(none.wizard_images.empty());
}

TEST(PreviewFilesTest, NamesComeFromTheSourcesBaseName) {
  // Names are compared with their letter case: for the source Logo.SVG the run's logo-55.png is
  // not the expected Logo-55.png, so the first row has no small image.
  const struct {
    const char* name;
    ConvertedFiles run;
    std::optional<std::string> app_icon, favicon;
    // For the base logo-96 the 96 DPI bitmap is logo-96-96.png. The logo-96.png in the same list
    // matches no expected name and must not be taken for it.
    std::vector<std::string> wizard, small;
  } cases[] = {
      {"letter case as given, folder and extension dropped",
       {"C:\\képek\\Logo.SVG", {"D:/ki/Logo.ico", "D:/ki/Logo-96.png", "D:/ki/logo-55.png"}},
       "D:/ki/Logo.ico", std::nullopt, {"D:/ki/Logo-96.png"}, {}},
      {"a base that ends in a number",
       {"/a/logo-96.png", {"/o/logo-96.ico", "/o/logo-96-96.png", "/o/logo-96-55.png", "/o/logo-96.png"}},
       "/o/logo-96.ico", std::nullopt, {"/o/logo-96-96.png"}, {"/o/logo-96-55.png"}},
      {"a source named favicon without the favicon output",
       {"/a/favicon.png", {"/o/favicon.ico", "/o/favicon-120.png"}},
       "/o/favicon.ico", std::nullopt, {"/o/favicon-120.png"}, {}},
      {"files of other names are left out",
       {"/a/logo.png", {"/o/masik.ico", "/o/logo-processed.png", "/o/logo-100.png", "/o/favicon.ico"}},
       std::nullopt, "/o/favicon.ico", {}, {}},
      {"a run that wrote its bitmaps as BMP",
       {"/a/logo.svg", {"/o/logo.ico", "/o/logo-96.bmp", "/o/logo-144.bmp", "/o/logo-55.bmp", "/o/logo-55.gif"}},
       "/o/logo.ico", std::nullopt, {"/o/logo-96.bmp", "/o/logo-144.bmp"}, {"/o/logo-55.bmp"}},
      {"an output listed twice counts once",
       {"/a/logo.png", {"/o/logo-55.png", "/o/logo-55.png"}}, std::nullopt, std::nullopt, {}, {"/o/logo-55.png"}},
  };
  for (const auto& c : cases) {
    const PreviewFiles sorted = SortRunFiles(c.run);
    EXPECT_EQ(sorted.app_icon, c.app_icon) << c.name;
    EXPECT_EQ(sorted.favicon, c.favicon) << c.name;
    // An output listed twice gives one entry, because the lookup runs once for each catalogue size
    // and stops at the first match.
    EXPECT_EQ(Paths(sorted.wizard_images), c.wizard) << c.name;
    EXPECT_EQ(Paths(sorted.small_images), c.small) << c.name;
  }
}

}  // namespace
}  // namespace gui
