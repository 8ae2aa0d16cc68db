// The application icon with the real ImageMagick: the sizes asked for, in
// the order Windows reads them.
#include <gtest/gtest.h>

#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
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
      {"windows11", {256, 128, 96, 64, 48, 40, 32, 24, 20, 16},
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
  EXPECT_EQ(refused.out,
            "Hiba: Hibás -ico-sizes érték: a(z) '300' nem ikonméret: 1 és 256 közötti egész szám kell!\n");
}

}  // namespace
}  // namespace e2e
