// The application icon with the real ImageMagick: the sizes asked for, in
// the order Windows reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
#include "platform/lookpath.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::IcoEntrySizes;
using testing_support::RunImageMagick;
using testing_support::TempDir;

TEST(CliIconTest, TheSizesAskedForLargestFirst) {
  TempDir work;
  RunImageMagick({"-size", "600x400", "xc:white", "-fill", "#2a6fdb", "-draw", "rectangle 180,80 420,320",
                  work.str("logo.png")});
  struct Case {
    std::string sizes;
    std::vector<int> entries;
    std::string line;
  };
  const Case cases[] = {
      {"windows11",
       {256, 128, 96, 64, 48, 40, 32, 24, 20, 16},
       "  Méretek: 256x256, 128x128, 96x96, 64x64, 48x48, 40x40, 32x32, 24x24, 20x20, 16x16\n"},
      {"16,24,256", {256, 24, 16}, "  Méretek: 256x256, 24x24, 16x16\n"},
      {"", {256, 128, 64, 48, 32, 16}, "  Méretek: 256x256, 128x128, 64x64, 48x48, 32x32, 16x16\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-no-favicon", "-no-wizard", "-no-small", "-output", "out", "logo.png"};
    if (!c.sizes.empty()) args.insert(args.begin(), {"-ico-sizes", c.sizes});
    const OrvikRun run = RunOrvik(args, work.str());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("ICO fájl generálása (Inno Setup alkalmazás ikon)...\n" + c.line), std::string::npos)
        << run.out;
    EXPECT_EQ(IcoEntrySizes(work.path() / "out" / "logo.ico"), c.entries) << c.sizes;
  }
  const OrvikRun refused = RunOrvik({"-ico-sizes", "16,300", "logo.png"}, work.str());
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "Hiba: Hibás -ico-sizes érték: a(z) '300' nem ikonméret: 1 és 256 közötti egész szám kell!\n");
}

// One picture at four pixel sizes and as a vector: with a margin of 5 % of
// the picture, the 256 px icon and the 192 DPI wizard image hold the same
// composition from each, within two pixels.
TEST(CliIconTest, AShareMarginGivesOneCompositionFromAnySourceSize) {
  const std::filesystem::path installed =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/hicolor/scalable/apps/gvim.svg";
  if (!std::filesystem::exists(installed)) GTEST_SKIP() << "vim-common's gvim.svg is not installed";
  TempDir work;
  std::filesystem::copy_file(installed, work.path() / "logo.svg");
  const bool rsvg = platform::LookPath("rsvg-convert").has_value();
  for (const int side : {16, 64, 512, 2048}) {
    const std::string name = work.str("logo" + std::to_string(side) + ".png");
    if (rsvg) {
      testing_support::RunTool("rsvg-convert", {"-w", std::to_string(side), "-h", std::to_string(side),
                                                "--keep-aspect-ratio", "-o", name, work.str("logo.svg")});
    } else {
      RunImageMagick({"-background", "none", "-density", "600", work.str("logo.svg"), "-resize",
                      std::to_string(side) + "x" + std::to_string(side), name});
    }
  }
  std::vector<std::pair<testing_support::Box, testing_support::Box>> boxes;
  for (const std::string source : {"logo16.png", "logo64.png", "logo512.png", "logo2048.png", "logo.svg"}) {
    const std::string folder = "out-" + source.substr(0, source.find('.')) + source.substr(source.find('.') + 1);
    const OrvikRun run = RunOrvik({"-margin", "5%", "-no-favicon", "-no-small", "-output", folder, source}, work.str());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Margó módosítás: trim + 5% keret ("), std::string::npos) << run.out;
    const std::string base = source.substr(0, source.find('.'));
    boxes.push_back({testing_support::HalfOpaqueBox(work.str(folder + "/" + base + ".ico") + "[0]"),
                     testing_support::HalfOpaqueBox(work.str(folder + "/" + base + "-192.png"))});
  }
  // Each raster against the vector's. ImageMagick's own SVG renderer draws
  // the document at 96 DPI with an edge a pixel softer than rsvg-convert's
  // drawing at the output's size: a pixel more of leeway there.
  const auto& vector = boxes.back();
  const int leeway = rsvg ? 2 : 3;
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    for (const auto& [got, want] :
         {std::pair{boxes[i].first, vector.first}, std::pair{boxes[i].second, vector.second}}) {
      EXPECT_NEAR(got.width, want.width, leeway) << i;
      EXPECT_NEAR(got.height, want.height, leeway) << i;
      EXPECT_NEAR(got.x, want.x, leeway) << i;
      EXPECT_NEAR(got.y, want.y, leeway) << i;
    }
  }
  // 5 % of the picture on each side: the 256 px icon's picture is 256 / 1.1 across.
  EXPECT_NEAR(vector.first.width, 233, 2);
}

