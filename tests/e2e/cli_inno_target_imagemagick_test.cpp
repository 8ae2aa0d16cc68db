// -inno and -dark with the real ImageMagick, on icons from Debian's icon
// themes: pictures of exactly each scaling's area in the form the target
// reads, and the word on a picture that fades on the dark page.
#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::TempDir;

// Icons of the breeze theme (dark glyphs for light pages), of breeze-dark
// (the same glyph, light) and of Tango (colourful).
const char kDarkGlyph[] = "/usr/share/icons/breeze/actions/22/document-save.svg";
const char kLightGlyph[] = "/usr/share/icons/breeze-dark/actions/22/document-save.svg";
const char kColourful[] = "/usr/share/icons/Tango/scalable/apps/accessories-calculator.svg";

class CliInnoTargetImageMagickTest : public ::testing::Test {
 protected:
  // Copies an installed icon into the scratch folder as `name`.
  void Install(const char* installed, const std::string& name) {
    const std::filesystem::path from = std::filesystem::path(ORVIK_SYSTEM_ROOT) / installed;
    if (!std::filesystem::exists(from)) GTEST_SKIP() << installed << " is not installed (scripts/setup.sh --all)";
    std::filesystem::copy_file(from, work_.path() / name);
  }
  std::string At(const std::string& folder, const std::string& name) const { return work_.str(folder + "/" + name); }

  TempDir work_;
};

struct Expected {
  std::string name;
  int width, height;
};

std::vector<Expected> TargetPictures(const std::string& extension, bool modern) {
  const std::vector<int> scalings = {100, 125, 150, 175, 200, 225, 250};
  const std::vector<std::pair<int, int>> wizard =
      modern ? std::vector<std::pair<int, int>>{{202, 386}, {269, 515}, {336, 643}, {403, 772},
                                                {430, 824}, {498, 953}, {534, 1022}}
             : std::vector<std::pair<int, int>>{{164, 314}, {202, 386}, {240, 459}, {290, 556},
                                                {315, 604}, {366, 700}, {416, 797}};
  const std::vector<int> small =
      modern ? std::vector<int>{58, 77, 97, 116, 124, 143, 159} : std::vector<int>{58, 71, 85, 103, 112, 129, 147};
  std::vector<Expected> pictures;
  for (size_t i = 0; i < scalings.size(); ++i) {
    const std::string scaling = std::to_string(scalings[i]);
    pictures.push_back({"logo-wizard-" + scaling + extension, wizard[i].first, wizard[i].second});
    pictures.push_back({"logo-small-" + scaling + extension, small[i], small[i]});
  }
  return pictures;
}

TEST_F(CliInnoTargetImageMagickTest, FourteenPicturesOfExactSizesInTheTargetsForm) {
  Install(kColourful, "logo.svg");
  const OrvikRun modern = RunOrvik({"-inno", "6.6", "-output", "modern", "logo.svg"}, work_.str());
  ASSERT_EQ(modern.status, 0) << modern.out;
  EXPECT_EQ(testing_support::ListFolder(work_.path() / "modern").size(), 16u);
  for (const Expected& picture : TargetPictures(".png", true)) {
    const std::filesystem::path file = work_.path() / "modern" / picture.name;
    EXPECT_EQ(testing_support::PngSize(file), (std::pair<int, int>{picture.width, picture.height})) << picture.name;
    EXPECT_EQ(testing_support::PngDepthAndColourType(file), "8/6") << picture.name;
    EXPECT_EQ(testing_support::CornerAlphas(file), "0,0,0,0") << picture.name;
  }

  const OrvikRun old_setup = RunOrvik({"-inno", "6.4", "-output", "old", "logo.svg"}, work_.str());
  ASSERT_EQ(old_setup.status, 0) << old_setup.out;
  for (const Expected& picture : TargetPictures(".bmp", false)) {
    EXPECT_EQ(testing_support::BmpForm(work_.path() / "old" / picture.name), std::to_string(picture.width) + "x" +
                                                                                 std::to_string(picture.height) +
                                                                                 ", 24 bit, compression 0, header 40")
        << picture.name;
  }
  // The same picture, only sized for each area: 6.4's 125 % wizard image
  // has the area of 6.6's 100 % one, and is that PNG laid onto white (both
  // drawn anew at the density their own run needs).
  const std::string mean_difference =
      testing_support::RunImageMagick({At("old", "logo-wizard-125.bmp"), "(", At("modern", "logo-wizard-100.png"),
                                       "-background", "white", "-alpha", "remove", "-alpha", "off", ")", "-compose",
                                       "difference", "-composite", "-format", "%[fx:mean]", "info:"});
  EXPECT_LT(std::stod(mean_difference), 0.02);
}

