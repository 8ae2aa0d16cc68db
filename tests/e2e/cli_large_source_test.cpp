// The console program on large sources with the real ImageMagick: the work
// follows the outputs, the pictures stay where they were, and a source
// beyond the size limits stops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::Box;
using testing_support::HalfOpaqueBox;
using testing_support::RunImageMagick;
using testing_support::TempDir;

// The box a picture of content_width x content_height, with `margin` around
// it, takes when fitted into a canvas and centred, as the outputs were
// always made from the full-size working image: the trimmed picture with its
// margin, scaled to fit, centred.
Box FittedBox(double content_width, double content_height, double margin, double canvas_width, double canvas_height) {
  const double working_width = content_width + 2 * margin;
  const double working_height = content_height + 2 * margin;
  const double scale = std::min(canvas_width / working_width, canvas_height / working_height);
  const double width = content_width * scale;
  const double height = content_height * scale;
  return {static_cast<int>(width + 0.5), static_cast<int>(height + 0.5),
          static_cast<int>((canvas_width - width) / 2 + 0.5), static_cast<int>((canvas_height - height) / 2 + 0.5)};
}

void ExpectNear(const Box& box, const Box& want, const std::string& what) {
  std::printf("%s: %dx%d+%d+%d (as before: %dx%d+%d+%d)\n", what.c_str(), box.width, box.height, box.x, box.y,
              want.width, want.height, want.x, want.y);
  EXPECT_NEAR(box.width, want.width, 2) << what;
  EXPECT_NEAR(box.height, want.height, 2) << what;
  EXPECT_NEAR(box.x, want.x, 2) << what;
  EXPECT_NEAR(box.y, want.y, 2) << what;
}

// A 4096 px PNG logo and a vector document of 8000 px: their working image
// is made at most 1256 px long, and the pictures sit in the outputs where
// the full-size working image put them, within two pixels.
TEST(CliLargeSourceTest, LargeSourcesKeepTheirPictureAndAreNeverWorkedAtFullSize) {
  TempDir work;
  // A blue rounded rectangle of 2621 x 2301 px with a yellow disc, on white.
  RunImageMagick({"-size", "4096x4096", "xc:white", "-fill", "#1f6fb2", "-draw",
                  "roundrectangle 740,900 3360,3200 240,240", "-fill", "#f2b705", "-draw", "circle 2048,2048 2048,1350",
                  work.str("logo.png")});
  // The same kind of picture as an 8000 px document: 5120 x 4480 px.
  testing_support::WriteFile(work.path() / "big.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8000\" height=\"8000\">"
                             "<rect x=\"1440\" y=\"1760\" width=\"5120\" height=\"4480\" rx=\"480\" fill=\"#1f6fb2\"/>"
                             "<circle cx=\"4000\" cy=\"4000\" r=\"1360\" fill=\"#f2b705\"/></svg>");
  struct Case {
    std::string source;
    std::string base;
    double content_width, content_height;
  };
  const Case cases[] = {{"logo.png", "logo", 2621, 2301}, {"big.svg", "big", 5120, 4480}};
  for (const Case& c : cases) {
    const OrvikRun run = RunOrvik({"-v", c.source}, work.str());
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> commands = EchoedCommands(run.out);
    for (const std::string& command : commands) {
      // No step reads the document at its own density, or writes more than the bound.
      EXPECT_EQ(command.find("-w 8000 "), std::string::npos) << command;
      EXPECT_EQ(command.find("-density 96 "), std::string::npos) << command;
    }
    if (c.source == "logo.png") {
      ASSERT_GE(commands.size(), 1u);
      EXPECT_NE(commands[0].find(" -trim +repage -bordercolor transparent -compose copy -border 13 "
                                 "-resize 1256x1256> -depth 8 -define png:compression-level=1 "),
                std::string::npos)
          << commands[0];
    }
    const std::string processed_check = work.str(c.base + "-192.png");
    ExpectNear(HalfOpaqueBox(processed_check), FittedBox(c.content_width, c.content_height, 13, 328, 628),
               c.source + " 192 DPI wizard image");
    ExpectNear(HalfOpaqueBox(work.str(c.base + ".ico") + "[0]"),
               FittedBox(c.content_width, c.content_height, 13, 256, 256), c.source + " 256 px icon");
    // No intermediate file is left: the run's own folder went with them.
    for (const std::string& name : testing_support::ListFolder(work.path())) {
      EXPECT_FALSE(name.starts_with(".orvik-")) << c.source;
    }
  }
}

// A PNG of 1024 px runs the commands it always ran: the trim without a shrink.
TEST(CliLargeSourceTest, SourceWithinTheBoundKeepsItsCommands) {
  TempDir work;
  RunImageMagick({"-size", "1024x1024", "xc:white", "-fill", "#1f6fb2", "-draw", "rectangle 200,240 820,780",
                  work.str("logo.png")});
  const OrvikRun run = RunOrvik({"-v", "logo.png"}, work.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> commands = EchoedCommands(run.out);
  // The trim, the page check, ten outputs in six runs: the header is read
  // without a run.
  ASSERT_EQ(commands.size(), 8u) << run.out;
  const std::string program = commands[0].substr(0, commands[0].find(' '));
  EXPECT_EQ(commands[0], program +
                             " -background transparent png:work-source.png -trim +repage -bordercolor "
                             "transparent -border 13 work-processed.png");
}

// A PNG whose header states 20000 x 20 px passes the width limit: the run
// stops before any image step with the source and the limit named, exit
// status 1, and the folder is left as it was.
TEST(CliLargeSourceTest, SourceBeyondTheLimitsStopsAndLeavesTheFolderAsItWas) {
  TempDir work;
  // Only the header is ever read: signature, IHDR (20000 x 20, 8-bit RGBA),
  // an empty IDAT, IEND.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                          std::string("\0\0\x4e\x20\0\0\0\x14\x08\x06\0\0\0", 13) + std::string("\0\0\0\0", 4) +
                          std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12) +
                          std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  testing_support::WriteFile(work.path() / "wide.png", png);
  const OrvikRun run = RunOrvik({"wide.png"}, work.str());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("\nHiba: A(z) 'wide.png' forráskép túl nagy (20000x20): meghaladja az ImageMagick "
                         "korlátját (MAGICK_WIDTH_LIMIT=16384)!\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(testing_support::ListFolder(work.path()), std::vector<std::string>{"wide.png"});
}

}  // namespace
}  // namespace e2e
