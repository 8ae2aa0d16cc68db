// The window's conversion (Convert) in this process, every tool run going
// to the in-memory image tool (fake_image_tool.h): the log of each run byte
// for byte, the stops and failed outputs as the window words them, the
// outputs made and what stays in the folder.
#include "gui/convert_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <tuple>

#include "config/config.h"
#include "converter/invocation.h"
#include "fake_image_tool.h"
#include "fake_images.h"
#include "messages/log_voice.h"
#include "platform/paths.h"
#include "test_support.h"
#include "tools/version_query.h"

namespace gui {
namespace {

using testing_support::FakeImageTool;
using testing_support::ListFolder;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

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

const std::string kFailed = "exit status 1: fake magick: failed\n";
const std::string kPngNote =
    "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz kapcsold be a 'Wizard képek BMP "
    "formátumban (Inno Setup 6.5.2 előtt)' beállítást.";
const std::string kTargetTip =
    "Tipp: az 'Inno Setup:' választóban a cél verziót megadva minden Windows-nagyításhoz pontosan akkora kép "
    "készül, amekkorát az Inno Setup ott kirajzol.";
const std::string kDarkStyleNote =
    "Megjegyzés: a DynamicDark képeket az Inno Setup csak dynamic módban mutatja (például WizardStyle=modern "
    "dynamic), amikor a Windows sötét módban van; a kényszerített dark stílus a WizardImageFile képeit "
    "használja, ahhoz a sötét képet add meg fő forrásként.";

// The program the settings name, which the fake answers to as ImageMagick.
constexpr const char* kFakeProgram = "fake-magick";

// Conversions against the fake, configured as the settings' path.
class ConvertButtonTest : public ::testing::Test {
 protected:
  ConvertButtonTest() {
    fake_->AddProgram(kFakeProgram);
    config::SetMagickPath(kFakeProgram);
  }
  ~ConvertButtonTest() override { config::SetMagickPath(""); }

  static ConversionFields FieldsFor(const std::string& source) { return {.source_text = source}; }
  // Converts `fields`, logging into log_ unless `on_log` is given.
  RunOutcome RunFields(const ConversionFields& fields, const OnLog& on_log = nullptr) {
    RunOutcome outcome;
    outcome.error.stop =
        Convert(fields, fake_, on_log ? on_log : OnLog([this](const std::string& line) { log_.push_back(line); }),
                &outcome.made);
    return outcome;
  }
  std::string In(const std::string& name) const { return work_.str(name); }
  void Touch(const std::string& name) {
    testing_support::WriteFile(work_.path() / name, testing_support::FakeSourceFor(name));
  }
  // The log of a complete run from Logo.PNG in the work folder.
  Lines CompleteLog() const {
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
        kPngNote,
        kTargetTip,
    };
  }
  size_t ImageMagickRuns() const { return fake_->Calls().size(); }