// The small entries of a vector source's icon are drawn at their own size,
// so thin lines stay lines. The measure is the edge band: partly opaque
// pixels for each fully opaque one. At 16, 24 and 32 px each entry's band
// is no wider than that of rsvg-convert's own drawing at that size, trimmed
// and padded alike and fitted to the entry again, and summed over the three it is
// narrower than that of the same entries shrunk from a large rendering, as
// a raster source's are. Each entry holds the same composition as the
// shrunk one (a margin of 5 % of the picture makes it the same from any
// source size).
TEST(CliIconTest, SmallEntriesOfAVectorAreSharperThanShrunkOnes) {
  if (!platform::LookPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert draws the small entries";
  const char* const icons[] = {"/usr/share/icons/hicolor/scalable/apps/gvim.svg",
                               "/usr/share/icons/breeze/apps/48/systemsettings.svg",
                               "/usr/share/icons/Tango/scalable/apps/accessories-calculator.svg"};
  const int sides[] = {32, 24, 16};  // the entries' order in the file
  for (const char* icon : icons) {
    const std::filesystem::path installed = std::filesystem::path(ORVIK_SYSTEM_ROOT) / icon;
    if (!std::filesystem::exists(installed)) {
      ADD_FAILURE() << icon << " is not installed (vim-common, breeze-icon-theme, tango-icon-theme)";
      continue;
    }
    TempDir work;
    std::filesystem::copy_file(installed, work.path() / "logo.svg");
    testing_support::RunTool("rsvg-convert", {"-w", "1024", "-h", "1024", "--keep-aspect-ratio", "-o",
                                              work.str("large.png"), work.str("logo.svg")});
    for (const std::string source : {"logo.svg", "large.png"}) {
      const OrvikRun run = RunOrvik({"-margin", "5%", "-ico-sizes", "32,24,16", "-no-favicon", "-no-wizard",
                                     "-no-small", "-output", "out", source},
                                    work.str());
      ASSERT_EQ(run.status, 0) << run.out;
    }
    double drawn_sum = 0, shrunk_sum = 0;
    for (int entry = 0; entry < 3; ++entry) {
      const std::string side = std::to_string(sides[entry]);
      const std::string reference = work.str("reference-" + side + ".png");
      testing_support::RunTool("rsvg-convert",
                               {"-w", side, "-h", side, "--keep-aspect-ratio", "-o", reference, work.str("logo.svg")});
      // Trimmed and padded alike: 5 % of the picture's long side around it,
      // then fitted to the entry's size again.
      int width = 0, height = 0;
      const std::string trimmed = RunImageMagick({reference, "-trim", "-format", "%w %h", "info:"});
      ASSERT_EQ(std::sscanf(trimmed.c_str(), "%d %d", &width, &height), 2) << trimmed;
      const std::string border = std::to_string(std::lround(0.05 * std::max(width, height)));
      RunImageMagick({reference, "-trim", "+repage", "-bordercolor", "none", "-border", border, "-resize",
                      side + "x" + side, "-background", "none", "-gravity", "center", "-extent", side + "x" + side,
                      reference});
      const std::string index = "[" + std::to_string(entry) + "]";
      const double drawn = testing_support::EdgeBand(work.str("out/logo.ico") + index);
      EXPECT_LE(drawn, testing_support::EdgeBand(reference) + 0.02) << icon << " at " << side << " px";
      drawn_sum += drawn;
      shrunk_sum += testing_support::EdgeBand(work.str("out/large.ico") + index);
      const testing_support::Box got = testing_support::HalfOpaqueBox(work.str("out/logo.ico") + index);
      const testing_support::Box want = testing_support::HalfOpaqueBox(work.str("out/large.ico") + index);
      EXPECT_NEAR(got.width, want.width, 1) << icon << index;
      EXPECT_NEAR(got.height, want.height, 1) << icon << index;
      EXPECT_NEAR(got.x, want.x, 1) << icon << index;
      EXPECT_NEAR(got.y, want.y, 1) << icon << index;
    }
    EXPECT_LT(drawn_sum, 0.95 * shrunk_sum) << icon << ": drawn " << drawn_sum << ", shrunk " << shrunk_sum;
  }
}

// The application icon of a real-world logo is compact: from 64 px up its
// entries are 8-bit RGBA PNG, below 32-bit bitmaps with their mask, and
// gvim's whole icon stays under 100 KB (ImageMagick 6's own writer made
// 370 KB of bitmaps).
TEST(CliIconTest, TheIconIsCompact) {
  const std::filesystem::path installed =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/hicolor/scalable/apps/gvim.svg";
  if (!std::filesystem::exists(installed)) GTEST_SKIP() << "vim-common's gvim.svg is not installed";
  TempDir work;
  std::filesystem::copy_file(installed, work.path() / "gvim.svg");
  const OrvikRun run = RunOrvik({"-no-wizard", "-no-small", "-output", "out", "gvim.svg"}, work.str());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(testing_support::IcoEntryFormats(work.path() / "out" / "gvim.ico"),
            (std::vector<std::string>{"png 8/6", "png 8/6", "png 8/6", "bmp 32+mask", "bmp 32+mask", "bmp 32+mask"}));
  EXPECT_EQ(testing_support::IcoEntryFormats(work.path() / "out" / "favicon.ico"),
            (std::vector<std::string>{"bmp 32+mask", "bmp 32+mask", "bmp 32+mask"}));
  EXPECT_LT(std::filesystem::file_size(work.path() / "out" / "gvim.ico"), 100u * 1024);
  // Transparent corners in every entry: the mask and the alpha agree.
  for (int entry = 0; entry < 6; ++entry) {
    EXPECT_EQ(testing_support::CornerAlphas(work.str("out/gvim.ico") + "[" + std::to_string(entry) + "]"), "0,0,0,0")
        << entry;
  }
}

// An ICO source with art of its own at 16, 32, 48 and 256 px (IDLE's icon,
// idle-python3.11): each output entry of a size it holds is made from that
// image, trimmed and fitted to the share of margin the large entries hold,
// and the report names them. The 16 px entry is the source's 16 px art, not
// the 256 px one shrunk.
TEST(CliIconTest, AnIcoSourcesOwnArtMakesTheEntriesOfItsSizes) {
  const std::filesystem::path installed =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/lib/python3.11/idlelib/Icons/idle.ico";
  if (!std::filesystem::exists(installed)) GTEST_SKIP() << "idle-python3.11's idle.ico is not installed";
  TempDir work;
  std::filesystem::copy_file(installed, work.path() / "idle.ico");
  const OrvikRun run = RunOrvik({"-no-wizard", "-no-small", "-output", "out", "idle.ico"}, work.str());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("  Kinyerve: 256x256 px-es kép, az ICO 4. képe (4 közül)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  A forrás saját képeiből: 256x256, 48x48, 32x32, 16x16\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Favicon generálása (weboldal ikon)...\n  Méretek: 48x48, 32x32, 16x16\n  Használat: Weboldal "
                         "favicon\n  Létrehozva: " +
                         Join("out", "favicon.ico") + "\n  A forrás saját képeiből: 48x48, 32x32, 16x16\n"),
            std::string::npos)
      << run.out;
  // Entry by entry against the source's own art of that size, trimmed and
  // fitted into the box the output's picture takes; and against the 256 px
  // art shrunk into the same box, which it must be farther from.
  const std::string icon = work.str("out/idle.ico");
  const std::pair<int, int> entries[] = {{16, 0}, {32, 1}, {48, 2}};  // size, index in the source
  const int output_index[] = {5, 4, 3};
  for (size_t i = 0; i < std::size(entries); ++i) {
    const auto [side, source_index] = entries[i];
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::string got = icon + "[" + std::to_string(output_index[i]) + "]";
    const std::string box = RunImageMagick({got, "-trim", "-format", "%wx%h", "info:"});
    const auto fitted = [&](const std::string& art, const std::string& name) {
      RunImageMagick({art, "-trim", "+repage", "-resize", box, "-background", "none", "-gravity", "center", "-extent",
                      box, work.str(name)});
      return work.str(name);
    };
    RunImageMagick({got, "-trim", "+repage", work.str("got.png")});
    const std::string own = fitted(work.str("idle.ico") + "[" + std::to_string(source_index) + "]", "own.png");
    const std::string shrunk = fitted(work.str("idle.ico") + "[3]", "shrunk.png");
    const auto rmse = [&](const std::string& other) {
      return std::strtod(RunImageMagick({work.str("got.png"), other, "-metric", "RMSE", "-compare", "-format",
                                         "%[distortion]", "info:"})
                             .c_str(),
                         nullptr);
    };
    const double from_own = rmse(own);
    const double from_shrunk = rmse(shrunk);
    EXPECT_LT(from_own, 0.05) << side << " px";
    EXPECT_LT(from_own, from_shrunk / 2) << side << " px: own " << from_own << ", shrunk " << from_shrunk;
  }
}

}  // namespace
}  // namespace e2e
