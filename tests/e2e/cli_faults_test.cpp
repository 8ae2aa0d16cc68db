// The console program when something goes wrong, against the fake magick:
// an output is there whole or as it was before, no file of the user's is
// touched, two runs in one folder do not meet, and a run that made nothing
// says so with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "fake_images.h"
#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;

class CliFaultsTest : public ::testing::Test {
 protected:
  CliFaultsTest()
      : path_env_("PATH", testing_support::ToUtf8(std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path())),
        log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {}

  OrvikRun Run(const std::vector<std::string>& args) { return RunOrvik(args, work_.str()); }
  std::string In(const std::string& name) const { return work_.str(name); }
  std::vector<std::string> Hidden() const {
    std::vector<std::string> hidden;
    for (const std::string& name : ListFolder(work_.path())) {
      if (name.starts_with(".")) hidden.push_back(name);
    }
    return hidden;
  }

  TempDir work_;
  TempDir logs_;
  ScopedEnv path_env_;
  ScopedEnv log_env_;
};

// An output whose run fails or leaves a broken file keeps the earlier file
// of its name as it was; the others replace theirs whole.
TEST_F(CliFaultsTest, AnEarlierOutputStaysUnlessAWholeOneReplacesIt) {
  WriteFile(work_.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  struct Case {
    std::string break_as;
    std::string error;  // the start of the failed row's error
  };
  const Case cases[] = {
      {"cut-and-fail", "  Hiba (205x392): exit status 1: fake magick: ended mid-write\n"},
      {"cut", "  Hiba (205x392): az ImageMagick hibás fájlt írt: '" + In("logo-120.png") + "' (a PNG fájl csonka)"},
      {"empty", "  Hiba (205x392): az ImageMagick hibás fájlt írt: '" + In("logo-120.png") + "' (a fájl üres)"},
      {"text", "  Hiba (205x392): az ImageMagick hibás fájlt írt: '" + In("logo-120.png") + "' (a fájl nem PNG kép)"},
  };
  for (const Case& c : cases) {
    WriteFile(work_.path() / "logo-120.png", "the earlier picture");
    WriteFile(work_.path() / "logo-96.png", "the earlier picture");
    ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", "logo-120.png");
    ScopedEnv break_as("FAKE_MAGICK_BREAK_AS", c.break_as);
    const OrvikRun run = Run({"logo.svg"});
    EXPECT_EQ(run.status, 0) << c.break_as;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << c.break_as << "\n" << run.out;
    EXPECT_EQ(ReadFile(work_.path() / "logo-120.png"), "the earlier picture") << c.break_as;
    EXPECT_NE(ReadFile(work_.path() / "logo-96.png"), "the earlier picture") << c.break_as;  // replaced whole
    EXPECT_EQ(run.out.find("    logo-120.png"), std::string::npos) << "the fragment names only what was made";
    EXPECT_TRUE(Hidden().empty()) << c.break_as;
  }
}

// Every output failed: status 1, a line that says so, no fragment, and the
// folder as it was.
TEST_F(CliFaultsTest, ARunThatMadeNothingEndsWithStatusOne) {
  WriteFile(work_.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "-extent");
  const OrvikRun run = Run({"logo.svg"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.ends_with("  110x110 @ 192 DPI: logo-110.png\n") == false);
  EXPECT_TRUE(run.out
                  .ends_with("\n==================================================\n"
                             "Hiba: Egyetlen kimeneti fájl sem készült el!\n"))
      << run.out;
  EXPECT_EQ(run.out.find("Inno Setup használat:"), std::string::npos);
  EXPECT_EQ(ListFolder(work_.path()), std::vector<std::string>{"logo.svg"});
}

// Files of the user's under names the intermediate files once had are
// neither read, written nor removed.
TEST_F(CliFaultsTest, UserFilesNamedLikeIntermediatesStay) {
  WriteFile(work_.path() / "logo.ico", testing_support::FakeSourceFor("logo.ico", "an icon"));
  const std::vector<std::string> names = {"logo-processed.png",   "logo-ico-temp.png",  "logo-svg-temp.png",
                                          "logo-transparent.png", "work-processed.png", "work-source.ico"};
  for (const std::string& name : names) WriteFile(work_.path() / name, "the user's " + name);
  const OrvikRun run = Run({"-output", "out", "logo.ico"});
  EXPECT_EQ(run.status, 0) << run.out;
  for (const std::string& name : names) EXPECT_EQ(ReadFile(work_.path() / name), "the user's " + name) << name;
  EXPECT_EQ(ListFolder(work_.path() / "out").size(), 10u);
}

// Two runs at once into one folder, from sources of one base name (a
// parallel build): each works in its own folder, and both make every output.
TEST_F(CliFaultsTest, TwoRunsAtOnceInOneFolder) {
  WriteFile(work_.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg", "vector"));
  WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png", "raster"));
  ScopedEnv slow("FAKE_MAGICK_SLOW_ON", "-trim=300,logo.ico=200");
  OrvikRun first, second;
  std::thread other([&] { second = Run({"logo.png"}); });
  first = Run({"logo.svg"});
  other.join();
  for (const OrvikRun* run : {&first, &second}) {
    EXPECT_EQ(run->status, 0) << run->out;
    EXPECT_NE(run->out.find("Összesen 10 fájl létrehozva."), std::string::npos) << run->out;
  }
  EXPECT_EQ(ListFolder(work_.path()).size(), 12u);  // ten outputs, two sources
  EXPECT_TRUE(Hidden().empty());
  // The two trims wrote into two folders.
  std::vector<std::string> trims;
  for (const auto& args : testing_support::ReadFakeMagickLogAsWritten(logs_.path() / "runs.log")) {
    if (std::find(args.begin(), args.end(), "-trim") != args.end()) trims.push_back(args.back());
  }
  ASSERT_EQ(trims.size(), 2u);
  EXPECT_NE(std::filesystem::path(trims[0]).parent_path(), std::filesystem::path(trims[1]).parent_path());
}

// A margin no picture can hold is a mistake of the command line, refused
// before anything runs: pixels and a share alike.
TEST_F(CliFaultsTest, AMarginBeyondAnyPictureIsRefused) {
  WriteFile(work_.path() / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  // 8000 px on each side of even a 1 px picture passes ImageMagick's side
  // limit (Debian's policy: 16000 px).
  for (const char* margin : {"9223372036854775807", "-9223372036854775808", "16385", "8000", "-8000"}) {
    const OrvikRun run = Run({"-margin", margin, "logo.svg"});
    EXPECT_EQ(run.status, 2) << margin;
    EXPECT_TRUE(run.out.ends_with("Hiba: A(z) " + std::string(margin) +
                                  " px margó túl nagy: legfeljebb 7999 px lehet!\n"))
        << run.out;
  }
  // A share is named as it was given, not rounded.
  for (const char* share : {"45.0001%", "45.004%", "100%"}) {
    const OrvikRun run = Run({"-margin", share, "logo.svg"});
    EXPECT_EQ(run.status, 2) << share;
    EXPECT_EQ(run.out, "Hiba: A(z) " + std::string(share) + " margó túl nagy: legfeljebb 45% lehet!\n") << share;
  }
  EXPECT_EQ(Run({"-margin", "7999", "-no-ico", "-no-favicon", "-no-wizard", "logo.svg"}).status, 0);
  EXPECT_EQ(ListFolder(work_.path()).size(), 5u);  // the source and four small images
}

}  // namespace
}  // namespace e2e
