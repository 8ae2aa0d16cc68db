// Sources made to cost a lot, with the real ImageMagick and rsvg-convert:
// each is read within the run's bounds and ends with whole files or a
// clear line.
#include <gtest/gtest.h>

#include <filesystem>

#include "image_probe.h"
#include "orvik_runner.h"
#include "platform/lookpath.h"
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
  // Only the header is ever read: signature, IHDR (16001 x 20, 8-bit RGBA), IEND.
  const auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(16001) + be32(20) +
                          std::string("\x08\x06\0\0\0", 5) + be32(0) + be32(0) + "IEND" + be32(0xAE426082u);
  testing_support::WriteFile(work.path() / "wide.png", png);
  const OrvikRun run = RunOrvik({"wide.png"}, work.str());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out
                  .ends_with("Hiba: A(z) 'wide.png' forráskép túl nagy (16001x20): meghaladja az ImageMagick "
                             "korlátját (Width: 16KP)!\n"))
      << run.out;
  EXPECT_EQ(ListFolder(work.path()), std::vector<std::string>{"wide.png"});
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