  TempDir work_;
  std::shared_ptr<FakeImageTool> fake_ = std::make_shared<FakeImageTool>();
  Lines log_;
};

TEST_F(ConvertButtonTest, CompleteRunLogsEveryStepAndKeepsOnlyTheOutputs) {
  Touch("Logo.PNG");
  const RunOutcome result = RunFields(FieldsFor(In("Logo.PNG")));
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  const Lines want_log = CompleteLog();
  EXPECT_EQ(log_, want_log);
  Lines want_files;
  for (const char* name : {"Logo.ico", "favicon.ico", "Logo-96.png", "Logo-120.png", "Logo-144.png", "Logo-192.png",
                           "Logo-55.png", "Logo-68.png", "Logo-80.png", "Logo-110.png"}) {
    want_files.push_back(In(name));
  }
  EXPECT_EQ(result.made, want_files);
  EXPECT_EQ(ListFolder(work_.path()).size(), 11u);  // the outputs and the source

  const auto runs = fake_->Runs();
  // Version query, size query, white, trim, the page check, ten outputs in
  // six runs.
  ASSERT_EQ(runs.size(), 11u);
  EXPECT_EQ(runs[0], Lines{"-version"});
  // The source is read under the name the run's own folder gives it.
  EXPECT_EQ(runs[1], (Lines{"-ping", "png:work-source.png", "-format", "%w,%h,%n\\n", "info:"}));
  EXPECT_EQ(runs[2],
            (Lines{"png:work-source.png", "-fuzz", "20%", "-compose", "copy", "-bordercolor", "white", "-border", "1",
                   "-fill", "none", "-draw", "color 0,0 floodfill", "-shave", "1x1", "work-transparent.png"}));
  EXPECT_EQ(runs[3][2], "png:work-transparent.png");
  EXPECT_EQ(runs[3].back(), "work-processed.png");
  EXPECT_EQ(runs[4][2], "png:work-processed.png");
  // Every run starts the settings' program with the window's limits: the
  // version query's time bound, then the image steps' time and memory bounds.
  const std::vector<FakeImageTool::Call> calls = fake_->Calls();
  ASSERT_EQ(calls.size(), 11u);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].program, kFakeProgram) << i;
    EXPECT_TRUE(calls[i].options.hidden_window) << i;
    EXPECT_EQ(calls[i].options.timeout, i == 0 ? std::chrono::milliseconds(tools::kVersionQueryTimeLimit)
                                               : std::chrono::milliseconds(converter::kImageStepTimeLimit))
        << i;
    EXPECT_EQ(calls[i].options.memory_limit, i == 0 ? 0 : converter::kImageMagickMemoryLimit) << i;
  }
}

// A source smaller than the outputs need is named in the log, after the
// steps that prepare the working image and before the first output; the
// run goes on as ever.
TEST_F(ConvertButtonTest, SmallSourceWarningIsWordedForTheWindow) {
  Touch("Logo.PNG");
  fake_->script = {.size_answer = "32,32\n", .written_size = "58x58"};  // trimmed with its margin
  const RunOutcome result = RunFields(FieldsFor(In("Logo.PNG")));
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(result.made.size(), 10u);
  Lines want = CompleteLog();
  want.insert(want.begin() + 4,
              "Figyelem: a forráskép (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak "
              "lesznek.");
  want.insert(want.begin() + 5,
              "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 41%-a; a 'Margó (px vagy %):' mezőbe "
              "írt 5% bármekkora forrásból ugyanazt a kompozíciót adja.");
  EXPECT_EQ(log_, want);
}

// A share of the picture in the margin field: the log names the share and
// the pixels it makes of the picture the trim keeps (5 % of its long side,
// 900, is 45), and each output lays it around the picture itself, not a
// border at the trim: in the 256 px icon the 900x800 picture is fitted to
// 256 / (900 + 2 * 45) of its size.
TEST_F(ConvertButtonTest, AShareOfThePictureAsTheMargin) {
  Touch("Logo.PNG");
  fake_->script = {.probe_answer = "1000,1000,900x800+50+100\n",
                   .size_answer = "1000,1000\n",
                   .written_size = "900x800"};
  ConversionFields fields = FieldsFor(In("Logo.PNG"));
  fields.margin_value = 21;  // what the field held before; the share counts
  fields.margin_percent = 5;
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  Lines want = CompleteLog();
  want[3] = "Margó módosítás: trim + 5% keret (45 px)";
  EXPECT_EQ(log_, want);
  bool ico_fitted = false;
  for (const Lines& run : fake_->Runs()) {
    const auto border = std::find(run.begin(), run.end(), "-border");
    if (std::find(run.begin(), run.end(), "-trim") != run.end()) {
      ASSERT_NE(border, run.end());
      EXPECT_EQ(*(border + 1), "0") << "the trim adds no border";
    }
    if (testing_support::WrittenFile(run) == "Logo.ico") {
      const auto resize = std::find(run.begin(), run.end(), "-resize");
      ico_fitted = resize != run.end() && *(resize + 1) == "233x207";
    }
  }
  EXPECT_TRUE(ico_fitted) << "the icon's picture is fitted within its share";
}

