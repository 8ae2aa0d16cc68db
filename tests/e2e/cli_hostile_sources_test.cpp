// Sources made to cost a lot, with the real ImageMagick and rsvg-convert:
// each is read within the run's bounds and ends with whole files or a
// clear line.
#include <gtest/gtest.h>

#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
#include "platform/lookpath.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::RunImageMagick;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// An animation: its first frame makes the outputs, and the report says so
// once; no frame file is left.
TEST(CliHostileSourcesTest, AnAnimationIsReadAsItsFirstFrame) {
  TempDir work;
  // A coloured square on white in each frame: red, then blue, then green.
  std::vector<std::string> frames;
  for (const char* colour : {"red", "blue", "green"}) {
    frames.insert(frames.end(),
                  {"(", "-size", "300x250", "xc:white", "-fill", colour, "-draw", "rectangle 50,25 250,225", ")"});
  }
  frames.insert(frames.end(), {"-loop", "0", work.str("logo.gif")});
  RunImageMagick(frames);
  for (const bool trim : {true, false}) {
    std::vector<std::string> args = {"-output", trim ? "trimmed" : "whole", "logo.gif"};
    if (!trim) args.insert(args.begin(), "-no-trim");
    const OrvikRun run = RunOrvik(args, work.str());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Figyelem: a forráskép 3 képből áll (animáció vagy többoldalas fájl); csak az elsőt "
                           "használom.\n"),
              std::string::npos)
        << run.out;
    const std::string folder = trim ? "trimmed" : "whole";
    EXPECT_EQ(ListFolder(work.path() / folder).size(), 10u) << folder;
    EXPECT_EQ(RunImageMagick({work.str(folder + "/logo-110.png"), "-format", "%[fx:p{55,55}.r],%[fx:p{55,55}.b]",
                              "info:"}),
              "1,0")
        << folder;
  }
}

// A document whose units ImageMagick and librsvg read apart ("2730em"
// claims 43680 px to rsvg-convert, 10 to ImageMagick) is drawn at the size
// the run sets, and makes every output.
TEST(CliHostileSourcesTest, ADocumentOfClaimedHugeSizeIsDrawnAtTheRunsSize) {
  if (!platform::LookPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert draws the SVG sources only where installed";
  TempDir work;
  testing_support::WriteFile(work.path() / "logo.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2730em\" height=\"2730em\" "
                             "viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#2a6fdb\"/></svg>");
  const OrvikRun run = RunOrvik({"-v", "logo.svg"}, work.str());
  ASSERT_EQ(run.status, 0) << run.out;
  for (const std::string& command : EchoedCommands(run.out)) {
    if (!command.starts_with("rsvg-convert ")) continue;
    const size_t at = command.find(" -w ");
    ASSERT_NE(at, std::string::npos) << command;
    EXPECT_LE(std::stoll(command.substr(at + 4)), 1256) << command;
  }
  EXPECT_EQ(testing_support::PngSize(work.path() / "logo-192.png"), (std::pair<int, int>{328, 628}));
  EXPECT_EQ(ListFolder(work.path()).size(), 11u);
}

// A PNG wider than ImageMagick's policy allows (Debian's: 16000 px) but
// within orvik's own bound is named as too large, before any pixel step,
// where the policy says so.
TEST(CliHostileSourcesTest, ASourceBeyondThePolicyIsNamedBeforeAnyStep) {
  const std::string list = RunImageMagick({"-list", "resource"});
  if (list.find("Width: 16KP") == std::string::npos) GTEST_SKIP() << "this ImageMagick has no 16000 px policy";
  TempDir work;
  // Only the header is ever read: signature, IHDR (16001 x 20, 8-bit RGBA),
  // an empty IDAT, IEND.
  const auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(16001) + be32(20) +
                          std::string("\x08\x06\0\0\0", 5) + be32(0) + be32(0) + "IDAT" + be32(0x35AF061Eu) + be32(0) +
                          "IEND" + be32(0xAE426082u);
  testing_support::WriteFile(work.path() / "wide.png", png);
  const OrvikRun run = RunOrvik({"wide.png"}, work.str());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out
                  .ends_with("Hiba: A(z) 'wide.png' forráskép túl nagy (16001x20): meghaladja az ImageMagick "
                             "korlátját (Width: 16KP)!\n"))
      << run.out;
  EXPECT_EQ(ListFolder(work.path()), std::vector<std::string>{"wide.png"});
}

// The red of a picture a disguised source names: no output may show it.
constexpr const char* kSecretColour = "#ff0000";

// The largest red value of a picture laid on black: 1 where the secret
// picture shows, near 0 for the blue drawing.
double MostRed(const std::filesystem::path& png) {
  return std::stod(RunImageMagick({png.string(), "-background", "black", "-alpha", "remove", "-format",
                                   "%[fx:maxima.r]", "info:"}));
}

