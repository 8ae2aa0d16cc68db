/*
 * Runs whole conversions against a fake magick program and checks what they log, return and leave
 * on disk. The fixture gives each test a work folder for the source and outputs, and a second
 * folder where the fake records the arguments of its runs. Environment variables make the fake
 * fail, delay or damage chosen steps, picked by a piece of text such as an output's name. The
 * expected numbers follow from a full run: one version query, the white step, the trim step and
 * ten outputs.
 */
#include "pipeline/convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "config/config.h"
#include "platform/paths.h"
#include "test_support.h"

namespace pipeline {
namespace {

using testing_support::ListFolder;
using testing_support::ReadFakeMagickLog;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

// The newline at the end belongs to the error text, so the expected messages and log lines built
// from this constant carry it too.
const std::string kFailed = "exit status 1: fake magick: failed\n";

// Conversions against the fake magick, configured as the settings' path.
class ConvertTest : public ::testing::Test {
 protected:
  // The path is a setting shared by the whole process, so the destructor clears it again and the
  // next test does not inherit the fake.
  ConvertTest() : log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) { config::SetMagickPath(ORVIK_FAKE_MAGICK); }
  ~ConvertTest() override { config::SetMagickPath(""); }

  Options OptionsFor(const std::string& source) {
    Options options;
    options.Source = source;
    // The callback writes into the fixture's log_, so one options object used for two runs
    // collects both logs unless log_ is cleared between them.
    options.OnLog = [this](const std::string& line) { log_.push_back(line); };
    return options;
  }
  std::string In(const std::string& name) const { return work_.str(name); }
  // The content is plain text, not an image; a test can read it back to prove that the source was
  // not overwritten.
  void Touch(const std::string& name) { testing_support::WriteFile(work_.path() / name, "source"); }
  // The log of a complete run from Logo.PNG in the work folder.
  Lines CompleteLog() const {
    // Tests address these 19 lines by index: 5 is the application icon's result, 10 the 120 DPI
    // wizard image, 11 the 144 DPI one, and the last is the total.
    return {
        "Forrásfájl: " + In("Logo.PNG"),
        "Kimeneti mappa: " + work_.str(),
        "Fehér háttér eltávolítása...",
        "Margó módosítás: trim + 13 px keret",
        "ICO fájl generálása...",
        "  Létrehozva: Logo.ico",
        "Favicon generálása...",
        "  Létrehozva: favicon.ico",
        "WizardImageFile képek generálása...",
        "  164x314 @ 96 DPI: Logo-96.png",
        "  205x392 @ 120 DPI: Logo-120.png",
        "  246x471 @ 144 DPI: Logo-144.png",
        "  328x628 @ 192 DPI: Logo-192.png",
        "WizardSmallImageFile képek generálása...",
        "  55x55 @ 96 DPI: Logo-55.png",
        "  68x68 @ 120 DPI: Logo-68.png",
        "  80x80 @ 144 DPI: Logo-80.png",
        "  110x110 @ 192 DPI: Logo-110.png",
        "Összesen 10 fájl létrehozva.",
    };
  }
  // The version query counts as a run too, so a check that passes and then stops the conversion
  // gives 1, not 0.
  size_t ImageMagickRuns() const { return ReadFakeMagickLog(logs_.path() / "runs.log").size(); }