// A probe that gets no answer leaves the share's pixels unknown: the log
// names the share alone, never the field's old pixel count, and the outputs
// still lay the share around the picture.
TEST_F(ConvertButtonTest, AShareOfAPictureThatCannotBeMeasured) {
  Touch("Logo.PNG");
  fake_->script = {.probe_answer = "", .size_answer = "1000,1000\n"};
  ConversionFields fields = FieldsFor(In("Logo.PNG"));
  fields.margin_value = 21;
  fields.margin_percent = 5;
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  ASSERT_GT(log_.size(), 3u);
  EXPECT_EQ(log_[3], "Margó módosítás: trim + 5% keret");
  bool border_free_trim = false;
  for (const Lines& run : fake_->Runs()) {
    const auto border = std::find(run.begin(), run.end(), "-border");
    if (std::find(run.begin(), run.end(), "-trim") != run.end()) {
      border_free_trim = border != run.end() && *(border + 1) == "0";
    }
  }
  EXPECT_TRUE(border_free_trim) << "the share is laid at the outputs, not by the trim";
}

// The window's wording of every stop: the error Convert returns (the run
// does not log it) and the lines logged before it. What each stop leaves
// behind is the engine's (engine_test.cpp).
TEST_F(ConvertButtonTest, StopsAreWordedForTheWindow) {
  struct Case {
    std::string name;
    std::string source;       // created unless it names a missing file
    std::string fail_on;      // makes the fake fail on the step holding it
    std::string magick_path;  // replaces the configured fake when set
    std::string output_dir;
    bool no_ico = true;  // an ICO source's own folder would hold its application icon
    std::string error;   // the whole message, or its start when it ends in the file system's text
    Lines log;
  };
  const Lines ico_head = {"Forrásfájl: " + In("app.ico"), "Kimeneti mappa: " + work_.str(),
                          "ICO fájl detektálva, legnagyobb kép kinyerése..."};
  Lines ico_white = ico_head;
  ico_white.push_back("Fehér háttér eltávolítása...");
  Lines ico_trim = ico_white;
  ico_trim.push_back("Margó módosítás: trim + 13 px keret");
  Touch("file.txt");
  const Case cases[] = {
      {"missing source", "x.png", "", "", "", true, "a '" + In("x.png") + "' fájl nem található", {}},
      {"no ImageMagick", "logo.png", "", In("no-such-magick"), "", true, "az ImageMagick (magick) nem található", {}},
      {"folder cannot be made",
       "logo.png",
       "",
       "",
       In("file.txt") + "/sub",
       true,
       "nem sikerült létrehozni a kimeneti mappát: ",
       {}},
      {"source would be its icon",
       "app.ico",
       "",
       "",
       "",
       false,
       "a(z) '" + In("app.ico") + "' forrásfájlt felülírná a(z) '" + In("app.ico") +
           "' kimeneti fájl; válassz másik kimeneti mappát",
       {}},
      {"icon and favicon one file",
       "favicon.png",
       "",
       "",
       "",
       false,
       "a(z) '" + In("favicon.ico") + "' és a(z) '" + In("favicon.ico") +
           "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat; kapcsold be a 'Favicon kihagyása' "
           "beállítást, vagy nevezd át a forrásfájlt",
       {}},
      {"extraction fails", "app.ico", "[0]", "", "", true, "hiba az ICO feldolgozása során: " + kFailed, ico_head},
      {"white step fails", "app.ico", "-fuzz", "", "", true, "hiba a transzparencia létrehozása során: " + kFailed,
       ico_white},
      {"trim fails", "app.ico", "-trim", "", "", true, "hiba a margó módosítás során: " + kFailed, ico_trim},
  };
  for (const Case& c : cases) {
    for (const std::string& name : ListFolder(work_.path())) {
      if (name != "file.txt") std::filesystem::remove(work_.path() / name);
    }
    if (c.name != "missing source") Touch(c.source);
    fake_->script = {.fail_on = c.fail_on};
    config::SetMagickPath(c.magick_path.empty() ? kFakeProgram : c.magick_path);
    log_.clear();
    ConversionFields fields = FieldsFor(In(c.source));
    fields.output_text = c.output_dir;
    fields.no_ico = c.no_ico;
    const RunOutcome result = RunFields(fields);
    EXPECT_FALSE(result.error.ok()) << c.name;
    if (c.name == "folder cannot be made") {
      EXPECT_EQ(result.error.message().rfind(c.error, 0), 0u) << result.error.message();
      EXPECT_GT(result.error.message().size(), c.error.size()) << "the file system's text follows";
    } else {
      EXPECT_EQ(result.error.message(), c.error) << c.name;
    }
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_TRUE(result.made.empty()) << c.name;
  }
}

