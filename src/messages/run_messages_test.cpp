/*
 * Pins the exact wording of the sentences a run can say: capitalising, step errors, stops,
 * warnings and the lines about output files. Each test builds the small pipeline struct a sentence
 * is made from, passes it in and compares the whole string, so a changed space, bracket or full
 * stop fails here. No tool or file is touched: the errors are made up with
 * platform::Status::Error, and their text has to come through unchanged.
 */
#include "messages/run_messages.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using pipeline::Step;

TEST(RunMessagesTest, Capitalised) {
  EXPECT_EQ(Capitalised("hiba az ICO feldolgozása során: x"), "Hiba az ICO feldolgozása során: x");
  EXPECT_EQ(Capitalised(ImageMagickNotFound()), "Az ImageMagick (magick) nem található");
  // A capital at the start stays a capital, so capitalising twice does no harm.
  EXPECT_EQ(Capitalised("Már nagy"), "Már nagy");
  EXPECT_EQ(Capitalised("átírás"), "átírás");  // only an ASCII first letter changes
  // An empty text has no first letter to change and must come back empty.
  EXPECT_EQ(Capitalised(""), "");
}

TEST(RunMessagesTest, StepErrors) {
  const platform::Status error = platform::Status::Error("exit status 1: nem megy");
  // The two expectations of a row belong together: where has_words is false, the message is the
  // bare error with nothing before it.
  const struct {
    Step step;
    bool has_words;
    std::string message;
  } cases[] = {
      {Step::kExtractIcon, true, "hiba az ICO feldolgozása során: exit status 1: nem megy"},
      {Step::kDrawVector, true, "hiba az SVG rajzolása során: exit status 1: nem megy"},
      {Step::kMakeTransparent, true, "hiba a transzparencia létrehozása során: exit status 1: nem megy"},
      {Step::kTrim, true, "hiba a margó módosítás során: exit status 1: nem megy"},
      {Step::kAppIcon, false, "exit status 1: nem megy"},
      {Step::kFavicon, false, "exit status 1: nem megy"},
      {Step::kWizardImages, false, "exit status 1: nem megy"},
      {Step::kWizardSmallImages, false, "exit status 1: nem megy"},
  };
  for (const auto& c : cases) {
    // The row's message is streamed so that a failing flag shows which sentence it belongs to.
    EXPECT_EQ(StepErrorHasWords(c.step), c.has_words) << c.message;
    EXPECT_EQ(StepError(c.step, error), c.message);
  }
}

TEST(RunMessagesTest, StopSentences) {
  // A step of the dark source says whose it is.
  pipeline::Stop stop;
  stop.reason = pipeline::StopReason::kStepFailed;
  stop.source = "logo-dark.svg";
  stop.step = Step::kTrim;
  stop.error = platform::Status::Error("exit status 1: rossz");
  EXPECT_EQ(StopStepError(stop), "hiba a margó módosítás során: exit status 1: rossz");
  // Only the flag changes between the two checks. The source's name appears now, and the dark
  // wrapping goes outside the step's own words, so the sentence reads from the source to the step
  // to the error.
  stop.dark_source = true;
  EXPECT_EQ(StopStepError(stop),
            "hiba a sötét forráskép ('logo-dark.svg') feldolgozása során: hiba a margó módosítás során: exit status "
            "1: rossz");
  EXPECT_EQ(SourceMissing("C:\\img\\x.png"), "a 'C:\\img\\x.png' fájl nem található");
  EXPECT_EQ(ImageMagickNotFound(), "az ImageMagick (magick) nem található");
  EXPECT_EQ(FolderNotMade(platform::Status::Error("Access is denied.")),
            "nem sikerült létrehozni a kimeneti mappát: Access is denied.");
}

TEST(RunMessagesTest, Warnings) {
  // Width and height differ (32 and 24) so that swapped numbers would show. The "-" is advice this
  // kind of warning must leave out.
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kSmallSource, .source_width = 32, .source_height = 24,
                     .output_width = 328, .output_height = 628},
                    "-"),
            "Figyelem: a forráskép (32x24) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak "
            "lesznek.");
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kSvgWithoutLibrsvg}, "-"),
            "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
            "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a "
            "PATH-ba.");
  // The advice is passed without a full stop, since the sentence adds its own after it.
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kFadesOnDarkPage, .standing_out_percent = 4},
                    "adj meg sötét oldalra szánt képet a -dark opcióval"),
            "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; adj meg "
            "sötét oldalra szánt képet a -dark opcióval.");
}

TEST(RunMessagesTest, OutputLines) {
  const platform::Status error = platform::Status::Error("exit status 1: nem megy");
  // No scaling is given here, which selects the short form with the DPI alone; the folder "out/"
  // is dropped from the name.
  const pipeline::StepFile bitmap{.step = Step::kWizardImages, .path = "out/logo-96.png", .width = 164,
                                  .height = 314, .dpi = 96};
  const pipeline::StepFile icon{.step = Step::kFavicon, .path = "out/favicon.ico"};
  EXPECT_EQ(BitmapMadeLine(bitmap), "  164x314 @ 96 DPI: logo-96.png");
  // With a scaling the line leads with it and puts the DPI in brackets: 150% of 96 is 144.
  const pipeline::StepFile target_bitmap{.step = Step::kWizardImages, .path = "out/logo-wizard-150.png",
                                         .width = 336, .height = 643, .dpi = 144, .scaling = 150};
  EXPECT_EQ(BitmapMadeLine(target_bitmap), "  336x643 @ 150% (144 DPI): logo-wizard-150.png");
  EXPECT_EQ(OutputFailedLine(bitmap, error), "  Hiba (164x314): exit status 1: nem megy");
  // The icon has no width and height set, so no size stands in brackets.
  EXPECT_EQ(OutputFailedLine(icon, error), "  Hiba: exit status 1: nem megy");
}

}  // namespace
}  // namespace messages