  // The order matters: members are initialised as declared, and log_env_ is built from a path
  // inside logs_, so logs_ must come first.
  TempDir work_;
  TempDir logs_;
  ScopedEnv log_env_;
  Lines log_;
};

TEST_F(ConvertTest, CompleteRunLogsEveryStepAndKeepsOnlyTheOutputs) {
  // The capital letters show that the outputs keep the case of the source's name while its
  // extension is replaced.
  Touch("Logo.PNG");
  const Result result = Convert(OptionsFor(In("Logo.PNG")));
  EXPECT_TRUE(result.Error.ok()) << result.Error.message();
  const Lines want_log = CompleteLog();
  EXPECT_EQ(log_, want_log);
  Lines want_files;
  for (const char* name : {"Logo.ico", "favicon.ico", "Logo-96.png", "Logo-120.png", "Logo-144.png", "Logo-192.png",
                           "Logo-55.png", "Logo-68.png", "Logo-80.png", "Logo-110.png"}) {
    want_files.push_back(In(name));
  }
  EXPECT_EQ(result.GeneratedFiles, want_files);
  // With intermediates left behind there would be more than 11: the white and trim steps each
  // write one.
  EXPECT_EQ(ListFolder(work_.path()).size(), 11u);  // the outputs and the source

  const auto runs = ReadFakeMagickLog(logs_.path() / "runs.log");
  ASSERT_EQ(runs.size(), 13u);  // version query, white, trim, ten outputs
  EXPECT_EQ(runs[0], Lines{"-version"});
  EXPECT_EQ(runs[1], (Lines{In("Logo.PNG"), "-fuzz", "20%", "-transparent", "white", In("Logo-transparent.png")}));
  // The argument at index 2 is the input file in the trim and output commands. The chain is
  // source, transparent file, processed file, and each step reads what the one before it wrote.
  EXPECT_EQ(runs[2][2], In("Logo-transparent.png"));
  EXPECT_EQ(runs[2].back(), In("Logo-processed.png"));
  // Any of the outputs may have started first, so only the input they share is checked here.
  EXPECT_EQ(runs[3][2], In("Logo-processed.png"));
}

// The outputs render side by side and end in another order than the
// catalogue's (the fake holds some back), one in the middle failing: the log,
// its thread and GeneratedFiles are those of a run made one step at a time.
TEST_F(ConvertTest, OutputsEndingOutOfOrderAreLoggedInCatalogueOrder) {
  Touch("Logo.PNG");
  // The first output of the catalogue is held back longest, so later ones finish before it and a
  // log written in order of completion would differ.
  ScopedEnv slow("FAKE_MAGICK_SLOW_ON", "Logo.ico=400,Logo-96.png=250,Logo-144.png=100,Logo-55.png=150");
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "Logo-120.png");
  Options options = OptionsFor(In("Logo.PNG"));
  const std::thread::id caller = std::this_thread::get_id();
  // This replaces the fixture's callback to check the thread of each line as well, since the
  // outputs are rendered side by side.
  options.OnLog = [&](const std::string& line) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    log_.push_back(line);
  };
  const Result result = Convert(options);
  EXPECT_TRUE(result.Error.ok()) << result.Error.message();

  Lines want_log = CompleteLog();
  // Only two lines differ from a complete run: index 10, where the failed output would have been
  // reported as made, and the total, now 10 - 1 = 9.
  want_log[10] = "  Hiba (205x392): " + kFailed;
  want_log.back() = "Összesen 9 fájl létrehozva.";
  EXPECT_EQ(log_, want_log);
  Lines want_files;
  for (const char* name : {"Logo.ico", "favicon.ico", "Logo-96.png", "Logo-144.png", "Logo-192.png", "Logo-55.png",
                           "Logo-68.png", "Logo-80.png", "Logo-110.png"}) {
    want_files.push_back(In(name));
  }
  EXPECT_EQ(result.GeneratedFiles, want_files);
  EXPECT_EQ(ListFolder(work_.path()).size(), 10u);  // nine outputs and the source: clean-up waited for every step
  // The same count as in a faultless run: the failure neither kept other outputs from starting nor
  // caused a second try.
  EXPECT_EQ(ImageMagickRuns(), 13u);
}