// An output that fails is logged in its place, named by its size for a
// bitmap, and left out of the outputs made; the count says how many were made.
TEST_F(ConvertButtonTest, FailedOutputsAreWordedForTheWindow) {
  Touch("Logo.PNG");
  const std::tuple<std::string, size_t, std::string> cases[] = {
      {"Logo-120.png", 10, "  Hiba (205x392): " + kFailed},
      {"favicon.ico", 7, "  Hiba: " + kFailed},
  };
  for (const auto& [fail_on, at, line] : cases) {
    fake_->script = {.fail_on = fail_on};
    log_.clear();
    const RunOutcome result = RunFields(FieldsFor(In("Logo.PNG")));
    EXPECT_TRUE(result.error.ok()) << fail_on;
    Lines want = CompleteLog();
    want[at] = line;
    want[want.size() - 3] = "Összesen 9 fájl létrehozva.";
    EXPECT_EQ(log_, want) << fail_on;
    EXPECT_EQ(result.made.size(), 9u) << fail_on;
    EXPECT_EQ(std::count(result.made.begin(), result.made.end(), In(fail_on)), 0) << fail_on;
  }
}

// As BMP, the eight bitmaps are written by the BMP step under their .bmp
// names, and the log ends with the count and the tip: the note on PNG is not
// needed. The note comes whenever PNG bitmaps were asked for, and only then;
// the tip whenever bitmaps of the four-size set were.
TEST_F(ConvertButtonTest, BmpBitmapsAndTheNoteOnPng) {
  Touch("Logo.PNG");
  ConversionFields fields = FieldsFor(In("Logo.PNG"));
  fields.bmp = true;
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  Lines want = CompleteLog();
  want.erase(want.end() - 2);  // the note on PNG
  for (std::string& line : want) {
    if (const size_t png = line.find(".png"); png != std::string::npos && line.find(" DPI: ") != std::string::npos) {
      line.replace(png, 4, ".bmp");
    }
  }
  EXPECT_EQ(log_, want);
  EXPECT_EQ(result.made.size(), 10u);
  EXPECT_EQ(result.made[2], In("Logo-96.bmp"));
  EXPECT_EQ(result.made[9], In("Logo-110.bmp"));
  const auto runs = fake_->Runs();
  ASSERT_EQ(runs.size(), 11u);  // with the page check; the small pictures in one run
  const auto bmp_step =
      std::find_if(runs.begin(), runs.end(), [&](const Lines& run) { return run.back() == "Logo-110.bmp"; });
  ASSERT_NE(bmp_step, runs.end());
  // Each BMP as it would be alone; the canvas of the next transparent
  // again after the white of the one before.
  const auto bmp = [&](const std::string& size) {
    return Lines{"-resize",     size,        "-gravity", "center",          "-extent", size,
                 "-background", "white",     "-alpha",   "remove",          "-alpha",  "off",
                 "-type",       "TrueColor", "-define",  "bmp:format=bmp3", "-strip"};
  };
  Lines want_step = {"-background", "transparent", "png:work-processed.png", "(", "+clone"};
  for (const std::string size : {"55x55", "68x68", "80x80"}) {
    if (size != "55x55") want_step.insert(want_step.end(), {"-background", "transparent"});
    const Lines part = bmp(size);
    want_step.insert(want_step.end(), part.begin(), part.end());
    const std::string side = size.substr(0, size.find('x'));
    want_step.insert(want_step.end(), {"-write", "Logo-" + side + ".bmp", "+delete", ")"});
    if (size != "80x80") want_step.insert(want_step.end(), {"(", "+clone"});
  }
  want_step.insert(want_step.end(), {"-background", "transparent"});
  const Lines last = bmp("110x110");
  want_step.insert(want_step.end(), last.begin(), last.end());
  want_step.push_back("Logo-110.bmp");
  EXPECT_EQ(*bmp_step, want_step);

  const struct {
    bool no_wizard, no_small, bmp, note, tip;
  } cases[] = {{false, true, false, true, true},
               {true, false, false, true, true},
               {true, true, false, false, false},
               {false, false, true, false, true},
               {true, true, true, false, false}};
  for (const auto& c : cases) {
    log_.clear();
    ConversionFields some = FieldsFor(In("Logo.PNG"));
    some.no_wizard = c.no_wizard;
    some.no_small = c.no_small;
    some.bmp = c.bmp;
    ASSERT_TRUE(RunFields(some).error.ok());
    // After the count, in this order.
    Lines closing;
    if (c.note) closing.push_back(kPngNote);
    if (c.tip) closing.push_back(kTargetTip);
    const auto count =
        std::find_if(log_.begin(), log_.end(), [](const std::string& line) { return line.starts_with("Összesen "); });
    ASSERT_NE(count, log_.end());
    EXPECT_EQ(Lines(count + 1, log_.end()), closing) << c.no_wizard << c.no_small << c.bmp;
  }
}