// Sources whose bytes are not what their names say. SVG content goes the
// SVG way whatever its name (rsvg-convert draws it; ImageMagick reads only
// the run's copy, named as SVG, for its header and the drawing after), with
// a word about its name, and a picture it names outside its folder never
// shows; MSL, MVG and text are refused before any tool reads them.
TEST(CliHostileSourcesTest, DisguisedSourcesNeverReachAnotherCoder) {
  if (!platform::LookPath("rsvg-convert")) GTEST_SKIP() << "SVG sources go to rsvg-convert only where installed";
  TempDir elsewhere;
  RunImageMagick({"-size", "64x64", std::string("xc:") + kSecretColour, elsewhere.str("secret.png")});
  const std::string secret = elsewhere.str("secret.png");
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"64\" height=\"64\"><image x=\"0\" y=\"0\" width=\"64\" height=\"64\" "
      "href=\"file://" +
      secret + "\" xlink:href=\"" + secret + "\"/><circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"#0000ff\"/></svg>";
  const std::string msl =
      "<?xml version=\"1.0\"?><image><read filename=\"" + secret + "\"/><write filename=\"stolen.png\"/></image>";
  const std::string mvg =
      "push graphic-context\nviewbox 0 0 64 64\nimage over 0,0 64,64 '" + secret + "'\npop graphic-context\n";
  const struct {
    std::string name;
    std::string content;
    bool drawn;  // else refused
  } cases[] = {
      {"logo.png", svg, true},
      {"logo.gif", svg, true},
      {"logo.ico", svg, true},
      {"logo.png", msl, false},
      {"logo.gif", mvg, false},
      {"logo.ico", msl, false},
      {"logo.png", "label:@" + secret, false},
      {"logo.gif", "text:" + secret, false},
  };
  for (const auto& c : cases) {
    TempDir work;
    testing_support::WriteFile(work.path() / c.name, c.content);
    const OrvikRun run = RunOrvik({"-v", "-no-ico", c.name}, work.str());
    const std::string what = c.name + ": " + c.content.substr(0, 20);
    if (!c.drawn) {
      EXPECT_EQ(run.status, 1) << what;
      EXPECT_EQ(run.out, "Hiba: A(z) '" + c.name +
                             "' nem ismert formátumú kép: a tartalma nem PNG, GIF, JPEG, BMP, "
                             "TIFF, WebP, ICO, SVG vagy SVGZ!\n")
          << what;
      EXPECT_EQ(ListFolder(work.path()), std::vector<std::string>{c.name}) << what;
      continue;
    }
    ASSERT_EQ(run.status, 0) << what << run.out;
    EXPECT_NE(run.out.find("\nFigyelem: a(z) '" + c.name +
                           "' neve mást mond, mint a tartalma: SVG fájlként olvasom.\n"),
              std::string::npos)
        << run.out;
    for (const std::string& command : EchoedCommands(run.out)) {
      if (command.starts_with("rsvg-convert ")) {
        EXPECT_TRUE(command.ends_with(" " + work.str(c.name))) << command;  // the renderer draws the user's file
        continue;
      }
      EXPECT_EQ(command.find(" " + c.name), std::string::npos) << command;  // ImageMagick never reads it
      EXPECT_EQ(command.find(work.str(c.name)), std::string::npos) << command;
      const size_t copy = command.find("work-source");
      if (copy != std::string::npos) {
        const size_t argument = command.rfind(' ', copy) + 1;
        EXPECT_EQ(command.substr(argument, 4), "svg:") << command;  // read as SVG and nothing else
      }
    }
    EXPECT_LT(MostRed(work.path() / "logo-192.png"), 0.2) << what;
    EXPECT_LT(MostRed(work.path() / "favicon.ico"), 0.2) << what;
    EXPECT_GT(std::stod(RunImageMagick({work.str("logo-192.png"), "-format", "%[fx:maxima.b]", "info:"})), 0.9) << what;
  }
}

// A PNG whose text chunk claims 2 GiB, in a file of some kilobytes, is
// refused as broken while the run's own walk of it reads its header: no
// tool ever decodes it.
TEST(CliHostileSourcesTest, AChunkThatLiesAboutItsLengthIsRefused) {
  TempDir work;
  const testing_support::PngPicture picture = testing_support::RgbaPicture(64, 64, std::string("\x20\x60\xd0\xff", 4));
  const std::string png = testing_support::kPngSignatureBytes + picture.ihdr +
                          testing_support::PngChunkHeader("tEXt", 0x7fffffff) + std::string(29 * 1024, 'x') +
                          picture.idat + picture.iend;
  testing_support::WriteFile(work.path() / "logo.png", png);
  const OrvikRun run = RunOrvik({"-v", "logo.png"}, work.str());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.ends_with("\nHiba a forrásfájl előkészítése során: a PNG fájl csonka\n")) << run.out;
  EXPECT_TRUE(EchoedCommands(run.out).empty()) << run.out;
  EXPECT_EQ(ListFolder(work.path()), std::vector<std::string>{"logo.png"});
}