TEST_F(ConvertTest, StoppingErrorsAndWhatTheyLeave) {
  struct Case {
    std::string name;
    std::string source;       // created unless it names a missing file
    std::string fail_on;      // makes the fake fail on the step holding it
    std::string magick_path;  // replaces the configured fake when set
    std::string output_dir;
    std::string error;
    Lines log;
    Lines left;  // files in the folder afterwards
  };
  // The expected logs grow by one line per stage. A stage logs its line before it starts, so the
  // line of the failing step is the last one present.
  const Lines ico_head = {"Forrásfájl: " + In("app.ico"), "Kimeneti mappa: " + work_.str(),
                          "ICO fájl detektálva, legnagyobb kép kinyerése..."};
  Lines ico_white = ico_head;
  ico_white.push_back("Fehér háttér eltávolítása...");
  Lines ico_trim = ico_white;
  ico_trim.push_back("Margó módosítás: trim + 13 px keret");
  Touch("file.txt");
  // The first three rows stop before anything is logged. "[0]", "-fuzz" and "-trim" are arguments
  // found in the extraction, white and trim commands, so each selects one step. In the folder case
  // a plain file stands where a parent folder is needed. Of these rows only the failed trim leaves
  // its intermediates behind.
  const Case cases[] = {
      {"missing source", "x.png", "", "", "", "a '" + In("x.png") + "' fájl nem található", {}, {"file.txt"}},
      {"no ImageMagick", "logo.png", "", In("no-such-magick"), "", "az ImageMagick (magick) nem található", {},
       {"file.txt", "logo.png"}},
      {"folder cannot be made", "logo.png", "", "", In("file.txt") + "/sub", "", {}, {"file.txt", "logo.png"}},
      {"extraction fails", "app.ico", "[0]", "", "", "hiba az ICO feldolgozása során: " + kFailed, ico_head,
       {"app.ico", "file.txt"}},
      {"white step fails", "app.ico", "-fuzz", "", "", "hiba a transzparencia létrehozása során: " + kFailed,
       ico_white, {"app.ico", "file.txt"}},
      {"trim fails", "app.ico", "-trim", "", "", "hiba a margó módosítás során: " + kFailed, ico_trim,
       {"app-ico-temp.png", "app-transparent.png", "app.ico", "file.txt"}},
  };
  for (const Case& c : cases) {
    // Each row starts from a folder holding only file.txt, which the folder case needs as its
    // obstacle and every row expects to find afterwards.
    for (const std::string& name : ListFolder(work_.path())) {
      if (name != "file.txt") std::filesystem::remove(work_.path() / name);
    }
    if (c.name != "missing source") Touch(c.source);
    ScopedEnv fail("FAKE_MAGICK_FAIL_ON", c.fail_on.empty() ? std::nullopt : std::optional<std::string>(c.fail_on));
    // The path is set for every row, because the row without ImageMagick would otherwise leave its
    // missing program to the rows after it.
    config::SetMagickPath(c.magick_path.empty() ? ORVIK_FAKE_MAGICK : c.magick_path);
    log_.clear();
    Options options = OptionsFor(In(c.source));
    options.OutputDir = c.output_dir;
    options.NoIco = true;  // an ICO source's own folder would hold its application icon
    const Result result = Convert(options);
    EXPECT_FALSE(result.Error.ok()) << c.name;
    if (c.name == "folder cannot be made") {
      // The system's own text follows the prefix and differs between platforms, so only the start
      // is compared; rfind from position 0 returns 0 exactly when the message begins with it.
      EXPECT_EQ(result.Error.message().rfind("nem sikerült létrehozni a kimeneti mappát: ", 0), 0u)
          << result.Error.message();
    } else {
      EXPECT_EQ(result.Error.message(), c.error) << c.name;
    }
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_TRUE(result.GeneratedFiles.empty()) << c.name;
    EXPECT_EQ(ListFolder(work_.path()), c.left) << c.name;
  }
}

TEST_F(ConvertTest, MissingSourceStartsNothing) {
  const Result result = Convert(OptionsFor("x.png"));
  EXPECT_EQ(result.Error.message(), "a 'x.png' fájl nem található");
  // Not even the version query ran, so the source is checked before ImageMagick is.
  EXPECT_EQ(ImageMagickRuns(), 0u);
}