// With a target the run makes one picture per scaling of exactly the area
// that version fills, in the format it reads whatever the BMP box says; the
// log names each with its scaling and ends with the count: neither the note
// on PNG nor the tip on targets is needed.
TEST_F(ConvertButtonTest, ATargetsPicturesAndNoNotesOnTheFourSizeSet) {
  Touch("Logo.PNG");
  ConversionFields fields = FieldsFor(In("Logo.PNG"));
  fields.no_ico = fields.no_favicon = true;
  fields.bmp = true;  // the box does not count with a target
  fields.inno_target = converter::InnoSetupVersion{6, 5, 2};
  fields.dark_source_text = In("nincs.png");  // nor does the dark source before 6.6
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(log_, (Lines{
                      "Forrásfájl: " + In("Logo.PNG"),
                      "Kimeneti mappa: " + work_.str(),
                      "Fehér háttér eltávolítása...",
                      "Margó módosítás: trim + 13 px keret",
                      "WizardImageFile képek generálása...",
                      "  164x314 @ 100% (96 DPI): Logo-wizard-100.png",
                      "  202x386 @ 125% (120 DPI): Logo-wizard-125.png",
                      "  240x459 @ 150% (144 DPI): Logo-wizard-150.png",
                      "  290x556 @ 175% (168 DPI): Logo-wizard-175.png",
                      "  315x604 @ 200% (192 DPI): Logo-wizard-200.png",
                      "  366x700 @ 225% (216 DPI): Logo-wizard-225.png",
                      "  416x797 @ 250% (240 DPI): Logo-wizard-250.png",
                      "WizardSmallImageFile képek generálása...",
                      "  58x58 @ 100% (96 DPI): Logo-small-100.png",
                      "  71x71 @ 125% (120 DPI): Logo-small-125.png",
                      "  85x85 @ 150% (144 DPI): Logo-small-150.png",
                      "  103x103 @ 175% (168 DPI): Logo-small-175.png",
                      "  112x112 @ 200% (192 DPI): Logo-small-200.png",
                      "  129x129 @ 225% (216 DPI): Logo-small-225.png",
                      "  147x147 @ 250% (240 DPI): Logo-small-250.png",
                      "Összesen 14 fájl létrehozva.",
                  }));
  EXPECT_EQ(result.made.size(), 14u);
  EXPECT_EQ(result.made.front(), In("Logo-wizard-100.png"));

  // 6.0-6.4: the same areas as BMP.
  log_.clear();
  fields.bmp = false;
  fields.inno_target = converter::InnoSetupVersion{6, 4};
  const RunOutcome bmp = RunFields(fields);
  EXPECT_TRUE(bmp.error.ok()) << bmp.error.message();
  ASSERT_EQ(bmp.made.size(), 14u);
  EXPECT_EQ(bmp.made.front(), In("Logo-wizard-100.bmp"));
  EXPECT_EQ(bmp.made.back(), In("Logo-small-250.bmp"));
  EXPECT_EQ(log_.back(), "Összesen 14 fájl létrehozva.");
}

