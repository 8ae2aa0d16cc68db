// gui::Convert, the windowed program's conversion, with the real ImageMagick.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "config/config.h"
#include "converter/operations.h"
#include "gui/convert_button.h"
#include "image_probe.h"
#include "messages/log_voice.h"
#include "platform/lookpath.h"
#include "test_support.h"
#include "tools/find_magick.h"

namespace gui {
namespace {

using testing_support::CornerAlphas;
using testing_support::IcoEntrySizes;
using testing_support::PngSize;
using testing_support::RunImageMagick;
using testing_support::TempDir;

// What a run gave back: the error that stopped it and the outputs it made.
// The stop of a run as the window words it (messages::LogStopMessage).
struct StopError {
  std::optional<pipeline::Stop> stop;
  bool ok() const { return !stop; }
  std::string message() const { return stop ? messages::LogStopMessage(*stop) : ""; }
};

struct RunOutcome {
  StopError error;
  std::vector<std::string> made;
};

RunOutcome RunFields(const ConversionFields& fields, const OnLog& on_log = nullptr) {
  RunOutcome outcome;
  outcome.error.stop = Convert(fields, converter::ChildProcesses(), on_log, &outcome.made);
  return outcome;
}

std::string Alpha(const std::string& image, const std::string& x, const std::string& y) {
  return RunImageMagick({image, "-format", "%[fx:p{" + x + "," + y + "}.a]", "info:"});
}

// A blue square on a white page, 241 px wide: large enough for every output.
void MakeLogo(const std::string& path) {
  RunImageMagick({"-size", "600x400", "xc:white", "-fill", "#2a6fdb", "-draw", "rectangle 180,80 420,320", path});
}

class GuiConvertImageMagickTest : public ::testing::Test {
 protected:
  GuiConvertImageMagickTest() {
    const std::string program = testing_support::ImageMagickProgram();
    config::SetMagickPath(platform::LookPath(program).value_or(program));
  }
  ~GuiConvertImageMagickTest() override { config::SetMagickPath(""); }