// -ico-sizes writes every size it is given: a single pixel, sizes below
// ImageMagick's least icon size, and a list longer than its ICO writer
// writes at once.
TEST(CliHostileSourcesTest, EveryIconSizeIsWritten) {
  std::string many;
  std::vector<int> many_sizes;
  for (int size = 256; size >= 200; --size) {
    many += (many.empty() ? "" : ",") + std::to_string(size);
    many_sizes.push_back(size);
  }
  const struct {
    std::string source;
    std::string list;
    std::vector<int> sizes;
  } cases[] = {
      {"logo.png", "1", {1}},
      {"logo.png", "256,64,15,8,2,1", {256, 64, 15, 8, 2, 1}},
      {"logo.png", many, many_sizes},
      {"gvim.svg", "48,16,15,1", {48, 16, 15, 1}},
  };
  for (const auto& c : cases) {
    TempDir work;
    if (c.source == "gvim.svg") {
      const std::filesystem::path gvim =
          testing_support::FromUtf8(ORVIK_SYSTEM_ROOT "/usr/share/icons/hicolor/scalable/apps/gvim.svg");
      if (!std::filesystem::exists(gvim)) continue;
      std::filesystem::copy_file(gvim, work.path() / c.source);
    } else {
      std::filesystem::copy_file(testing_support::FromUtf8(ORVIK_LOGO_PNG), work.path() / c.source);
    }
    const OrvikRun run =
        RunOrvik({"-ico-sizes", c.list, "-no-favicon", "-no-wizard", "-no-small", c.source}, work.str());
    ASSERT_EQ(run.status, 0) << c.list << run.out;
    const std::string icon = c.source.substr(0, c.source.find('.')) + ".ico";
    EXPECT_EQ(testing_support::IcoEntrySizes(work.path() / icon), c.sizes) << c.list;
    EXPECT_EQ(ListFolder(work.path()).size(), 2u) << c.list;  // the source and its icon
  }
}

// A name of the source's own never reaches ImageMagick: brackets and "%d"
// in it are no frame range or number there.
TEST(CliHostileSourcesTest, NamesWithBracketsAndNumberEscapes) {
  for (const std::string name : {"pic.gif[0-1499]", "pic.%d", "pic[0].png", "100%d.svg"}) {
    TempDir work;
    if (name.ends_with(".svg")) {
      testing_support::WriteFile(work.path() / name,
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                                 "<circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"#0000ff\"/></svg>");
    } else {
      const std::string made = work.str(name.starts_with("pic.gif") ? "made.gif" : "made.png");
      RunImageMagick({"-size", "64x64", "xc:white", "-fill", "#2060d0", "-draw", "circle 32,32 32,12", made});
      std::filesystem::rename(testing_support::FromUtf8(made), work.path() / testing_support::FromUtf8(name));
    }
    const OrvikRun run = RunOrvik({"-v", name}, work.str());
    ASSERT_EQ(run.status, 0) << name << run.out;
    for (const std::string& command : EchoedCommands(run.out)) {
      if (command.starts_with("rsvg-convert ")) continue;
      EXPECT_EQ(command.find(name), std::string::npos) << command;
    }
    EXPECT_EQ(ListFolder(work.path()).size(), 11u) << name;  // the outputs and the source
  }
}

// A run of each kind of source, with the temporary folder the user's
// environment names: ImageMagick's header query of an SVG leaves a link in
// its temporary folder (Debian's), and a tool may leave more. Every child
// gets a folder inside the run's own, which goes with it: the user's stays
// empty, and the output folder holds the outputs and the source alone.
TEST(CliHostileSourcesTest, NoRunLeavesAFileInTheUsersTemporaryFolder) {
  const std::filesystem::path png =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/Tango/32x32/apps/accessories-calculator.png";
  const std::filesystem::path svg =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/hicolor/scalable/apps/gvim.svg";
  ASSERT_TRUE(std::filesystem::exists(png)) << "tango-icon-theme is installed";
  ASSERT_TRUE(std::filesystem::exists(svg)) << "vim-common is installed";
  TempDir temporary;
  TempDir work;
  std::filesystem::copy_file(png, work.path() / "calculator.png");
  std::filesystem::copy_file(svg, work.path() / "gvim.svg");
  RunImageMagick({work.str("calculator.png"), "-define", "icon:auto-resize=32,16", work.str("app.ico")});
  ScopedEnv tmpdir("TMPDIR", temporary.str());
  ScopedEnv tmp("TMP", temporary.str());
  ScopedEnv temp("TEMP", temporary.str());
  ScopedEnv magick("MAGICK_TEMPORARY_PATH", temporary.str());
  for (const std::string source : {"calculator.png", "gvim.svg", "app.ico"}) {
    const std::string output = "out-" + source.substr(source.size() - 3);
    const OrvikRun run = RunOrvik({"-output", output, source}, work.str());
    EXPECT_EQ(run.status, 0) << source << "\n" << run.out;
    EXPECT_TRUE(ListFolder(temporary.path()).empty()) << source;
    for (const std::string& name : ListFolder(work.path() / output)) {
      EXPECT_TRUE(name.ends_with(".png") || name.ends_with(".ico")) << source << ": " << name;
    }
  }
  EXPECT_EQ(ListFolder(work.path()),
            (std::vector<std::string>{"app.ico", "calculator.png", "gvim.svg", "out-ico", "out-png", "out-svg"}));
}

}  // namespace
}  // namespace e2e