// A 6.6 target with a dark source: the dark pages' pictures after the
// others, from the dark source prepared like the source, and the note on the
// style that shows them.
TEST_F(ConvertButtonTest, ADarkSourceMakesTheDarkPagesPicturesAndTheirNote) {
  Touch("logo.png");
  Touch("logo-dark.png");
  ConversionFields fields = FieldsFor(In("logo.png"));
  fields.no_ico = fields.no_favicon = fields.no_small = true;
  fields.inno_target = converter::InnoSetupVersion{6, 6};
  fields.dark_source_text = " " + In("logo-dark.png") + "\t";
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  Lines want = {
      "Forrásfájl: " + In("logo.png"),
      "Sötét forrásfájl: " + In("logo-dark.png"),
      "Kimeneti mappa: " + work_.str(),
  };
  const auto log_has = [&](const std::string& line) { return std::find(log_.begin(), log_.end(), line) != log_.end(); };
  ASSERT_GE(log_.size(), 3u);
  EXPECT_EQ(Lines(log_.begin(), log_.begin() + 3), want);
  EXPECT_TRUE(log_has("WizardImageFileDynamicDark képek generálása...")) << testing::PrintToString(log_);
  EXPECT_TRUE(log_has("  202x386 @ 100% (96 DPI): logo-dark-wizard-100.png"));
  EXPECT_TRUE(log_has("  534x1022 @ 250% (240 DPI): logo-dark-wizard-250.png"));
  EXPECT_FALSE(log_has("WizardSmallImageFileDynamicDark képek generálása..."));
  ASSERT_GE(log_.size(), 2u);
  EXPECT_EQ(Lines(log_.end() - 2, log_.end()), (Lines{"Összesen 14 fájl létrehozva.", kDarkStyleNote}));
  ASSERT_EQ(result.made.size(), 14u);
  EXPECT_EQ(result.made[6], In("logo-wizard-250.png"));
  EXPECT_EQ(result.made[7], In("logo-dark-wizard-100.png"));
  // Only the outputs and the two sources are left.
  EXPECT_EQ(ListFolder(work_.path()).size(), 16u);

  // Without a dark source the same target makes no dark pictures and says nothing of them.
  log_.clear();
  fields.dark_source_text = " \t";
  const RunOutcome plain = RunFields(fields);
  EXPECT_TRUE(plain.error.ok()) << plain.error.message();
  EXPECT_EQ(plain.made.size(), 7u);
  EXPECT_FALSE(log_has(kDarkStyleNote));
  EXPECT_FALSE(log_has("Sötét forrásfájl: "));
}

TEST_F(ConvertButtonTest, AllOutputsSwitchedOffStillRunsWhiteAndTrim) {
  Touch("logo.png");
  ConversionFields fields = FieldsFor(In("logo.png"));
  fields.no_ico = fields.no_favicon = fields.no_wizard = fields.no_small = true;
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok());
  EXPECT_TRUE(result.made.empty());
  EXPECT_EQ(log_,
            (Lines{"Forrásfájl: " + In("logo.png"), "Kimeneti mappa: " + work_.str(), "Fehér háttér eltávolítása...",
                   "Margó módosítás: trim + 13 px keret", "Összesen 0 fájl létrehozva."}));
  EXPECT_EQ(ListFolder(work_.path()), Lines{"logo.png"});
}

