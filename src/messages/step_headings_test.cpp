/*
 * Checks the section headings in both voices and the forms of the margin line. The table gives
 * each step its console and log text side by side, so a purpose leaking into the log or missing
 * from the console shows at once. The margin line is tested apart, as it depends on numbers and
 * not on the voice.
 */
#include "messages/step_headings.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using pipeline::Step;

TEST(StepHeadingsTest, EitherVoice) {
  const struct {
    Step step;
    // An empty optional means that no line at all is expected, which is not the same as an empty
    // line.
    std::optional<std::string> console;
    std::optional<std::string> log;
  } cases[] = {
      {Step::kStageSource, std::nullopt, std::nullopt},
      {Step::kReadSource, std::nullopt, std::nullopt},
      {Step::kDrawVector, std::nullopt, std::nullopt},
      {Step::kShrink, std::nullopt, std::nullopt},
      {Step::kTrim, std::nullopt, std::nullopt},  // MarginLine
      {Step::kExtractIcon, "ICO fájl detektálva, legnagyobb kép kinyerése...",
       "ICO fájl detektálva, legnagyobb kép kinyerése..."},
      {Step::kMakeTransparent, "Fehér háttér eltávolítása...", "Fehér háttér eltávolítása..."},
      {Step::kAppIcon, "ICO fájl generálása (Inno Setup alkalmazás ikon)...", "ICO fájl generálása..."},
      {Step::kFavicon, "Favicon generálása (weboldal ikon)...", "Favicon generálása..."},
      {Step::kWizardImages, "WizardImageFile képek generálása (bal oldali nagy kép)...",
       "WizardImageFile képek generálása..."},
      {Step::kWizardSmallImages, "WizardSmallImageFile képek generálása (jobb felső sarok)...",
       "WizardSmallImageFile képek generálása..."},
      {Step::kDarkWizardImages, "WizardImageFileDynamicDark képek generálása (sötét oldal, bal oldali nagy kép)...",
       "WizardImageFileDynamicDark képek generálása..."},
      {Step::kDarkWizardSmallImages,
       "WizardSmallImageFileDynamicDark képek generálása (sötét oldal, jobb felső sarok)...",
       "WizardSmallImageFileDynamicDark képek generálása..."},
  };
  for (const auto& c : cases) {
    // The step is streamed as its number, so a failure tells which row it was even where the texts
    // are absent.
    EXPECT_EQ(StepHeading(c.step, Voice::kConsole), c.console) << static_cast<int>(c.step);
    EXPECT_EQ(StepHeading(c.step, Voice::kLog), c.log) << static_cast<int>(c.step);
  }
}

TEST(StepHeadingsTest, MarginLine) {
  EXPECT_EQ(MarginLine(13, std::nullopt, std::nullopt), "Margó módosítás: trim + 13 px keret");
  // The 13 must not appear: with a share given, the line shows the share and the 26 pixels it came
  // to.
  EXPECT_EQ(MarginLine(13, 5.0, 26), "Margó módosítás: trim + 5% keret (26 px)");
  // Without pixels the brackets go too, and the share keeps both its decimals.
  EXPECT_EQ(MarginLine(13, 7.25, std::nullopt), "Margó módosítás: trim + 7.25% keret");
}

}  // namespace
}  // namespace messages