TEST_F(ConvertTest, OneFailedOutputIsLoggedAndTheRestAreMade) {
  Touch("logo.png");
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "logo-120.png");
  const Result result = Convert(OptionsFor(In("logo.png")));
  // A failed output does not stop the run: Error stays ok, and the failure shows only in the log
  // and in the missing file.
  EXPECT_TRUE(result.Error.ok());
  EXPECT_EQ(result.GeneratedFiles.size(), 9u);
  EXPECT_EQ(log_[10], "  Hiba (205x392): " + kFailed);
  EXPECT_EQ(log_.back(), "Összesen 9 fájl létrehozva.");
}

TEST_F(ConvertTest, BrokenFilesFromASuccessfulRunAreLoggedAsFailuresAndRemoved) {
  Touch("logo.png");
  // Here the fake reports success but writes a damaged file, so the exit status alone cannot
  // reveal the failure.
  ScopedEnv break_as("FAKE_MAGICK_BREAK_AS", "cut");
  struct Case {
    std::string break_on;
    size_t log_line;
    std::string line;
  };
  const std::string broken = "az ImageMagick hibás fájlt írt: '";
  // The two rows cover an ICO and a PNG output. The index is the place where the line for the made
  // file would stand in a complete log.
  const Case cases[] = {
      {"logo.ico", 5,
       "  Hiba: " + broken + In("logo.ico") + "' (az ICO fájl csonka: a(z) 1. kép túlnyúlik a fájl végén), ezért töröltük"},
      {"logo-144.png", 11, "  Hiba (246x471): " + broken + In("logo-144.png") + "' (a PNG fájl csonka), ezért töröltük"},
  };
  for (const Case& c : cases) {
    ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", c.break_on);
    log_.clear();
    // Both rows run in the same folder. In the second, a good logo-144.png from the first run is
    // already there, and it must be gone as well when the new one turns out broken.
    const Result result = Convert(OptionsFor(In("logo.png")));
    EXPECT_TRUE(result.Error.ok()) << c.break_on;
    EXPECT_EQ(result.GeneratedFiles.size(), 9u) << c.break_on;
    EXPECT_EQ(std::count(result.GeneratedFiles.begin(), result.GeneratedFiles.end(), In(c.break_on)), 0);
    // An assertion, because the lines below index into log_ and would read past the end of a
    // shorter one.
    ASSERT_EQ(log_.size(), 19u) << c.break_on;
    EXPECT_EQ(log_[c.log_line], c.line);
    EXPECT_EQ(log_.back(), "Összesen 9 fájl létrehozva.");
    EXPECT_FALSE(std::filesystem::exists(work_.path() / c.break_on));
    EXPECT_EQ(ListFolder(work_.path()).size(), 10u);  // the source and nine outputs
  }
}

TEST_F(ConvertTest, ABrokenIntermediateStopsTheRun) {
  Touch("logo.png");
  // This breaks the white step's file, which the later steps depend on. Unlike a broken output it
  // must end the run, with the step's own words before the error.
  ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", "-fuzz");
  ScopedEnv break_as("FAKE_MAGICK_BREAK_AS", "empty");
  const Result result = Convert(OptionsFor(In("logo.png")));
  EXPECT_EQ(result.Error.message(), "hiba a transzparencia létrehozása során: " + std::string("az ImageMagick hibás ") +
                                        "fájlt írt: '" + In("logo-transparent.png") + "' (a fájl üres), ezért töröltük");
  EXPECT_TRUE(result.GeneratedFiles.empty());
  // The empty intermediate was deleted, so only the source remains.
  EXPECT_EQ(ListFolder(work_.path()), Lines{"logo.png"});
}