// The dark glyph fades on the dark page and is named; the light and the
// colourful one are not. Given a dark source, its own pictures make the
// DynamicDark set and nothing is said.
TEST_F(CliInnoTargetImageMagickTest, DarkPageWordAndTheDarkSet) {
  const std::string warning = "Figyelem: a kép alig látszik az Inno Setup sötét oldalán";
  const std::string light_warning = "Figyelem: a kép alig látszik a telepítő fehér oldalán";
  // The light glyph fades on the wizard's white page instead.
  const std::tuple<const char*, bool, bool> cases[] = {{kDarkGlyph, true, false},
                                                       {kLightGlyph, false, true},
                                                       {kColourful, false, false}};
  for (const auto& [icon, warns, warns_light] : cases) {
    TempDir folder;
    const std::filesystem::path from = std::filesystem::path(ORVIK_SYSTEM_ROOT) / icon;
    if (!std::filesystem::exists(from)) GTEST_SKIP() << icon << " is not installed";
    std::filesystem::copy_file(from, folder.path() / "logo.svg");
    const OrvikRun run = RunOrvik({"-inno", "6.6", "-no-ico", "-no-favicon", "logo.svg"}, folder.str());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find(warning) != std::string::npos, warns) << icon << "\n" << run.out;
    EXPECT_EQ(run.out.find(light_warning) != std::string::npos, warns_light) << icon << "\n" << run.out;
  }

  Install(kDarkGlyph, "logo.svg");
  Install(kLightGlyph, "logo-night.svg");
  const OrvikRun run =
      RunOrvik({"-inno", "6.6", "-dark", "logo-night.svg", "-no-ico", "-no-favicon", "-output", "both", "logo.svg"},
               work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find(warning), std::string::npos);
  EXPECT_NE(run.out.find("  WizardImageFileDynamicDark= \\\n    logo-dark-wizard-100.png, \\\n"), std::string::npos)
      << run.out;
  // The light picture's pixels are light, the dark one's dark: the
  // brightest pixel on a mid-grey page ("-alpha off", or ImageMagick 7 counts
  // the opaque page's alpha as its brightest channel).
  const auto brightness = [&](const std::string& name) {
    return std::stod(testing_support::RunImageMagick({At("both", name), "-background", "#808080", "-flatten", "-alpha",
                                                      "off", "-colorspace", "Gray", "-format", "%[fx:maxima]",
                                                      "info:"}));
  };
  EXPECT_GT(brightness("logo-dark-wizard-250.png"), 0.9);
  EXPECT_LT(brightness("logo-wizard-250.png"), 0.6);
  EXPECT_EQ(testing_support::PngSize(work_.path() / "both" / "logo-dark-small-250.png"),
            (std::pair<int, int>{159, 159}));
}

// A background source fills each of 6.7's areas whole: a tall opaque picture
// (a figure of valgrind's manual) is scaled to the area's width and cut
// evenly at the top and bottom, never squeezed, never given a border.
TEST_F(CliInnoTargetImageMagickTest, BackgroundPicturesFillTheirAreas) {
  Install(kColourful, "logo.svg");
  Install("/usr/share/doc/valgrind/html/images/dh-tree.png", "photo.png");
  const OrvikRun run =
      RunOrvik({"-inno", "6.7", "-back", "photo.png", "-no-ico", "-no-favicon", "-output", "back", "logo.svg"},
               work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::pair<int, int> areas[] = {{596, 432},  {796, 576},   {994, 720},  {1193, 864},
                                       {1272, 922}, {1471, 1066}, {1630, 1148}};
  const int scalings[] = {100, 125, 150, 175, 200, 225, 250};
  for (size_t i = 0; i < std::size(areas); ++i) {
    const std::string name = "logo-back-" + std::to_string(scalings[i]) + ".png";
    const std::filesystem::path file = work_.path() / "back" / name;
    EXPECT_EQ(testing_support::PngSize(file), areas[i]) << name;
    EXPECT_EQ(testing_support::PngDepthAndColourType(file), "8/6") << name;
    EXPECT_EQ(testing_support::CornerAlphas(file), "1,1,1,1") << name;
  }
  EXPECT_EQ(testing_support::ListFolder(work_.path() / "back").size(), 14u + 7u);
  // The 1175x1370 figure at 596 wide is 695 high: the middle 432 rows.
  const auto difference = [&](const std::vector<std::string>& expected) {
    std::vector<std::string> args = {At("back", "logo-back-100.png"), "("};
    args.insert(args.end(), expected.begin(), expected.end());
    args.insert(args.end(), {")", "-compose", "difference", "-composite", "-format", "%[fx:mean]", "info:"});
    return std::stod(testing_support::RunImageMagick(args));
  };
  const std::string source = work_.str("photo.png");
  EXPECT_LT(difference({source, "-resize", "596x", "-crop", "596x432+0+131", "+repage"}), 0.01);
  EXPECT_GT(difference({source, "-resize", "596x432!"}), 0.03);
}

}  // namespace
}  // namespace e2e
