/*
 * Checks the exact text of the lines for made and failed files, built from StepFile values filled
 * in by hand, so no step runs and no file is touched. Fields a case leaves out keep their
 * defaults, and several cases depend on that to reach the fallback wording.
 */
#include "messages/output_lines.h"

#include <gtest/gtest.h>

#include "platform/process_status.h"

namespace messages {
namespace {

using pipeline::Step;

// Covers bitmaps with and without a scaling, and the same fault reported for a bitmap and for an
// icon.
TEST(OutputLinesTest, MadeAndFailed) {
  // The fault joins an exit status and the tool's output, so the expected text holds both: "exit
  // status 1: nem megy".
  const converter::Fault error =
      converter::fault::ToolFailed{{.output = "nem megy", .cause = platform::ExitStatusFailure(1)}};
  // No scaling is set, so the line shows the DPI without a percentage.
  const pipeline::StepFile bitmap{
      .step = Step::kWizardImages, .path = "out/logo-96.png", .width = 164, .height = 314, .dpi = 96};
  // An icon's failure line carries no size, so width and height can stay unset.
  const pipeline::StepFile icon{.step = Step::kFavicon, .path = "out/favicon.ico"};
  EXPECT_EQ(BitmapMadeLine(bitmap), "  164x314 @ 96 DPI: logo-96.png");
  const pipeline::StepFile target_bitmap{.step = Step::kWizardImages,
                                         .path = "out/logo-wizard-150.png",
                                         .width = 336,
                                         .height = 643,
                                         .dpi = 144,
                                         .scaling = 150};
  // The folder "out/" is dropped and the scaling comes before the DPI.
  EXPECT_EQ(BitmapMadeLine(target_bitmap), "  336x643 @ 150% (144 DPI): logo-wizard-150.png");
  EXPECT_EQ(OutputFailedLine(bitmap, error), "  Hiba (164x314): exit status 1: nem megy");
  EXPECT_EQ(OutputFailedLine(icon, error), "  Hiba: exit status 1: nem megy");
}

// The console names an icon by its path and tells of the extraction; the
// log names the icon alone and says nothing of intermediate files.
TEST(OutputLinesTest, MadeLineInEitherVoice) {
  const pipeline::StepFile icon{.step = Step::kAppIcon, .path = "out/logo.ico"};
  const pipeline::StepFile bitmap{
      .step = Step::kWizardSmallImages, .path = "out/logo-55.png", .width = 55, .height = 55, .dpi = 96};
  // All the numbers are present here, so the line can name the fifth of six images.
  const pipeline::StepFile extracted{.step = Step::kExtractIcon,
                                     .path = "out/.orvik-x/work-ico-temp.png",
                                     .width = 256,
                                     .height = 256,
                                     .ico_image = 5,
                                     .ico_images = 6};
  // The same step without size or place, which leads to the general wording about the largest
  // image.
  const pipeline::StepFile unlisted{.step = Step::kExtractIcon, .path = "out/.orvik-x/work-ico-temp.png"};
  // Trimming makes neither an icon nor a bitmap and is not an extraction, so both voices must stay
  // silent.
  const pipeline::StepFile trimmed{.step = Step::kTrim, .path = "out/work-processed.png"};
  EXPECT_EQ(MadeLine(icon, Voice::kConsole), "  Létrehozva: out/logo.ico");
  EXPECT_EQ(MadeLine(icon, Voice::kLog), "  Létrehozva: logo.ico");
  // A bitmap's line is the same in both voices; the voice changes only how an icon is named.
  EXPECT_EQ(MadeLine(bitmap, Voice::kConsole), "  55x55 @ 96 DPI: logo-55.png");
  EXPECT_EQ(MadeLine(bitmap, Voice::kLog), "  55x55 @ 96 DPI: logo-55.png");
  // What was taken, not the run's own file, which is gone when it ends.
  EXPECT_EQ(MadeLine(extracted, Voice::kConsole), "  Kinyerve: 256x256 px-es kép, az ICO 5. képe (6 közül)");
  EXPECT_EQ(MadeLine(unlisted, Voice::kConsole), "  Kinyerve: az ICO legnagyobb képe");
  // The very file that has a line in the console has none in the log.
  EXPECT_EQ(MadeLine(extracted, Voice::kLog), std::nullopt);
  EXPECT_EQ(MadeLine(trimmed, Voice::kConsole), std::nullopt);
  EXPECT_EQ(MadeLine(trimmed, Voice::kLog), std::nullopt);
}

// An icon whose entries came from an ICO source's own images says which.
TEST(OutputLinesTest, OwnArtLine) {
  // Not const, because the sizes are added after the empty case has been checked.
  pipeline::StepFile icon{.step = Step::kAppIcon, .path = "out/logo.ico"};
  EXPECT_EQ(OwnArtLine(icon), std::nullopt);
  icon.own_art_sizes = {48, 32, 16};
  EXPECT_EQ(OwnArtLine(icon), "  A forrás saját képeiből: 48x48, 32x32, 16x16");
}

}  // namespace
}  // namespace messages