TEST_F(ConvertTest, AllOutputsSwitchedOffStillRunsWhiteAndTrim) {
  Touch("logo.png");
  Options options = OptionsFor(In("logo.png"));
  // With nothing left to make, the run still counts as a success and reports a total of 0.
  options.NoIco = options.NoFavicon = options.NoWizard = options.NoSmall = true;
  const Result result = Convert(options);
  EXPECT_TRUE(result.Error.ok());
  EXPECT_TRUE(result.GeneratedFiles.empty());
  EXPECT_EQ(log_, (Lines{"Forrásfájl: " + In("logo.png"), "Kimeneti mappa: " + work_.str(),
                         "Fehér háttér eltávolítása...", "Margó módosítás: trim + 13 px keret",
                         "Összesen 0 fájl létrehozva."}));
  // The white and trim steps ran and wrote their files, yet neither file stays.
  EXPECT_EQ(ListFolder(work_.path()), Lines{"logo.png"});
}

TEST_F(ConvertTest, NoTrimRendersFromTheTransparentFile) {
  Touch("logo.svg");
  Options options = OptionsFor(In("logo.svg"));
  options.NoTrim = true;
  // Leaving only the application icon makes the last recorded run the one output command, so
  // runs.back() below is certain to be it.
  options.NoFavicon = options.NoWizard = options.NoSmall = true;
  options.Margin = 0;
  const Result result = Convert(options);
  EXPECT_EQ(result.GeneratedFiles, Lines{In("logo.ico")});
  for (const std::string& line : log_) EXPECT_EQ(line.find("Margó"), std::string::npos);
  const auto runs = ReadFakeMagickLog(logs_.path() / "runs.log");
  // With trimming on, this input would be the processed file.
  EXPECT_EQ(runs.back()[2], In("logo-transparent.png"));
  EXPECT_EQ(ListFolder(work_.path()), (Lines{"logo.ico", "logo.svg"}));
}

TEST_F(ConvertTest, IcoSourceIntoAFolderThatDoesNotExistYet) {
  Touch("app.ico");
  Options options = OptionsFor(In("app.ico"));
  // Two levels are missing, so the run has to create the parent as well. A separate folder also
  // keeps the new app.ico from colliding with the source of that name.
  options.OutputDir = platform::paths::Join(In("new"), "deeper");
  const Result result = Convert(options);
  EXPECT_TRUE(result.Error.ok()) << result.Error.message();
  EXPECT_EQ(log_[1], "Kimeneti mappa: " + options.OutputDir);
  EXPECT_EQ(log_[2], "ICO fájl detektálva, legnagyobb kép kinyerése...");
  const auto runs = ReadFakeMagickLog(logs_.path() / "runs.log");
  // The suffix "[0]" makes ImageMagick read a single image of the ICO file.
  EXPECT_EQ(runs[1], (Lines{In("app.ico") + "[0]", platform::paths::Join(options.OutputDir, "app-ico-temp.png")}));
  // The extraction step moves the others back by one: version query 0, extraction 1, white 2, trim
  // 3.
  EXPECT_EQ(runs[3].back(), platform::paths::Join(options.OutputDir, "app-processed.png"));
  EXPECT_EQ(ListFolder(options.OutputDir).size(), 10u);  // outputs only: both intermediates removed
}

TEST_F(ConvertTest, ARelativeSourceWithoutFolderWritesIntoTheWorkingFolder) {
  const auto old_dir = std::filesystem::current_path();
  // The working folder belongs to the whole process, so the old one is saved above and put back at
  // the end for the other tests.
  std::filesystem::current_path(work_.path());
  Touch("logo.svg");
  // An empty folder and "." must give the same result: the log and the made files name the full
  // path, not a relative one.
  for (const std::string output_dir : {"", "."}) {
    log_.clear();
    Options options = OptionsFor("logo.svg");
    options.OutputDir = output_dir;
    options.NoIco = options.NoFavicon = options.NoWizard = true;
    const Result result = Convert(options);
    EXPECT_EQ(log_[1], "Kimeneti mappa: " + work_.str());
    EXPECT_EQ(result.GeneratedFiles.front(), In("logo-55.png"));
  }
  std::filesystem::current_path(old_dir);
}

