#include "cli/output_choice.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(OutputChoiceTest, TheThreeOptionsTogether) {
  struct Case {
    const char* inno;
    bool bmp;
    const char* dark;
    bool accepted;
    converter::BitmapFormat format;
    const char* error_start;  // with `accepted` false
  };
  using converter::BitmapFormat;
  const Case cases[] = {
      {"", false, "", true, BitmapFormat::kPng, ""},
      {"", true, "", true, BitmapFormat::kBmp, ""},
      {"6.4", false, "", true, BitmapFormat::kBmp, ""},  // before 6.5: BMP without asking
      {"6.4", true, "", true, BitmapFormat::kBmp, ""},
      {"6.0", false, "", true, BitmapFormat::kBmp, ""},
      {"6.5", false, "", true, BitmapFormat::kPng, ""},
      {"6.6", false, "d.svg", true, BitmapFormat::kPng, ""},
      {"7.1", false, "d.svg", true, BitmapFormat::kPng, ""},
      {"6.5", true, "", false, BitmapFormat::kPng, "Hiba: A -bmp opció az Inno Setup 6.5 előtti verzióihoz való"},
      {"7", true, "", false, BitmapFormat::kPng, "Hiba: A -bmp opció"},
      {"5.5", false, "", false, BitmapFormat::kPng, "Hiba: A(z) '5.5' nem támogatott Inno Setup verzió!"},
      {"6.x", false, "", false, BitmapFormat::kPng, "Hiba: A(z) '6.x' nem támogatott Inno Setup verzió!"},
      {"", false, "d.svg", false, BitmapFormat::kPng, "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell"},
      {"6.5", false, "d.svg", false, BitmapFormat::kPng, "Hiba: A -dark opcióhoz"},
  };
  for (const Case& c : cases) {
    Options options;
    options.inno = c.inno;
    options.bmp = c.bmp;
    options.dark = c.dark;
    OutputChoice target;
    std::string error;
    const std::string name = std::string(c.inno) + (c.bmp ? " -bmp" : "") + " " + c.dark;
    ASSERT_EQ(SettleOutputChoice(options, &target, &error), c.accepted) << name << ": " << error;
    if (!c.accepted) {
      EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << name << ": " << error;
      continue;
    }
    EXPECT_EQ(target.format, c.format) << name;
    EXPECT_EQ(target.inno.has_value(), *c.inno != '\0') << name;
    EXPECT_EQ(target.dark_images, *c.dark != '\0') << name;
  }
}

TEST(OutputChoiceTest, ErrorLinesInFull) {
  Options options;
  options.inno = "6.6";
  options.bmp = true;
  OutputChoice target;
  std::string error;
  EXPECT_FALSE(SettleOutputChoice(options, &target, &error));
  EXPECT_EQ(error,
            "Hiba: A -bmp opció az Inno Setup 6.5 előtti verzióihoz való, az Inno Setup 6.6 PNG képeket kap! Hagyd el "
            "a -bmp opciót.");
  options = {};
  options.inno = "5";
  EXPECT_FALSE(SettleOutputChoice(options, &target, &error));
  EXPECT_EQ(error,
            "Hiba: A(z) '5' nem támogatott Inno Setup verzió! Adj meg 6.0 vagy újabbat, például -inno 6.4 vagy -inno "
            "6.6.");
  options = {};
  options.dark = "logo-dark.svg";
  EXPECT_FALSE(SettleOutputChoice(options, &target, &error));
  EXPECT_EQ(error,
            "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)!");
}

}  // namespace
}  // namespace cli