  TempDir work_;
};

TEST_F(GuiConvertImageMagickTest, WhiteBackgroundBecomesTransparent) {
  MakeLogo(work_.str("logo.png"));
  ConversionFields fields;
  fields.source_text = work_.str("logo.png");
  const RunOutcome result = RunFields(fields);
  ASSERT_TRUE(result.error.ok()) << result.error.message();
  ASSERT_EQ(result.made.size(), 10u);
  EXPECT_EQ(IcoEntrySizes(work_.path() / "logo.ico"), (std::vector<int>{256, 128, 64, 48, 32, 16}));
  EXPECT_EQ(IcoEntrySizes(work_.path() / "favicon.ico"), (std::vector<int>{48, 32, 16}));
  EXPECT_EQ(PngSize(work_.path() / "logo-144.png"), (std::pair<int, int>{246, 471}));
  EXPECT_EQ(PngSize(work_.path() / "logo-80.png"), (std::pair<int, int>{80, 80}));
  EXPECT_EQ(CornerAlphas(work_.path() / "logo-110.png"), "0,0,0,0");
  EXPECT_EQ(Alpha(work_.str("logo-110.png"), "55", "55"), "1");
  EXPECT_EQ(testing_support::ListFolder(work_.path()).size(), 11u);

  // Untrimmed, the white page itself is what turned transparent.
  TempDir untrimmed;
  fields.output_text = untrimmed.str();
  fields.no_trim = true;
  ASSERT_TRUE(RunFields(fields).error.ok());
  EXPECT_EQ(Alpha(untrimmed.str("logo-96.png"), "0", "157"), "0");
  EXPECT_EQ(Alpha(untrimmed.str("logo-96.png"), "82", "157"), "1");
  EXPECT_EQ(testing_support::ListFolder(untrimmed.path()).size(), 10u);
}

// The outputs render side by side: the log reaches the callback on the caller's
// thread in catalogue order, and an output ImageMagick cannot write (a folder
// in its way) is logged in its place while the others are made.
TEST_F(GuiConvertImageMagickTest, LogInCatalogueOrderWithAFailedOutputInTheMiddle) {
  MakeLogo(work_.str("logo.png"));
  std::filesystem::create_directory(work_.path() / "logo-120.png");
  std::vector<std::string> log;
  const std::thread::id caller = std::this_thread::get_id();
  ConversionFields fields;
  fields.source_text = work_.str("logo.png");
  const OnLog on_log = [&](const std::string& line) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    log.push_back(line);
  };
  const RunOutcome result = RunFields(fields, on_log);
  ASSERT_TRUE(result.error.ok()) << result.error.message();
  const std::vector<std::string> want = {
      "Forrásfájl: " + work_.str("logo.png"),
      "Kimeneti mappa: " + work_.str(),
      "Fehér háttér eltávolítása...",
      "Margó módosítás: trim + 13 px keret",
      "ICO fájl generálása...",
      "  Létrehozva: logo.ico",
      "Favicon generálása...",
      "  Létrehozva: favicon.ico",
      "WizardImageFile képek generálása...",
      "  164x314 @ 96 DPI: logo-96.png",
      "  Hiba (205x392): ",
      "  246x471 @ 144 DPI: logo-144.png",
      "  328x628 @ 192 DPI: logo-192.png",
      "WizardSmallImageFile képek generálása...",
      "  55x55 @ 96 DPI: logo-55.png",
      "  68x68 @ 120 DPI: logo-68.png",
      "  80x80 @ 144 DPI: logo-80.png",
      "  110x110 @ 192 DPI: logo-110.png",
      "Összesen 9 fájl létrehozva.",
      "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz kapcsold be a 'Wizard képek BMP "
      "formátumban (Inno Setup 6.5.2 előtt)' beállítást.",
      "Tipp: az 'Inno Setup:' választóban a cél verziót megadva minden Windows-nagyításhoz pontosan akkora kép "
      "készül, amekkorát az Inno Setup ott kirajzol.",
  };
  ASSERT_EQ(log.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    if (i == 10) {
      EXPECT_EQ(log[i].rfind(want[i], 0), 0u) << log[i];
      EXPECT_GT(log[i].size(), want[i].size()) << "the error's text follows";
    } else {
      EXPECT_EQ(log[i], want[i]) << i;
    }
  }
  std::vector<std::string> want_files;
  for (const char* name : {"logo.ico", "favicon.ico", "logo-96.png", "logo-144.png", "logo-192.png", "logo-55.png",
                           "logo-68.png", "logo-80.png", "logo-110.png"}) {
    want_files.push_back(work_.str(name));
  }
  EXPECT_EQ(result.made, want_files);
  EXPECT_EQ(testing_support::ListFolder(work_.path()).size(), 11u);  // nine outputs, the folder, the source
}

TEST_F(GuiConvertImageMagickTest, SvgSource) {
  testing_support::WriteFile(work_.path() / "logo.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                             "<circle cx=\"200\" cy=\"150\" r=\"90\" fill=\"#e4572e\"/></svg>");
  ConversionFields fields;
  fields.source_text = work_.str("logo.svg");
  fields.no_ico = fields.no_favicon = true;
  const RunOutcome result = RunFields(fields);
  ASSERT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(result.made.size(), 8u);
  EXPECT_EQ(PngSize(work_.path() / "logo-192.png"), (std::pair<int, int>{328, 628}));
  EXPECT_EQ(CornerAlphas(work_.path() / "logo-55.png"), "0,0,0,0");
  EXPECT_EQ(testing_support::ListFolder(work_.path()).size(), 9u);
}

TEST_F(GuiConvertImageMagickTest, IcoExtractionTakesTheLargestImageInEitherOrder) {
  const converter::InvocationContext context =
      converter::WindowedContext(converter::ChildProcesses(), tools::FindMagick);
  for (const std::string order : {"16,48,64", "64,48,16", "48,64,16"}) {
    RunImageMagick({"-size", "64x64", "xc:white", "-fill", "red", "-draw", "rectangle 16,16 47,47", "-define",
                    "icon:auto-resize=" + order, work_.str("app.ico")});
    ASSERT_TRUE(converter::extractLargestFromICO(context, work_.str("app.ico"), work_.str("largest.png")).ok());
    EXPECT_EQ(PngSize(work_.path() / "largest.png"), (std::pair<int, int>{64, 64})) << order;
  }
  std::filesystem::remove(work_.path() / "largest.png");

  TempDir out;
  ConversionFields fields;
  fields.source_text = work_.str("app.ico");
  fields.output_text = out.str();
  const RunOutcome result = RunFields(fields);
  ASSERT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(result.made.size(), 10u);
  EXPECT_EQ(testing_support::ListFolder(out.path()).size(), 10u);
}

// Only the white background goes: a white shape inside the picture stays
// opaque white (on a dark taskbar or a dark installer page it would
// otherwise show the page through), and what was transparent stays so.
TEST_F(GuiConvertImageMagickTest, WhiteInsideThePictureStays) {
  // A blue disc with a white square in it and a transparent hole below the
  // square, on a white page.
  RunImageMagick({"-size",
                  "300x300",
                  "xc:white",
                  "-fill",
                  "#2a6fdb",
                  "-draw",
                  "circle 150,150 150,30",
                  "-fill",
                  "white",
                  "-draw",
                  "rectangle 120,100 180,160",
                  "-alpha",
                  "set",
                  "(",
                  "-size",
                  "20x10",
                  "xc:none",
                  ")",
                  "-geometry",
                  "+140+200",
                  "-compose",
                  "copy",
                  "-composite",
                  work_.str("logo.png")});
  ASSERT_EQ(Alpha(work_.str("logo.png"), "150", "205"), "0");
  for (const bool trim : {true, false}) {
    TempDir out;
    ConversionFields fields;
    fields.source_text = work_.str("logo.png");
    fields.output_text = out.str();
    fields.no_trim = !trim;
    fields.no_ico = fields.no_favicon = fields.no_small = true;
    const RunOutcome result = RunFields(fields);
    ASSERT_TRUE(result.error.ok()) << result.error.message();
    // logo-192.png: the picture, 300 px untrimmed or 267 trimmed, fitted into
    // 328x628 and centred; the square's middle is the picture's middle, a
    // little higher.
    const std::string image = out.str("logo-192.png");
    const double scale = 328.0 / (trim ? 267 : 300);
    const auto at = [&](double x, double y) {
      const double origin = trim ? 30 - 13 : 0;  // where the processed image starts in the page
      return std::pair{std::to_string(static_cast<int>((x - origin) * scale)),
                       std::to_string(static_cast<int>(314 - (trim ? 267 : 300) * scale / 2 + (y - origin) * scale))};
    };
    const auto [square_x, square_y] = at(150, 130);
    EXPECT_EQ(Alpha(image, square_x, square_y), "1") << trim;
    EXPECT_EQ(RunImageMagick({image, "-format", "%[fx:p{" + square_x + "," + square_y + "}.r]", "info:"}), "1")
        << "the square is white: " << trim;
    const auto [disc_x, disc_y] = at(150, 60);
    EXPECT_EQ(Alpha(image, disc_x, disc_y), "1") << trim;
    const auto [hole_x, hole_y] = at(150, 205);
    EXPECT_EQ(Alpha(image, hole_x, hole_y), "0") << "the hole stays: " << trim;
    EXPECT_EQ(CornerAlphas(out.path() / "logo-192.png"), "0,0,0,0") << trim;
    if (!trim) {
      const auto [page_x, page_y] = at(8, 150);  // the white page left of the disc
      EXPECT_EQ(Alpha(image, page_x, page_y), "0");
    }
  }
}

// The window's log names a source too small for the large outputs, after the
// margin line and before the first output.
TEST_F(GuiConvertImageMagickTest, SmallSourceIsNamedInTheLog) {
  RunImageMagick({"-size", "48x40", "xc:white", "-fill", "#2a6fdb", "-draw", "circle 24,20 24,4",
                  work_.str("logo.png")});
  std::vector<std::string> log;
  ConversionFields fields;
  fields.source_text = work_.str("logo.png");
  fields.no_favicon = true;
  const OnLog on_log = [&](const std::string& line) { log.push_back(line); };
  const RunOutcome result = RunFields(fields, on_log);
  ASSERT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(result.made.size(), 9u);
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[3], "Margó módosítás: trim + 13 px keret");
  EXPECT_EQ(log[4],
            "Figyelem: a forráskép (48x40) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak "
            "lesznek.");
  // The margin's 13 px are 39% of the 33 px the trim keeps.
  EXPECT_EQ(log[5],
            "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 39%-a; a 'Margó (px vagy %):' mezőbe "
            "írt 5% bármekkora forrásból ugyanazt a kompozíciót adja.");
  EXPECT_EQ(log[6], "ICO fájl generálása...");
}

}  // namespace
}  // namespace gui