TEST_F(ConvertTest, TheSourceIsNeverAnOutput) {
  Touch("app.ico");
  // No output folder is given, so the application icon would be written beside the source as
  // app.ico, which is the source itself.
  const Result result = Convert(OptionsFor(In("app.ico")));
  EXPECT_EQ(result.Error.message(), "a(z) '" + In("app.ico") + "' forrásfájlt felülírná a(z) '" + In("app.ico") +
                                        "' kimeneti fájl; válassz másik kimeneti mappát");
  // The clash is found before the first line is logged, so the log does not suggest that work had
  // begun.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(ImageMagickRuns(), 1u);  // the version query only
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "app.ico"), "source");
}

TEST_F(ConvertTest, TwoOutputsWithOneNameStopBeforeAnyImageStep) {
  Touch("favicon.png");
  // The application icon takes the source's name, here favicon.ico, which is also the fixed name
  // of the favicon.
  const Result result = Convert(OptionsFor(In("favicon.png")));
  EXPECT_EQ(result.Error.message(), "a(z) '" + In("favicon.ico") + "' és a(z) '" + In("favicon.ico") +
                                        "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat; kapcsold be a "
                                        "'Favicon kihagyása' beállítást, vagy nevezd át a forrásfájlt");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(ImageMagickRuns(), 1u);  // the version query only
  EXPECT_EQ(ListFolder(work_.path()), Lines{"favicon.png"});

  // Following the advice in the message resolves the clash: one favicon.ico remains, made as the
  // application icon, and the total is 10 - 1 = 9.
  Options options = OptionsFor(In("favicon.png"));
  options.NoFavicon = true;
  const Result without_favicon = Convert(options);
  EXPECT_TRUE(without_favicon.Error.ok()) << without_favicon.Error.message();
  EXPECT_EQ(without_favicon.GeneratedFiles.front(), In("favicon.ico"));
  EXPECT_EQ(without_favicon.GeneratedFiles.size(), 9u);
}

// Every image step asks the settings for the program when it starts: a path
// saved while the run is logging takes effect at the next step to start.
TEST_F(ConvertTest, APathSavedDuringARunTakesEffectAtTheNextImageStep) {
  Touch("logo.png");
  Options options = OptionsFor(In("logo.png"));
  const std::thread::id caller = std::this_thread::get_id();
  options.OnLog = [&](const std::string& line) {
    EXPECT_EQ(std::this_thread::get_id(), caller);  // synchronous, on the caller's thread
    log_.push_back(line);
    // This line is logged just before the trim step starts, so that step is the first to see the
    // new path, and it fails because no such program exists.
    if (line == "Margó módosítás: trim + 13 px keret") config::SetMagickPath(In("no-such-magick"));
  };
  const Result result = Convert(options);
  EXPECT_EQ(result.Error.message().rfind("hiba a margó módosítás során: ", 0), 0u) << result.Error.message();
  // The error names the new path, which shows that the step failed for that reason and not
  // another.
  EXPECT_NE(result.Error.message().find("no-such-magick"), std::string::npos) << result.Error.message();
  EXPECT_EQ(ImageMagickRuns(), 2u);  // the version query and the white step, both before the change
  EXPECT_TRUE(result.GeneratedFiles.empty());
}

TEST_F(ConvertTest, EachRunStartsAfresh) {
  Touch("logo.png");
  Options options = OptionsFor(In("logo.png"));
  options.NoWizard = options.NoSmall = true;
  const Result first = Convert(options);
  const Result second = Convert(options);
  EXPECT_EQ(first.GeneratedFiles, second.GeneratedFiles);
  // Two files and not four: the list starts empty in each run, and files left by the first run do
  // not hinder the second.
  EXPECT_EQ(second.GeneratedFiles.size(), 2u);
}

}  // namespace
}  // namespace pipeline
