/*
 * Runs tables of option combinations through SettleOutputChoice and compares the settled choice or
 * the start of the refusal's line. A last test compares three error lines in full. Both tables go
 * through Settle, which splits the returned variant into a bool and two out parameters.
 */
#include "cli/output_choice.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// The choice into *target, or false with the refusal's line in *error.
bool Settle(const Options& options, OutputChoice* target, std::string* error) {
  const std::variant<OutputChoice, RefusedChoice> choice = SettleOutputChoice(options);
  if (const auto* refused = std::get_if<RefusedChoice>(&choice)) {
    *error = refused->error_line;
    // *target keeps its old value here, as *error does on success, so a caller must look at the
    // result before reading either.
    return false;
  }
  *target = std::get<OutputChoice>(choice);
  return true;
}

// Walks the version limits from both sides: 6.5.1 still takes BMP while 6.5.2 refuses -bmp, and
// dark pictures are refused at 6.5 but accepted at 6.6.
TEST(OutputChoiceTest, TheThreeOptionsTogether) {
  struct Case {
    const char* inno;
    bool bmp;
    const char* dark;
    bool accepted;
    // Compared for accepted rows only; in a refused row it is a filler.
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
      {"6.5", false, "", true, BitmapFormat::kBmp, ""},  // PNG from 6.5.2 on
      {"6.5.1", true, "", true, BitmapFormat::kBmp, ""},
      {"6.5.2", false, "", true, BitmapFormat::kPng, ""},
      {"6.6", false, "d.svg", true, BitmapFormat::kPng, ""},
      {"7.1", false, "d.svg", true, BitmapFormat::kPng, ""},
      {"6.5.2", true, "", false, BitmapFormat::kPng, "Hiba: A -bmp opció az Inno Setup 6.5.2 előtti verzióihoz való"},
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
    // An assertion, not an expectation: after a wrong verdict the checks below would read a target
    // or an error that was not filled in.
    ASSERT_EQ(Settle(options, &target, &error), c.accepted) << name << ": " << error;
    if (!c.accepted) {
      // rfind with position 0 can match only at the start, so this tests for a prefix.
      EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << name << ": " << error;
      continue;
    }
    EXPECT_EQ(target.format, c.format) << name;
    // An empty text in the table stands for an option left out, so its first character tells
    // whether a target is expected.
    EXPECT_EQ(target.inno.has_value(), *c.inno != '\0') << name;
    EXPECT_EQ(target.dark_images, *c.dark != '\0') << name;
  }
}

TEST(OutputChoiceTest, StyleSizeAndBackground) {
  struct Case {
    const char* inno;
    const char* style;
    const char* size;
    const char* back;
    const char* back_dark;
    const char* error_start;  // empty: accepted
    // The layout expected of an accepted row. Fields not named keep their defaults, so {} means
    // that nothing was asked for.
    converter::WizardLayout layout;
  };
  using converter::WizardStyle;
  // A single size fills both percentages (150 gives 150 and 150), while a pair is width, then
  // height. The "classic" row names no style in its layout because it expects classic to be the
  // default. "Modern" is refused for its capital letter, and the last two rows differ only in
  // version, which changes the reason for the refusal.
  const Case cases[] = {
      {"6.4", "modern", "", "", "", "", {.style = WizardStyle::kModern}},
      {"6.4", "classic", "150", "", "", "", {.width_percent = 150, .height_percent = 150}},
      {"6.6", "", "100,150", "", "", "", {.width_percent = 100, .height_percent = 150}},
      {"6.7", "", "", "p.png", "n.png", "", {}},
      {"9.0", "", "", "p.png", "", "", {}},
      {"6.4", "Modern", "", "", "", "Hiba: A(z) 'Modern' nem WizardStyle!", {}},
      {"6.4", "", "99", "", "", "Hiba: Hibás -wizard-size érték: '99'!", {}},
      {"", "", "120", "", "", "Hiba: A -wizard-style és a -wizard-size opcióhoz -inno kell", {}},
      {"", "modern", "", "", "", "Hiba: A -wizard-style és a -wizard-size opcióhoz -inno kell", {}},
      {"6.6", "", "", "p.png", "", "Hiba: A -back opcióhoz -inno 6.7 vagy újabb kell", {}},
      {"", "", "", "p.png", "", "Hiba: A -back opcióhoz -inno 6.7 vagy újabb kell", {}},
      {"6.7", "", "", "", "n.png", "Hiba: A -back-dark opcióhoz -back is kell!", {}},
      {"6.6", "", "", "", "n.png", "Hiba: A -back opcióhoz -inno 6.7 vagy újabb kell", {}},
  };
  for (const Case& c : cases) {
    Options options;
    options.inno = c.inno;
    options.wizard_style = c.style;
    options.wizard_size = c.size;
    options.back = c.back;
    options.back_dark = c.back_dark;
    OutputChoice target;
    std::string error;
    const std::string name = std::string(c.inno) + " " + c.style + " " + c.size + " " + c.back + " " + c.back_dark;
    // This table has no accepted column: an empty error start means the row must pass.
    const bool accepted = *c.error_start == '\0';
    ASSERT_EQ(Settle(options, &target, &error), accepted) << name << ": " << error;
    if (!accepted) {
      EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << name << ": " << error;
      continue;
    }
    EXPECT_EQ(target.wizard, c.layout) << name;
    EXPECT_EQ(target.back_images, *c.back != '\0') << name;
    EXPECT_EQ(target.dark_back_images, *c.back_dark != '\0') << name;
  }
}

// Pins the complete wording, including the version repeated from the command line, where the
// tables compare only beginnings.
TEST(OutputChoiceTest, ErrorLinesInFull) {
  Options options;
  options.inno = "6.6";
  options.bmp = true;
  OutputChoice target;
  std::string error;
  EXPECT_FALSE(Settle(options, &target, &error));
  EXPECT_EQ(
      error,
      "Hiba: A -bmp opció az Inno Setup 6.5.2 előtti verzióihoz való, az Inno Setup 6.6 PNG képeket kap! Hagyd el "
      "a -bmp opciót.");
  // Each case starts from fresh options.
  options = {};
  options.inno = "5";
  EXPECT_FALSE(Settle(options, &target, &error));
  EXPECT_EQ(error,
            "Hiba: A(z) '5' nem támogatott Inno Setup verzió! Adj meg 6.0 vagy újabbat, például -inno 6.4 vagy -inno "
            "6.6.");
  // Without this reset the "5" would remain and be refused for its version before -dark is looked
  // at.
  options = {};
  options.dark = "logo-dark.svg";
  EXPECT_FALSE(Settle(options, &target, &error));
  EXPECT_EQ(error,
            "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)!");
}

}  // namespace
}  // namespace cli