TEST_F(ConvertButtonTest, IcoSourceIntoAFolderThatDoesNotExistYet) {
  Touch("app.ico");
  ConversionFields fields = FieldsFor(In("app.ico"));
  fields.output_text = platform::paths::Join(In("new"), "deeper");
  const RunOutcome result = RunFields(fields);
  EXPECT_TRUE(result.error.ok()) << result.error.message();
  EXPECT_EQ(log_[1], "Kimeneti mappa: " + fields.output_text);
  EXPECT_EQ(log_[2], "ICO fájl detektálva, legnagyobb kép kinyerése...");
  const auto runs = fake_->Runs();
  EXPECT_EQ(runs[1], (Lines{"ico:work-source.ico[0]", "work-ico-temp.png"}));
  // The extracted PNG is measured from its header: the white step reads it next.
  EXPECT_EQ(runs[2][0], "png:work-ico-temp.png");
  EXPECT_EQ(runs[3].back(), "work-processed.png");
  EXPECT_EQ(ListFolder(fields.output_text).size(), 10u);  // outputs only: both intermediates removed
}

TEST_F(ConvertButtonTest, ARelativeSourceWithoutFolderWritesIntoTheWorkingFolder) {
  const testing_support::ScopedCurrentFolder in_work(work_.path());
  const TempDir no_programs;
  const ScopedEnv no_svg_renderer("PATH", no_programs.str());  // ImageMagick, the fake, draws it
  Touch("logo.svg");
  for (const std::string output_dir : {"", "."}) {
    log_.clear();
    ConversionFields fields = FieldsFor("logo.svg");
    fields.output_text = output_dir;
    fields.no_ico = fields.no_favicon = fields.no_wizard = true;
    const RunOutcome result = RunFields(fields);
    ASSERT_TRUE(result.error.ok()) << result.error.message();
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[1], "Kimeneti mappa: " + work_.str());
    ASSERT_FALSE(result.made.empty());
    EXPECT_EQ(result.made.front(), In("logo-55.png"));
  }
}

// Every image step asks the settings for the program when it starts: a path
// saved while the run is logging takes effect at the next step to start.
TEST_F(ConvertButtonTest, APathSavedDuringARunTakesEffectAtTheNextImageStep) {
  Touch("logo.png");
  ConversionFields fields = FieldsFor(In("logo.png"));
  const std::thread::id caller = std::this_thread::get_id();
  const OnLog on_log = [&](const std::string& line) {
    EXPECT_EQ(std::this_thread::get_id(), caller);  // synchronous, on the caller's thread
    log_.push_back(line);
    if (line == "Margó módosítás: trim + 13 px keret") config::SetMagickPath(In("no-such-magick"));
  };
  const RunOutcome result = RunFields(fields, on_log);
  EXPECT_EQ(result.error.message().rfind("hiba a margó módosítás során: ", 0), 0u) << result.error.message();
  EXPECT_NE(result.error.message().find("no-such-magick"), std::string::npos) << result.error.message();
  EXPECT_EQ(ImageMagickRuns(), 3u);  // the version query, the probe and the white step, all before the change
  EXPECT_TRUE(result.made.empty());
}

TEST_F(ConvertButtonTest, EachRunStartsAfresh) {
  Touch("logo.png");
  ConversionFields fields = FieldsFor(In("logo.png"));
  fields.no_wizard = fields.no_small = true;
  const RunOutcome first = RunFields(fields);
  const RunOutcome second = RunFields(fields);
  EXPECT_EQ(first.made, second.made);
  EXPECT_EQ(second.made.size(), 2u);
}

}  // namespace
}  // namespace gui
