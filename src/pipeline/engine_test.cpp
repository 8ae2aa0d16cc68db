// The engine in this process against the in-memory image tool
// (fake_image_tool.h), as each program sets it up: what it reports, in which
// order and on which thread, what it runs and what it leaves in the folder.
// The wording of each program is checked with its front end
// (gui/convert_button_test.cpp, the console's end-to-end suites).
#include "pipeline/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <thread>
#include <utility>

#include "converter/names.h"
#include "converter/step_runner.h"
#include "converter/vector_drawing.h"
#include "fake_image_tool.h"
#include "fake_images.h"
#include "image_probe.h"
#include "messages/faults.h"
#include "platform/overloaded.h"
#include "platform/paths.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace pipeline {
namespace {

using testing_support::FakeImageTool;
using testing_support::ListFolder;
using testing_support::ScopedEnv;
using BreakAs = FakeImageTool::BreakAs;
using Script = FakeImageTool::Script;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

const std::string kFailed = "exit status 1: fake magick: failed\n";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
const std::string kBroken = "az ImageMagick hibás fájlt írt: '";
const Lines kFormatQuery = {"-list", "format"};

bool IsSizeQuery(const Lines& run) { return !run.empty() && run[0] == "-ping"; }

// A file of the run as ImageMagick is given it to read: after the coder of
// the format its name says.
std::string Read(const std::string& path) {
  static const std::pair<const char*, const char*> kCoders[] = {{".png", "png:"}, {".ico", "ico:"},
                                                                {".svg", "svg:"}, {".svgz", "svgz:"},
                                                                {".gif", "gif:"}, {".jpg", "jpeg:"}};
  for (const auto& [extension, coder] : kCoders) {
    if (path.ends_with(extension)) return coder + path;
  }
  return path;
}

// The size query of an image, read for its header only.
Lines SizeQuery(const std::string& input) { return {"-ping", Read(input), "-format", "%w,%h,%n\\n", "info:"}; }

std::string Name(Step step) {
  switch (step) {
    case Step::kStageSource: return "stage-source";
    case Step::kReadSource: return "first-frame";
    case Step::kExtractIcon: return "extract-icon";
    case Step::kDrawVector: return "draw-vector";
    case Step::kMakeTransparent: return "make-transparent";
    case Step::kTrim: return "trim";
    case Step::kShrink: return "shrink";
    case Step::kAppIcon: return "app-icon";
    case Step::kFavicon: return "favicon";
    case Step::kWizardImages: return "wizard-images";
    case Step::kWizardSmallImages: return "wizard-small-images";
    case Step::kDarkWizardImages: return "dark-wizard-images";
    case Step::kDarkWizardSmallImages: return "dark-wizard-small-images";
    case Step::kBackImages: return "back-images";
    case Step::kDarkBackImages: return "dark-back-images";
  }
  return "?";
}

// A stop as "<kind> <source><details>": the source it names, or the run's
// source for a stop that names none; the base names of its files.
std::string Describe(const Stop& stop, const std::string& run_source) {
  const auto base = [](const std::string& path) { return " " + platform::paths::Base(path); };
  return std::visit(
      platform::Overloaded{
          [&](const stop::SourceMissing& s) { return "source-missing " + s.source; },
          [&](const stop::NoImageMagick&) { return "no-imagemagick " + run_source; },
          [&](const stop::FolderNotMade& s) {
            return "folder-not-made " + run_source + base(s.folder) +
                   (s.error.ok() ? " without an error" : " with an error");
          },
          [&](const stop::SourceOverwritten& s) { return "source-overwritten " + s.source + base(s.output); },
          [&](const stop::FilesClash& s) { return "files-clash " + run_source + base(s.path) + base(s.other_path); },
          [&](const stop::StepFailed& s) {
            return "step-failed " + s.source + " " + Name(s.step) + ": " + messages::FaultText(s.error);
          },
          [&](const stop::SourceTooLarge& s) { return "source-too-large " + s.source; },
          [&](const stop::SourceNotRegular& s) { return "source-not-regular " + s.source; },
          [&](const stop::SourceNotAPicture& s) { return "source-not-a-picture " + s.source; },
          [&](const stop::WorkFolderNotMade& s) { return "work-folder-not-made " + run_source + base(s.folder); },
          [&](const stop::WorkFolderReplaced& s) { return "work-folder-replaced " + run_source + base(s.folder); },
          [&](const stop::NothingMade&) { return "nothing-made " + run_source; },
          [&](const stop::Interrupted&) { return "interrupted " + run_source; },
      },
      stop);
}

// A file by its name, a bitmap with its canvas and scale, "(last)" for the
// last file of its step.
std::string Describe(const StepFile& file) {
  std::string text = Name(file.step) + " " + platform::paths::Base(file.path);
  if (file.dpi != 0) text += " " + converter::SizeText(file.width, file.height) + "@" + std::to_string(file.dpi);
  return text + (file.last_of_step ? " (last)" : "");
}

// Every event as one line, and the threads they came on.
class RecordingReporter : public Reporter {
 public:
  void RunStarted(const RunStart& run) override {
    Record("started " + run.source + " -> " + run.folder + " as " + run.base + ", margin " +
           std::to_string(run.margin));
  }
  void StepStarted(Step step) override { Record("step " + Name(step)); }
  void FileMade(const StepFile& file) override { Record("made " + Describe(file)); }
  void StepFailed(const StepFile& file, const converter::Fault& error) override {
    Record("failed " + Describe(file) + ": " + messages::FaultText(error));
  }
  void RunStopped(const Stop& stop) override {
    last_stop = stop;
    Record("stopped " + Describe(stop, source));
  }
  void Summary(const std::vector<StepFile>& made) override { Record("summary " + std::to_string(made.size())); }
  void Warn(const RunWarning& warning) override {
    const auto percent = [](int64_t share) { return " " + std::to_string(share) + "%"; };
    Record("warn " +
           std::visit(platform::Overloaded{
                          [](const warning::SvgWithoutLibrsvg&) { return std::string("svg without librsvg"); },
                          [](const warning::NameSaysOtherwise& w) {
                            return w.source + " is " + std::string(converter::DisplayNameOf(w.format));
                          },
                          [](const warning::LargeDefaultMargin& w) {
                            return "margin " + std::to_string(w.margin) + " px is " + std::to_string(w.margin_percent) +
                                   "%";
                          },
                          [&](const warning::FadesOnLightPage& w) {
                            return "fades on the light page" + percent(w.standing_out_percent);
                          },
                          [&](const warning::FadesOnDarkPage& w) {
                            return "fades on the dark page" + percent(w.standing_out_percent);
                          },
                          [&](const warning::DarkSourceFadesOnDarkPage& w) {
                            return "dark source fades on the dark page" + percent(w.standing_out_percent);
                          },
                          [](const warning::BmpOfOneColour&) { return std::string("bmp of one colour"); },
                          [](const warning::FirstFrameOnly&) { return std::string("?"); },
                          [](const warning::SmallSource& w) {
                            return "small source " + converter::SizeText(w.source_width, w.source_height) + " for " +
                                   converter::SizeText(w.output_width, w.output_height);
                          },
                      },
                      warning));
  }

  Lines events;
  std::vector<std::thread::id> threads;
  Stop last_stop;
  std::string source;  // the run's

 private:
  void Record(const std::string& event) {
    events.push_back(testing_support::WithoutWorkFolder(event));
    threads.push_back(std::this_thread::get_id());
  }
};

// The programs the contexts name: the fake answers to them as ImageMagick
// and as the SVG renderer.
constexpr const char* kFakeProgram = "magick";
constexpr const char* kFakeRenderer = "rsvg-convert";

// The two set-ups the programs run the engine in.
enum class FrontEnd { kConsole, kWindow };

std::string Name(FrontEnd front_end) { return front_end == FrontEnd::kConsole ? "console" : "window"; }

class EngineTest : public ::testing::Test {
 protected:
  // The request each program makes, with the fake as its ImageMagick.
  Request RequestFor(FrontEnd front_end, const std::string& source) const {
    Request request;
    request.source = source;
    const bool window = front_end == FrontEnd::kWindow;
    request.make_transparent = window;
    request.absolute_given_dot = window;
    request.create_source_folder = window;
    request.find_imagemagick = [window, fake = fake_]() -> std::optional<converter::InvocationContext> {
      if (window) return converter::WindowedContext(fake, [] { return std::string(kFakeProgram); });
      return converter::ConsoleContext(fake, kFakeProgram);
    };
    return request;
  }

  Outcome Run(const Request& request) {
    reporter_ = RecordingReporter();
    reporter_.source = request.source;
    const Outcome outcome = RunRequest(request, reporter_);
    for (const std::thread::id thread : reporter_.threads) EXPECT_EQ(thread, std::this_thread::get_id());
    return outcome;
  }

  std::string In(const std::string& name) const { return work_.str(name); }
  // A source file of the format its name says (testing_support::FakeSourceFor),
  // or a file of exactly `content`.
  void Touch(const std::string& name) {
    testing_support::WriteFile(work_.path() / name, testing_support::FakeSourceFor(name));
  }
  void Touch(const std::string& name, const std::string& content) {
    testing_support::WriteFile(work_.path() / name, content);
  }
  void EmptyWorkFolder() {
    for (const std::string& name : ListFolder(work_.path())) std::filesystem::remove_all(work_.path() / name);
  }
  std::vector<Lines> ImageRuns() const {
    std::vector<Lines> runs;
    for (const Lines& run : fake_->Runs()) {
      if (run != Lines{"-version"} && run != kFormatQuery && !IsSizeQuery(run)) runs.push_back(run);
    }
    return runs;
  }
  // The image runs but those of the icon entries a vector source draws at
  // their own size (drawings and entries named "icon-16.png",
  // "favicon-32.ico", ...): the runs that read the working image.
  std::vector<Lines> WorkingImageRuns() const {
    std::vector<Lines> runs;
    for (const Lines& run : ImageRuns()) {
      if (!IsDrawnEntry(run)) runs.push_back(run);
    }
    return runs;
  }
  std::vector<Lines> DrawnEntryRuns() const {
    std::vector<Lines> runs;
    for (const Lines& run : ImageRuns()) {
      if (IsDrawnEntry(run)) runs.push_back(run);
    }
    return runs;
  }
  static bool IsDrawnEntry(const Lines& run) {
    static const std::regex kEntry(R"(^([A-Za-z0-9]+:)?entry-[0-9]+(-drawn\.png|\.rgba|\.png|\.ico)$)");
    return std::any_of(run.begin(), run.end(),
                       [](const std::string& arg) { return std::regex_match(platform::paths::Base(arg), kEntry); });
  }
  // The size queries of the run, in order.
  std::vector<Lines> SizeQueries() const {
    std::vector<Lines> queries;
    for (const Lines& run : fake_->Runs()) {
      if (IsSizeQuery(run)) queries.push_back(run);
    }
    return queries;
  }
  // How many times the run asked ImageMagick for its format list.
  size_t FormatQueries() const {
    const std::vector<Lines> runs = fake_->Runs();
    return static_cast<size_t>(std::count(runs.begin(), runs.end(), kFormatQuery));
  }
  void ForgetRuns() { fake_->Forget(); }
  // What the fake answers; each case sets it afresh.
  Script& Steer() { return fake_->script; }

  // The events of a complete run from logo.png in the work folder.
  Lines CompleteRun(FrontEnd front_end) const {
    Lines events = {"started " + In("logo.png") + " -> " + work_.str() + " as logo, margin 13"};
    if (front_end == FrontEnd::kWindow) {
      events.insert(events.end(), {"step make-transparent", "made make-transparent work-transparent.png (last)"});
    }
    events.insert(events.end(), {
                                    "step trim",
                                    "made trim work-processed.png (last)",
                                    "step app-icon",
                                    "made app-icon logo.ico (last)",
                                    "step favicon",
                                    "made favicon favicon.ico (last)",
                                    "step wizard-images",
                                    "made wizard-images logo-96.png 164x314@96",
                                    "made wizard-images logo-120.png 205x392@120",
                                    "made wizard-images logo-144.png 246x471@144",
                                    "made wizard-images logo-192.png 328x628@192 (last)",
                                    "step wizard-small-images",
                                    "made wizard-small-images logo-55.png 55x55@96",
                                    "made wizard-small-images logo-68.png 68x68@120",
                                    "made wizard-small-images logo-80.png 80x80@144",
                                    "made wizard-small-images logo-110.png 110x110@192 (last)",
                                    "summary 10",
                                });
    return events;
  }

  TempDir work_;
  std::shared_ptr<FakeImageTool> fake_ = std::make_shared<FakeImageTool>();
  RecordingReporter reporter_;
};

// The probe of the image the first pixel step reads, without a density or at one.
Lines Probe(const std::string& input, const std::string& density = "") {
  if (density.empty()) return {"-background", "transparent", Read(input), "-format", "%w,%h,%@", "info:"};
  return {"-background", "transparent", "-density", density, Read(input), "-format", "%w,%h,%@", "info:"};
}

// The white step's vector, from a raster input.
Lines White(const std::string& input, const std::string& output) {
  return {Read(input), "-fuzz", "20%",   "-compose", "copy",  "-bordercolor",        "white",
          "-border",   "1",     "-fill", "none",     "-draw", "color 0,0 floodfill", "-shave",
          "1x1",       output};
}

const Lines kOutputNames = {"logo.ico",     "favicon.ico", "logo-96.png", "logo-120.png", "logo-144.png",
                            "logo-192.png", "logo-55.png", "logo-68.png", "logo-80.png",  "logo-110.png"};

TEST_F(EngineTest, CompleteRunReportsEveryStepAndKeepsOnlyTheOutputs) {
  for (const FrontEnd front_end : {FrontEnd::kConsole, FrontEnd::kWindow}) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.png");
    const Outcome outcome = Run(RequestFor(front_end, In("logo.png")));
    EXPECT_TRUE(outcome.completed) << Name(front_end);
    EXPECT_EQ(reporter_.events, CompleteRun(front_end)) << Name(front_end);
    Lines want_made;
    for (const std::string& name : kOutputNames) want_made.push_back(In(name));
    EXPECT_EQ(outcome.made, want_made) << Name(front_end);
    EXPECT_EQ(ListFolder(work_.path()).size(), 11u) << Name(front_end);  // the outputs and the source

    // The size query, then the white step of the window, the trim, the
    // outputs: the pixels of a raster source are read by one step, under
    // the name it has in the run's own folder.
    EXPECT_EQ(SizeQueries(), std::vector<Lines>{SizeQuery("work-source.png")});
    const std::vector<Lines> runs = ImageRuns();
    const size_t preparing = front_end == FrontEnd::kWindow ? 2 : 1;
    // The page check beside the ten outputs, made in seven runs: the small
    // wizard pictures of a step share one (output_batches.h).
    ASSERT_EQ(runs.size(), preparing + 7) << Name(front_end);
    if (front_end == FrontEnd::kWindow) {
      EXPECT_EQ(runs[0], White("work-source.png", "work-transparent.png"));
    }
    const Lines& trim = runs[preparing - 1];
    EXPECT_EQ(trim[2], Read(front_end == FrontEnd::kWindow ? "work-transparent.png" : "work-source.png"));
    EXPECT_EQ(trim.back(), "work-processed.png");
    for (size_t i = preparing; i < runs.size(); ++i) EXPECT_EQ(runs[i][2], Read("work-processed.png")) << i;
  }
}

// Every way a run stops, in both set-ups: what was reported up to the stop,
// which image steps ran and which files stay. Whatever step stops it, the
// run's own folder goes with everything in it: the folder is as it was.
TEST_F(EngineTest, StoppedRunsAndWhatTheyLeave) {
  struct Case {
    std::string name;
    FrontEnd front_end;
    std::string source;  // made in the work folder unless it is x.png
    Script script;
    std::string output_dir;
    bool app_icon = false;  // an ICO source's own folder would hold its application icon
    bool no_imagemagick = false;
    Lines events;
    size_t image_runs = 0;
    Lines left;  // in the work folder afterwards
  };
  const auto started = [&](const std::string& source, const std::string& base) {
    return "started " + In(source) + " -> " + work_.str() + " as " + base + ", margin 13";
  };
  const std::string extracted = "made extract-icon work-ico-temp.png (last)";
  const std::string white_ico = "made make-transparent work-transparent.png (last)";
  // "stopped <reason> <source><details>"
  const auto stopped = [&](const std::string& reason, const std::string& source, const std::string& details) {
    return "stopped " + reason + " " + In(source) + details;
  };
  const auto broken = [&](const std::string& name, const std::string& why) {
    return kBroken + In(name) + "' (" + why + "), ezért töröltük";
  };
  const FrontEnd kConsole = FrontEnd::kConsole;
  const FrontEnd kWindow = FrontEnd::kWindow;
  const Case cases[] = {
      {"missing source",
       kConsole,
       "x.png",
       {},
       "",
       false,
       false,
       {"stopped source-missing " + In("x.png")},
       0,
       {"file.txt"}},
      {"missing source",
       kWindow,
       "x.png",
       {},
       "",
       false,
       false,
       {"stopped source-missing " + In("x.png")},
       0,
       {"file.txt"}},
      {"no ImageMagick",
       kConsole,
       "logo.png",
       {},
       "",
       false,
       true,
       {"stopped no-imagemagick " + In("logo.png")},
       0,
       {"file.txt", "logo.png"}},
      {"no ImageMagick",
       kWindow,
       "logo.png",
       {},
       "",
       false,
       true,
       {"stopped no-imagemagick " + In("logo.png")},
       0,
       {"file.txt", "logo.png"}},
      {"folder under a file",
       kConsole,
       "logo.png",
       {},
       "file.txt/sub",
       false,
       false,
       {"stopped folder-not-made " + In("logo.png") + " sub with an error"},
       0,
       {"file.txt", "logo.png"}},
      {"folder under a file",
       kWindow,
       "logo.png",
       {},
       "file.txt/sub",
       false,
       false,
       {"stopped folder-not-made " + In("logo.png") + " sub with an error"},
       0,
       {"file.txt", "logo.png"}},
      {"source would be its icon",
       kConsole,
       "app.ico",
       {},
       "",
       true,
       false,
       {stopped("source-overwritten", "app.ico", " app.ico")},
       0,
       {"app.ico", "file.txt"}},
      {"source would be its icon",
       kWindow,
       "app.ico",
       {},
       "",
       true,
       false,
       {stopped("source-overwritten", "app.ico", " app.ico")},
       0,
       {"app.ico", "file.txt"}},
      {"icon and favicon one file",
       kConsole,
       "favicon.png",
       {},
       "",
       true,
       false,
       {stopped("files-clash", "favicon.png", " favicon.ico favicon.ico")},
       0,
       {"favicon.png", "file.txt"}},
      {"icon and favicon one file",
       kWindow,
       "favicon.png",
       {},
       "",
       true,
       false,
       {stopped("files-clash", "favicon.png", " favicon.ico favicon.ico")},
       0,
       {"favicon.png", "file.txt"}},
      {"extraction fails",
       kConsole,
       "app.ico",
       {.fail_on = "[0]"},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon", stopped("step-failed", "app.ico", " extract-icon: " + kFailed)},
       1,
       {"app.ico", "file.txt"}},
      {"extraction fails",
       kWindow,
       "app.ico",
       {.fail_on = "[0]"},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon", stopped("step-failed", "app.ico", " extract-icon: " + kFailed)},
       1,
       {"app.ico", "file.txt"}},
      {"white step fails",
       kWindow,
       "app.ico",
       {.fail_on = "-fuzz"},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon", extracted, "step make-transparent",
        stopped("step-failed", "app.ico", " make-transparent: " + kFailed)},
       2,
       {"app.ico", "file.txt"}},
      {"trim fails",
       kConsole,
       "app.ico",
       {.fail_on = "-trim"},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon", extracted, "step trim",
        stopped("step-failed", "app.ico", " trim: " + kFailed)},
       2,
       {"app.ico", "file.txt"}},
      {"trim fails",
       kWindow,
       "app.ico",
       {.fail_on = "-trim"},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon", extracted, "step make-transparent", white_ico, "step trim",
        stopped("step-failed", "app.ico", " trim: " + kFailed)},
       3,
       {"app.ico", "file.txt"}},
      {"broken extraction",
       kConsole,
       "app.ico",
       {.break_on = "[0]", .break_as = BreakAs::kCut},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon",
        stopped("step-failed", "app.ico", " extract-icon: " + broken("work-ico-temp.png", "a PNG fájl csonka"))},
       1,
       {"app.ico", "file.txt"}},
      {"broken extraction",
       kWindow,
       "app.ico",
       {.break_on = "[0]", .break_as = BreakAs::kCut},
       "",
       false,
       false,
       {started("app.ico", "app"), "step extract-icon",
        stopped("step-failed", "app.ico", " extract-icon: " + broken("work-ico-temp.png", "a PNG fájl csonka"))},
       1,
       {"app.ico", "file.txt"}},
      {"broken white step",
       kWindow,
       "logo.png",
       {.break_on = "-fuzz", .break_as = BreakAs::kEmpty},
       "",
       false,
       false,
       {started("logo.png", "logo"), "step make-transparent",
        stopped("step-failed", "logo.png", " make-transparent: " + broken("work-transparent.png", "a fájl üres"))},
       1,
       {"file.txt", "logo.png"}},
      {"broken trim",
       kConsole,
       "logo.png",
       {.break_on = "-trim", .break_as = BreakAs::kCut},
       "",
       false,
       false,
       {started("logo.png", "logo"), "step trim",
        stopped("step-failed", "logo.png", " trim: " + broken("work-processed.png", "a PNG fájl csonka"))},
       1,
       {"file.txt", "logo.png"}},
      {"broken trim",
       kWindow,
       "logo.png",
       {.break_on = "-trim", .break_as = BreakAs::kCut},
       "",
       false,
       false,
       {started("logo.png", "logo"), "step make-transparent", "made make-transparent work-transparent.png (last)",
        "step trim", stopped("step-failed", "logo.png", " trim: " + broken("work-processed.png", "a PNG fájl csonka"))},
       2,
       {"file.txt", "logo.png"}},
  };
  for (const Case& c : cases) {
    const std::string name = c.name + " (" + Name(c.front_end) + ")";
    EmptyWorkFolder();
    ForgetRuns();
    Touch("file.txt");
    if (c.source != "x.png") Touch(c.source);
    Steer() = c.script;
    Request request = RequestFor(c.front_end, In(c.source));
    if (!c.output_dir.empty()) request.output_dir = In(c.output_dir);
    request.outputs.app_icon = c.app_icon;
    if (c.no_imagemagick) request.find_imagemagick = [] { return std::optional<converter::InvocationContext>(); };
    const Outcome outcome = Run(request);
    EXPECT_FALSE(outcome.completed) << name;
    EXPECT_TRUE(outcome.made.empty()) << name;
    EXPECT_EQ(reporter_.events, c.events) << name;
    EXPECT_EQ(ImageRuns().size(), c.image_runs) << name;
    EXPECT_EQ(ListFolder(work_.path()), c.left) << name;
  }
  // The user's files came through untouched.
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "logo.png"), testing_support::FakeSourceFor("logo.png"));
}

// Outputs that fail or come out broken from a run that ended well are
// reported in their place and are gone; the others are made. The outputs end
// in another order than the catalogue's (the fake holds some back), and the
// report and the list of outputs are those of a run made one step at a time.
TEST_F(EngineTest, FailedAndBrokenOutputsAreReportedInCatalogueOrderAndTheRunGoesOn) {
  const std::vector<std::pair<std::string, std::chrono::milliseconds>> slow = {
      {"logo.ico", std::chrono::milliseconds(150)},
      {"-96.png", std::chrono::milliseconds(100)},
      {"-144.png", std::chrono::milliseconds(40)},
      {"-55.png", std::chrono::milliseconds(60)}};
  struct Case {
    std::string output;  // the output that fails
    std::string fail_on, break_on;
    BreakAs break_as;
    std::string error;
  };
  const Case cases[] = {
      {"logo-120.png", "logo-120.png", "", BreakAs::kCut, kFailed},
      {"favicon.ico", "favicon.ico", "", BreakAs::kCut, kFailed},
      {"logo.ico", "", "logo.ico", BreakAs::kCut,
       // The cut picture of its last entry: orvik's writer joins no icon of it.
       kBroken + In("logo.ico") + "' (a fájl nem ICO ikon), ezért töröltük"},
      {"logo-144.png", "", "logo-144.png", BreakAs::kCut,
       kBroken + In("logo-144.png") + "' (a PNG fájl csonka), ezért töröltük"},
      {"logo-110.png", "", "logo-110.png", BreakAs::kEmpty,
       kBroken + In("logo-110.png") + "' (a fájl üres), ezért töröltük"},
      {"logo-55.png", "", "logo-55.png", BreakAs::kMissing,
       "az ImageMagick sikeresen végzett, de nem hozta létre a(z) '" + In("logo-55.png") + "' fájlt"},
  };
  for (const FrontEnd front_end : {FrontEnd::kConsole, FrontEnd::kWindow}) {
    for (const Case& c : cases) {
      const std::string name = c.output + " (" + Name(front_end) + ")";
      EmptyWorkFolder();
      Touch("logo.png");
      Steer() = {.fail_on = c.fail_on, .break_on = c.break_on, .break_as = c.break_as, .slow_on = slow};
      const Outcome outcome = Run(RequestFor(front_end, In("logo.png")));
      EXPECT_TRUE(outcome.completed) << name;

      Lines want = CompleteRun(front_end);
      for (std::string& event : want) {
        if (event.rfind("made ", 0) == 0 && event.find(" " + c.output) != std::string::npos) {
          event = "failed" + event.substr(4) + ": " + c.error;
        }
      }
      want.back() = "summary 9";
      EXPECT_EQ(reporter_.events, want) << name;
      Lines want_made;
      for (const std::string& output : kOutputNames) {
        if (output != c.output) want_made.push_back(In(output));
      }
      EXPECT_EQ(outcome.made, want_made) << name;
      Lines want_left = {"logo.png"};
      want_left.insert(want_left.end(), kOutputNames.begin(), kOutputNames.end());
      std::erase(want_left, c.output);
      std::sort(want_left.begin(), want_left.end());
      EXPECT_EQ(ListFolder(work_.path()), want_left) << name;  // clean-up waited for every output
    }
  }
}

// The working image every output is rendered from, and the clean-up: the
// files of the preparing steps go, the source stays.
TEST_F(EngineTest, WorkingImageAndCleanUp) {
  struct Case {
    FrontEnd front_end;
    std::string source;
    bool trim;
    Lines preparing;      // the events between the start and the outputs
    std::string working;  // in the run's own folder in the output folder
  };
  const Case cases[] = {
      {FrontEnd::kConsole,
       "logo.png",
       true,
       {"step trim", "made trim work-processed.png (last)"},
       "work-processed.png"},
      {FrontEnd::kConsole, "logo.png", false, {}, "work-source.png"},
      {FrontEnd::kConsole,
       "app.ico",
       true,
       {"step extract-icon", "made extract-icon work-ico-temp.png (last)", "step trim",
        "made trim work-processed.png (last)"},
       "work-processed.png"},
      {FrontEnd::kConsole,
       "app.ico",
       false,
       {"step extract-icon", "made extract-icon work-ico-temp.png (last)"},
       "work-ico-temp.png"},
      {FrontEnd::kWindow,
       "logo.png",
       true,
       {"step make-transparent", "made make-transparent work-transparent.png (last)", "step trim",
        "made trim work-processed.png (last)"},
       "work-processed.png"},
      {FrontEnd::kWindow,
       "logo.png",
       false,
       {"step make-transparent", "made make-transparent work-transparent.png (last)"},
       "work-transparent.png"},
      {FrontEnd::kWindow,
       "app.ico",
       true,
       {"step extract-icon", "made extract-icon work-ico-temp.png (last)", "step make-transparent",
        "made make-transparent work-transparent.png (last)", "step trim", "made trim work-processed.png (last)"},
       "work-processed.png"},
      {FrontEnd::kWindow,
       "app.ico",
       false,
       {"step extract-icon", "made extract-icon work-ico-temp.png (last)", "step make-transparent",
        "made make-transparent work-transparent.png (last)"},
       "work-transparent.png"},
  };
  const std::string out = In("out");
  // Every image the fake writes states a size the 110 px outputs neither
  // blow up nor need shrunk.
  Steer().written_size = "200x200";
  for (const Case& c : cases) {
    const std::string name = c.source + (c.trim ? "" : " untrimmed") + " (" + Name(c.front_end) + ")";
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source);
    Request request = RequestFor(c.front_end, In(c.source));
    request.output_dir = out;
    request.trim = c.trim;
    request.margin = 0;
    request.outputs.app_icon = false;
    request.outputs.favicon = false;
    request.outputs.wizard_images = false;
    request.outputs.wizard_small_images = true;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << name;
    const std::string base = converter::BaseName(c.source);
    Lines want = {"started " + In(c.source) + " -> " + out + " as " + base + ", margin 0"};
    want.insert(want.end(), c.preparing.begin(), c.preparing.end());
    want.push_back("step wizard-small-images");
    ASSERT_GE(reporter_.events.size(), want.size()) << name;
    EXPECT_EQ(Lines(reporter_.events.begin(), reporter_.events.begin() + want.size()), want) << name;
    EXPECT_EQ(reporter_.events.back(), "summary 4") << name;

    const std::vector<Lines> runs = ImageRuns();
    // The preparing steps, the page check, the four outputs in one run.
    ASSERT_EQ(runs.size(), c.preparing.size() / 2 + 2) << name;
    // A source that is not a PNG is measured by ImageMagick; the extracted PNG from its header.
    EXPECT_EQ(SizeQueries().size(), c.source == "app.ico" ? 0u : 1u) << name;
    EXPECT_EQ(runs.back()[2], Read(c.working)) << name;
    EXPECT_EQ(ListFolder(work_.path()), (Lines{c.source, "out"})) << name;
    EXPECT_EQ(ListFolder(out), (Lines{base + "-110.png", base + "-55.png", base + "-68.png", base + "-80.png"}))
        << name;
  }
}

TEST_F(EngineTest, WithoutTheFaviconASourceNamedFaviconGoesOn) {
  for (const FrontEnd front_end : {FrontEnd::kConsole, FrontEnd::kWindow}) {
    EmptyWorkFolder();
    const std::string picture = testing_support::FakeSourceFor("favicon.png", "the user's picture");
    Touch("favicon.png", picture);
    Request request = RequestFor(front_end, In("favicon.png"));
    request.outputs.favicon = false;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << Name(front_end);
    ASSERT_EQ(outcome.made.size(), 9u) << Name(front_end);
    EXPECT_EQ(outcome.made.front(), In("favicon.ico"));
    EXPECT_EQ(testing_support::ReadFile(work_.path() / "favicon.png"), picture);
  }
}

// A given folder is created with its parents in both set-ups; the windowed
// one creates the source's folder too, which matters only when that is no
// folder at all (see engine-posix_test.cpp).
TEST_F(EngineTest, AGivenFolderIsCreatedWithItsParents) {
  for (const FrontEnd front_end : {FrontEnd::kConsole, FrontEnd::kWindow}) {
    EmptyWorkFolder();
    Touch("logo.png");
    Request request = RequestFor(front_end, In("logo.png"));
    request.output_dir = platform::paths::Join(In("new"), "deeper");
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << Name(front_end);
    EXPECT_EQ(ListFolder(request.output_dir).size(), 10u) << Name(front_end);
  }
}

// With a context that echoes commands (the console program's -v), every
// output renders on the calling thread, one after another in catalogue
// order, and each command is shown right before its run starts. Without the
// echo the outputs render side by side.
TEST_F(EngineTest, EchoedCommandsRunOneAfterAnother) {
  Touch("logo.png");
  Request request = RequestFor(FrontEnd::kConsole, In("logo.png"));
  for (const bool echo : {true, false}) {
    ForgetRuns();
    // Each echo with the number of runs started before it.
    std::vector<std::pair<Lines, size_t>> echoes;
    request.find_imagemagick = [&, echo] {
      converter::CommandEcho show;
      if (echo) {
        show = [&](const std::string& program, const Lines& args) {
          EXPECT_EQ(program, kFakeProgram);
          echoes.emplace_back(args, fake_->Calls().size());
        };
      }
      return std::optional(converter::ConsoleContext(fake_, kFakeProgram, show));
    };
    const Outcome outcome = Run(request);
    ASSERT_TRUE(outcome.completed) << echo;
    const std::vector<FakeImageTool::Call> calls = fake_->Calls();
    ASSERT_EQ(calls.size(), 9u) << echo;  // the size query, the trim, the page check and ten outputs in six runs
    const size_t on_caller = std::count_if(calls.begin(), calls.end(), [](const FakeImageTool::Call& call) {
      return call.thread == std::this_thread::get_id();
    });
    if (echo) {
      EXPECT_EQ(on_caller, 9u);
      const std::vector<Lines> runs = ImageRuns();
      ASSERT_EQ(runs.size(), 8u);
      EXPECT_EQ(runs[1].back(), "info:");  // the page check first, then the outputs in catalogue order
      // The icons' runs, then the bitmaps', each "-write" target before the
      // run's own file.
      Lines written = {testing_support::WrittenFile(runs[2]), testing_support::WrittenFile(runs[3])};
      for (size_t i = 4; i < runs.size(); ++i) {
        for (size_t j = 0; j + 1 < runs[i].size(); ++j) {
          if (runs[i][j] == "-write") written.push_back(runs[i][j + 1]);
        }
        written.push_back(testing_support::WrittenFile(runs[i]));
      }
      Lines want_written;
      for (const std::string& name : kOutputNames) want_written.push_back(name);
      EXPECT_EQ(written, want_written);
      ASSERT_EQ(echoes.size(), calls.size());
      for (size_t i = 0; i < echoes.size(); ++i) {
        EXPECT_EQ(echoes[i].first, calls[i].args) << i;
        EXPECT_EQ(echoes[i].second, i) << "shown right before its run: " << i;
      }
    } else {
      EXPECT_TRUE(echoes.empty());
      if (converter::ParallelStepLimit() > 1) {
        EXPECT_EQ(on_caller, 2u);  // the size query and the trim only
      }
    }
  }
}

// The events of CompleteRun with the warning before the first output.
Lines WithWarning(Lines events, const std::string& warning) {
  events.insert(std::find(events.begin(), events.end(), "step app-icon"), warning);
  return events;
}

// A vector source is rendered at the density its largest output needs, by
// the step that reads it first, with the margin scaled alike; the steps after
// it read pixels as ever. The first probe's figures are ImageMagick 6's for a
// 32-unit disc (render_scale_test.cpp works them through).
TEST_F(EngineTest, VectorSourceIsRenderedAtTheDensityItsOutputsNeed) {
  const std::string natural = "32,32,30x29+2+2\n";
  struct Case {
    std::string name;
    FrontEnd front_end;
    std::string source;
    bool trim;
    std::string dense_answer;
    std::vector<Lines> preparing;  // the runs before the outputs
    Lines output_input;            // how every output reads its input
  };
  // ImageMagick reads the source under the name it came in with.
  const std::string svg = "work-source.svg";
  const std::string processed = "work-processed.png";
  const std::string transparent = "work-transparent.png";
  const Lines fill = {"-fuzz", "20%",   "-compose", "copy",  "-bordercolor",        "white",  "-border",
                      "1",     "-fill", "none",     "-draw", "color 0,0 floodfill", "-shave", "1x1"};
  const auto white = [&](const std::string& density) {
    Lines run = {"-background", "transparent", "-density", density, Read(svg)};
    run.insert(run.end(), fill.begin(), fill.end());
    run.push_back(transparent);
    return run;
  };
  const auto trim = [&](const Lines& input, const std::string& margin) {
    Lines run = {"-background", "transparent"};
    run.insert(run.end(), input.begin(), input.end());
    run.insert(run.end(), {"-trim", "+repage", "-bordercolor", "transparent", "-border", margin, processed});
    return run;
  };
  const std::string dense_trimmed = "187,187,171x171+9+9";
  const std::string dense_whole = "328,328,320x320+4+4";
  const Case cases[] = {
      {"console",
       FrontEnd::kConsole,
       "logo.svg",
       true,
       dense_trimmed,
       {Probe(svg), Probe(svg, "563"), trim({"-density", "572", Read(svg)}, "79")},
       {"-background", "transparent", Read(processed)}},
      {"window",
       FrontEnd::kWindow,
       "logo.svg",
       true,
       dense_trimmed,
       {Probe(svg), Probe(svg, "563"), white("572"), trim({Read(transparent)}, "79")},
       {"-background", "transparent", Read(processed)}},
      {"console untrimmed",
       FrontEnd::kConsole,
       "logo.svg",
       false,
       dense_whole,
       {Probe(svg), Probe(svg, "984")},
       {"-background", "transparent", "-density", "996", Read(svg)}},
      {"window untrimmed",
       FrontEnd::kWindow,
       "logo.svg",
       false,
       dense_whole,
       {Probe(svg), Probe(svg, "984"), white("996")},
       {"-background", "transparent", Read(transparent)}},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source);
    Steer() = {.probe_answer = natural, .dense_probe_answer = c.dense_answer};
    Request request = RequestFor(c.front_end, In(c.source));
    request.trim = c.trim;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << c.name;
    EXPECT_EQ(outcome.made.size(), 10u) << c.name;
    // The one word: the default margin is 13 of the picture's 30 units.
    EXPECT_EQ(std::count_if(reporter_.events.begin(), reporter_.events.end(),
                            [](const std::string& event) { return event.starts_with("warn"); }),
              c.trim ? 1 : 0)
        << c.name;
    if (c.trim) {
      EXPECT_NE(std::find(reporter_.events.begin(), reporter_.events.end(), "warn margin 13 px is 43%"),
                reporter_.events.end())
          << c.name;
    }
    // Nine outputs, in five runs (the wizard pictures of a step share runs),
    // and the page check read the working image; the favicon's entries, all
    // of 48 px and below, are drawn at their own sizes.
    const std::vector<Lines> runs = WorkingImageRuns();
    ASSERT_EQ(runs.size(), c.preparing.size() + 6) << c.name;
    EXPECT_EQ(std::vector<Lines>(runs.begin(), runs.begin() + c.preparing.size()), c.preparing) << c.name;
    for (size_t i = c.preparing.size(); i < runs.size(); ++i) {
      EXPECT_EQ(Lines(runs[i].begin(), runs[i].begin() + c.output_input.size()), c.output_input) << c.name << i;
    }
    // 48, 32 and 16 px, in one run, once for both icons.
    EXPECT_EQ(DrawnEntryRuns().size(), 1u) << c.name;
    EXPECT_EQ(ListFolder(work_.path()).size(), 11u) << c.name;  // the outputs and the source
    // The renderer runs under its own bounds, ImageMagick under its own.
    for (const auto& call : fake_->Calls()) {
      const bool renderer = call.program == kFakeRenderer;
      EXPECT_EQ(call.options.timeout, renderer ? std::chrono::milliseconds(converter::kSvgRendererTimeLimit)
                                               : std::chrono::milliseconds(converter::kImageStepTimeLimit))
          << c.name << " " << call.program;
    }
  }

  // The extension in any letter case, and the compressed form (which comes
  // in under a name of its own format).
  for (const std::string source : {"LOGO.SVG", "logo.svgz"}) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch(source);
    Steer() = {.probe_answer = natural, .dense_probe_answer = dense_trimmed};
    ASSERT_TRUE(Run(RequestFor(FrontEnd::kConsole, In(source))).completed) << source;
    const std::vector<Lines> runs = ImageRuns();
    ASSERT_GE(runs.size(), 3u) << source;
    EXPECT_EQ(runs[1], Probe(source == "LOGO.SVG" ? "work-source.svg" : "work-source.svgz", "563")) << source;
    EXPECT_EQ(runs[2][3], "572") << source;
  }
}

// A probe that fails or answers nonsense leaves the vectors as they were
// before there were probes. Of a vector source known to be small only
// because its second probe failed, the run says it is small.
TEST_F(EngineTest, VectorSourceWithoutUsableProbesRendersAsBefore) {
  struct Case {
    std::string name;
    Script script;
    std::vector<Lines> probes;  // the runs before the trim
    std::string warning;        // empty: none
  };
  const std::string svg = "work-source.svg";  // as ImageMagick reads the source
  const std::string small = "32,32,30x29+2+2";
  const Case cases[] = {
      {"first probe fails", {.fail_on = "info:"}, {Probe(svg)}, ""},
      {"first probe says nothing", {}, {Probe(svg)}, ""},
      {"first probe talks nonsense", {.probe_answer = "32 32"}, {Probe(svg)}, ""},
      {"large enough", {.probe_answer = "1000,1000,640x560+180+220"}, {Probe(svg)}, ""},
      {"second probe fails",
       {.fail_on = "563", .probe_answer = small},  // the probe's density
       {Probe(svg), Probe(svg, "563")},
       "warn small source 32x32 for 328x628"},
      {"density not honoured",
       {.probe_answer = small, .dense_probe_answer = small},
       {Probe(svg), Probe(svg, "563")},
       "warn small source 32x32 for 328x628"},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.svg");
    Steer() = c.script;
    const Outcome outcome = Run(RequestFor(FrontEnd::kConsole, In("logo.svg")));
    EXPECT_TRUE(outcome.completed) << c.name;
    Lines want = CompleteRun(FrontEnd::kConsole);
    for (std::string& event : want) event = Replace(event, "logo.png", "logo.svg");
    // A small drawing also hears that the default margin is 13 of its 30 units.
    if (!c.warning.empty()) want = WithWarning(WithWarning(want, c.warning), "warn margin 13 px is 43%");
    EXPECT_EQ(reporter_.events, want) << c.name;
    // A drawing measured at its own size has the favicon's entries drawn
    // each at its size: then nine outputs read the working image (in five
    // runs: the wizard pictures of a step share runs).
    const bool measured = c.probes.size() > 1 || c.name == "large enough";
    EXPECT_EQ(DrawnEntryRuns().empty(), !measured) << c.name;
    const std::vector<Lines> runs = WorkingImageRuns();
    ASSERT_EQ(runs.size(), c.probes.size() + (measured ? 7 : 8)) << c.name;  // with the page check
    EXPECT_EQ(std::vector<Lines>(runs.begin(), runs.begin() + c.probes.size()), c.probes) << c.name;
    EXPECT_EQ(runs[c.probes.size()], (Lines{"-background", "transparent", Read(svg), "-trim", "+repage", "-bordercolor",
                                            "transparent", "-border", "13", "work-processed.png"}))
        << c.name;
  }
}

// An output that would enlarge the working image more than 1.5 times brings
// one warning, with the source's size as read and the largest output asked
// for. A raster source's size comes from its header, the working image's
// from the header of the file the trim wrote: no step but the trim decodes
// the source.
TEST_F(EngineTest, SmallSourceWarning) {
  struct Case {
    std::string name;
    FrontEnd front_end;
    std::string source;
    std::string size;     // the size query's answer
    std::string working;  // the size the trim step writes
    bool trim = true;
    bool wizard = true;
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      {"32 px", FrontEnd::kConsole, "logo.png", "32,32", "58x58", true, true, "warn small source 32x32 for 328x628"},
      {"32 px", FrontEnd::kWindow, "logo.png", "32,32", "58x58", true, true, "warn small source 32x32 for 328x628"},
      // The wizard's 328 px is 1.498 times 219 px.
      {"just large enough", FrontEnd::kConsole, "logo.png", "400,400", "219x219", true, true, ""},
      {"a pixel short", FrontEnd::kConsole, "logo.png", "400,400", "218x218", true, true,
       "warn small source 400x400 for 328x628"},
      // Without the wizard images the icon is the largest output.
      {"icon", FrontEnd::kConsole, "logo.png", "100,100", "126x126", true, false,
       "warn small source 100x100 for 256x256"},
      {"icon large enough", FrontEnd::kConsole, "logo.png", "200,200", "176x176", true, false, ""},
      // Untrimmed, the whole image counts, as its header states it.
      {"untrimmed", FrontEnd::kConsole, "logo.png", "200,400", "", false, true,
       "warn small source 200x400 for 328x628"},
      {"untrimmed large enough", FrontEnd::kConsole, "logo.png", "300,500", "", false, true, ""},
      // An ICO source: its largest image, as extracted (the fake writes
      // every image at the one size).
      {"icon source", FrontEnd::kWindow, "app.ico", "", "42x42", true, true, "warn small source 42x42 for 328x628"},
  };
  for (const Case& c : cases) {
    const std::string name = c.name + " (" + Name(c.front_end) + ")";
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source);
    Steer() = {.size_answer = c.size, .written_size = c.working};
    Request request = RequestFor(c.front_end, In(c.source));
    request.output_dir = In("out");
    request.trim = c.trim;
    request.outputs.wizard_images = c.wizard;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << name;
    EXPECT_EQ(outcome.made.size(), c.wizard ? 10u : 6u) << name;
    const auto warning = std::find_if(reporter_.events.begin(), reporter_.events.end(),
                                      [](const std::string& event) { return event.starts_with("warn"); });
    if (c.warning.empty()) {
      EXPECT_EQ(warning, reporter_.events.end()) << name << ": " << *warning;
      continue;
    }
    ASSERT_NE(warning, reporter_.events.end()) << name;
    EXPECT_EQ(*warning, c.warning) << name;
    // After every preparing step; a picture of 32 px also hears that the
    // default margin is 41% of it.
    const bool small_picture = (c.working == "58x58" || c.name == "icon source") && c.trim;
    const std::string hint = c.working == "58x58" ? "warn margin 13 px is 41%" : "warn margin 13 px is 81%";
    EXPECT_EQ(*std::next(warning), small_picture ? hint : "step app-icon") << name;
    EXPECT_EQ(std::count_if(reporter_.events.begin(), reporter_.events.end(),
                            [](const std::string& event) { return event.starts_with("warn"); }),
              small_picture ? 2 : 1)
        << name;

    // The size query reads what the first pixel step reads (the extracted
    // PNG is read from its header); no run has a density or shrinks.
    const bool ico = c.source == "app.ico";
    const Lines query = SizeQuery("work-source.png");
    EXPECT_EQ(SizeQueries(), ico ? std::vector<Lines>{} : std::vector<Lines>{query}) << name;
    for (const Lines& run : ImageRuns()) {
      EXPECT_EQ(std::count(run.begin(), run.end(), "-density"), 0) << name;
      if (run.back() == "info:") continue;  // the page check measures a copy shrunk to 128 px
      for (const std::string& arg : run) EXPECT_FALSE(arg.ends_with(">")) << name << ": " << arg;
    }
  }
}

// With no output asked for there is nothing to size: no probe runs.
TEST_F(EngineTest, NoOutputsNoProbe) {
  Touch("logo.svg");
  Steer().probe_answer = "32,32,30x29+2+2";
  Request request = RequestFor(FrontEnd::kConsole, In("logo.svg"));
  request.outputs.app_icon = false;
  request.outputs.favicon = false;
  request.outputs.wizard_images = false;
  request.outputs.wizard_small_images = false;
  ASSERT_TRUE(Run(request).completed);
  const std::vector<Lines> runs = ImageRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0][2], Read("work-source.svg"));  // the trim, as before
  EXPECT_EQ(reporter_.events.back(), "summary 0");
}

// With rsvg-convert on the search path, it draws a vector source: first at
// the drawing's own size, which the probe reads, then, when an output would
// enlarge that, anew at the density the outputs need; the steps after it
// read the drawing as a raster source. The figures follow the
// ImageMagick case above, worked out instead of probed a second time: the
// 56 x 55 working image grows 5.9375 times (density 570) for the 332 x 632
// the wizard image needs with its allowance, the margin with it.
TEST_F(EngineTest, VectorSourceIsDrawnByTheSvgRenderer) {
  struct Case {
    std::string name;
    FrontEnd front_end;
    bool trim;
    std::string probe_answer;      // of the drawing at its own size
    std::vector<Lines> preparing;  // the runs before the outputs
    std::string output_input;      // the file every output reads
  };
  const std::string svg = In("logo.svg");
  const std::string drawing = "work-svg-temp.png";
  const std::string processed = "work-processed.png";
  const std::string transparent = "work-transparent.png";
  // Drawn into a square of `side`, the document's own size (32 or 1000, as
  // the size query reads it) times density / 96.
  const auto draw = [&](const std::string& side) {
    return Lines{"-w", side, "-h", side, "--keep-aspect-ratio", "--output", drawing, svg};
  };
  const auto trim = [&](const std::string& input, const std::string& margin) {
    return Lines{"-background",  "transparent", Read(input), "-trim", "+repage",
                 "-bordercolor", "transparent", "-border",   margin,  processed};
  };
  // A 32-unit document whose picture (30x29 at its own size) fills it is
  // drawn once, as large as the outputs need were the picture the whole
  // document, 5% to spare: trimmed, density 578 (193 px; the probe's box
  // 181x175, which is 30x29 at its own size, and the outputs need 570),
  // the margin grown alike to 78; untrimmed, 1046 (349 px; they need 996).
  const std::string small = "193,193,181x175+12+12";
  const std::string small_untrimmed = "349,349,327x316+22+22";
  const std::string large = "1000,1000,640x560+180+220";
  const Case cases[] = {
      {"console", FrontEnd::kConsole, true, small, {draw("193"), Probe(drawing), trim(drawing, "78")}, processed},
      {"window",
       FrontEnd::kWindow,
       true,
       small,
       {draw("193"), Probe(drawing), White(drawing, transparent), trim(transparent, "78")},
       processed},
      {"console untrimmed", FrontEnd::kConsole, false, small_untrimmed, {draw("349"), Probe(drawing)}, drawing},
      {"large enough", FrontEnd::kConsole, true, large, {draw("1000"), Probe(drawing), trim(drawing, "13")}, processed},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.svg");
    Steer() = {.probe_answer = c.probe_answer, .size_answer = c.probe_answer == large ? "1000,1000" : "32,32"};
    Request request = RequestFor(c.front_end, svg);
    request.trim = c.trim;
    request.svg_renderer = kFakeRenderer;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << c.name;
    EXPECT_EQ(outcome.made.size(), 10u) << c.name;
    // Nine outputs, in five runs, and the page check read the working image;
    // the favicon is drawn entry by entry.
    const std::vector<Lines> runs = WorkingImageRuns();
    ASSERT_EQ(runs.size(), c.preparing.size() + 6) << c.name;
    EXPECT_EQ(std::vector<Lines>(runs.begin(), runs.begin() + c.preparing.size()), c.preparing) << c.name;
    for (size_t i = c.preparing.size(); i < runs.size(); ++i) {
      EXPECT_EQ(runs[i][2], Read(c.output_input)) << c.name << i;
      EXPECT_EQ(std::count(runs[i].begin(), runs[i].end(), "-density"), 0) << c.name << i;
    }
    EXPECT_EQ(FormatQueries(), 0u) << c.name;
    const size_t drawings = c.preparing.size() - (c.trim ? 2 : 1) - (c.front_end == FrontEnd::kWindow ? 1 : 0);
    EXPECT_EQ(std::count(reporter_.events.begin(), reporter_.events.end(), "step draw-vector"),
              static_cast<long>(drawings))
        << c.name;
    EXPECT_EQ(reporter_.events[1], "step draw-vector") << c.name;
    if (c.trim) {
      EXPECT_NE(std::find(reporter_.events.begin(), reporter_.events.end(), "made trim work-processed.png (last)"),
                reporter_.events.end())
          << c.name;
    }
    EXPECT_EQ(ListFolder(work_.path()).size(), 11u) << c.name;  // the outputs and the source
  }
}

// A drawing that fails stops the run with the renderer's words; the
// drawing made before it goes, so the folder is left as it was.
TEST_F(EngineTest, AFailedDrawingStopsTheRun) {
  struct Case {
    std::string name;
    std::string fail_on;
    size_t runs;  // the drawing, or the drawing, the probe and the second drawing
  };
  const Case cases[] = {
      {"first drawing", "--output", 1},
      // The picture is half the document: the first drawing (193 px) is too
      // small, the second is at 778 (260 px).
      {"second drawing", "260", 3},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.svg");
    Steer() = {.fail_on = c.fail_on,
               .fail_on_whole_argument = true,
               .probe_answer = "193,193,91x91+51+51",
               .size_answer = "32,32"};
    Request request = RequestFor(FrontEnd::kWindow, In("logo.svg"));
    request.svg_renderer = kFakeRenderer;
    EXPECT_FALSE(Run(request).completed) << c.name;
    ASSERT_FALSE(reporter_.events.empty()) << c.name;
    EXPECT_EQ(reporter_.events.back(), "stopped step-failed " + In("logo.svg") + " draw-vector: " + kFailed) << c.name;
    EXPECT_EQ(ImageRuns().size(), c.runs) << c.name;
    EXPECT_EQ(ListFolder(work_.path()), Lines{"logo.svg"}) << c.name;
  }
}

// Without the SVG renderer, ImageMagick draws a vector source; when its SVG
// coder is its own renderer rather than librsvg, the run says so once,
// before its first step, and goes on as it would. A raster source asks
// nothing.
TEST_F(EngineTest, WarnsWhenImageMagickDrawsSvgWithItsOwnRenderer) {
  struct Case {
    std::string name;
    FrontEnd front_end;
    std::string source;
    std::string svg_coder;  // the end of ImageMagick's SVG line
    size_t format_queries;
    bool warns;
  };
  const Case cases[] = {
      {"own renderer", FrontEnd::kConsole, "logo.svg", "(XML 2.9.14)", 1, true},
      {"own renderer", FrontEnd::kWindow, "logo.svgz", "(XML 2.9.14)", 1, true},
      {"librsvg", FrontEnd::kConsole, "logo.svg", "(RSVG 2.40.20)", 1, false},
      {"raster", FrontEnd::kConsole, "logo.png", "(XML 2.9.14)", 0, false},
      {"icon", FrontEnd::kWindow, "app.ico", "(XML 2.9.14)", 0, false},
  };
  for (const Case& c : cases) {
    const std::string name = c.name + " " + c.source + " (" + Name(c.front_end) + ")";
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source);
    Steer() = {.svg_coder = c.svg_coder};
    Request request = RequestFor(c.front_end, In(c.source));
    request.output_dir = In("out");
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << name;
    EXPECT_EQ(outcome.made.size(), 10u) << name;
    EXPECT_EQ(FormatQueries(), c.format_queries) << name;
    const long warnings = std::count(reporter_.events.begin(), reporter_.events.end(), "warn svg without librsvg");
    EXPECT_EQ(warnings, c.warns ? 1 : 0) << name;
    if (c.warns) {
      EXPECT_EQ(reporter_.events[1], "warn svg without librsvg") << name;
    }
  }
}

// A large raster source: the step that makes the working image shrinks it
// to twice the largest output's long side (1256 px), the trim in the same
// run, or a step of its own when nothing is trimmed; a source within the
// bound keeps its vectors.
TEST_F(EngineTest, LargeRasterSourceIsShrunkByTheStepThatMakesTheWorkingImage) {
  struct Case {
    std::string name;
    FrontEnd front_end;
    bool trim;
    std::string size;
    std::vector<Lines> preparing;
    Lines events;  // between the start and the first output
  };
  const std::string png = "work-source.png";  // logo.png, as the run's own folder names it
  const std::string processed = "work-processed.png";
  const std::string transparent = "work-transparent.png";
  const auto trim = [&](const std::string& input, bool shrinks) {
    Lines run = {"-background", "transparent", Read(input), "-trim", "+repage", "-bordercolor", "transparent"};
    if (shrinks) run.insert(run.end(), {"-compose", "copy"});
    run.insert(run.end(), {"-border", "13"});
    if (shrinks) run.insert(run.end(), {"-resize", "1256x1256>", "-depth", "8", "-define", "png:compression-level=1"});
    run.push_back(processed);
    return run;
  };
  const Lines shrunk_args = {"-resize", "1256x1256>", "-depth", "8", "-define", "png:compression-level=1", processed};
  Lines shrink = {"-background", "transparent", Read(png)};
  shrink.insert(shrink.end(), shrunk_args.begin(), shrunk_args.end());
  Lines shrink_white = {"-background", "transparent", Read(transparent)};
  shrink_white.insert(shrink_white.end(), shrunk_args.begin(), shrunk_args.end());
  const Lines trimmed = {"step trim", "made trim work-processed.png (last)"};
  const Lines shrunk = {"step shrink", "made shrink work-processed.png (last)"};
  const Lines white = {"step make-transparent", "made make-transparent work-transparent.png (last)"};
  const Case cases[] = {
      {"4096 px", FrontEnd::kConsole, true, "4096,4096", {trim(png, true)}, trimmed},
      {"4096 px",
       FrontEnd::kWindow,
       true,
       "4096,4096",
       {White(png, transparent), trim(transparent, true)},
       {white[0], white[1], trimmed[0], trimmed[1]}},
      {"4096 px untrimmed", FrontEnd::kConsole, false, "4096,4096", {shrink}, shrunk},
      {"4096 px untrimmed",
       FrontEnd::kWindow,
       false,
       "4096,4096",
       {White(png, transparent), shrink_white},
       {white[0], white[1], shrunk[0], shrunk[1]}},
      // With its margin a 1240 px source passes the bound; a 1024 px one does not.
      {"1240 px", FrontEnd::kConsole, true, "1240,800", {trim(png, true)}, trimmed},
      {"1024 px", FrontEnd::kConsole, true, "1024,1024", {trim(png, false)}, trimmed},
      {"1256 px untrimmed", FrontEnd::kConsole, false, "1256,1256", {}, {}},
  };
  for (const Case& c : cases) {
    const std::string name = c.name + " (" + Name(c.front_end) + ")";
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.png");
    Steer() = {.size_answer = c.size};
    Request request = RequestFor(c.front_end, In("logo.png"));
    request.trim = c.trim;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << name;
    EXPECT_EQ(outcome.made.size(), 10u) << name;
    const std::vector<Lines> runs = ImageRuns();
    ASSERT_EQ(runs.size(), c.preparing.size() + 7) << name;  // the outputs (in six runs) and the page check
    EXPECT_EQ(std::vector<Lines>(runs.begin(), runs.begin() + c.preparing.size()), c.preparing) << name;
    const std::string working = c.preparing.empty() ? png : processed;
    for (size_t i = c.preparing.size(); i < runs.size(); ++i) EXPECT_EQ(runs[i][2], Read(working)) << name << i;
    EXPECT_EQ(Lines(reporter_.events.begin() + 1, reporter_.events.begin() + 1 + c.events.size()), c.events) << name;
    EXPECT_EQ(ListFolder(work_.path()).size(), 11u) << name;  // the outputs and the source
  }
}

// A source larger than a size limit orvik sets, or than one ImageMagick
// lists (its policy's), stops the run before any pixel step, naming the
// limit, and leaves the folder as it was; a limit the user set is
// ImageMagick's to apply. The list is asked for a large source only.
TEST_F(EngineTest, SourceBeyondTheSizeLimitsStops) {
  struct Case {
    std::string name;
    std::string source;
    std::string size;
    std::string user_limit;  // a MAGICK_WIDTH_LIMIT of the user's own
    std::string listed;      // what "-list resource" answers
    std::string stop;        // empty: the run completes
  };
  const std::string debian = "Resource limits:\n  Width: 16KP\n  Height: 16KP\n  Area: 128MP\n  Memory: 256MiB\n";
  const Case cases[] = {
      {"too wide", "logo.png", "20000,100", "", "", "MAGICK_WIDTH_LIMIT=16384"},
      {"too high", "logo.png", "100,16385", "", "", "MAGICK_HEIGHT_LIMIT=16384"},
      {"too many pixels", "logo.png", "16000,16000", "", "", "MAGICK_AREA_LIMIT=134217728"},
      // The extracted image's header (the fake writes every PNG at this size).
      {"an icon's image", "app.ico", "20000x20000", "", "", "MAGICK_WIDTH_LIMIT=16384"},
      {"the largest allowed", "logo.png", "16384,8192", "", "", ""},
      {"the user's own limit", "logo.png", "20000,100", "100000", "", ""},
      // Debian's policy: 16000 px a side.
      {"beyond the policy", "logo.png", "16001,100", "", debian, "Width: 16KP"},
      {"beyond the policy's height", "logo.png", "100,16384", "", debian, "Height: 16KP"},
      {"within the policy", "logo.png", "16000,8000", "", debian, ""},
      {"the user's own limit beyond the policy", "logo.png", "20000,100", "100000", debian, "Width: 16KP"},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source);
    const bool ico = c.source == "app.ico";
    Steer() = {.resource_list = c.listed, .size_answer = ico ? "" : c.size, .written_size = ico ? c.size : ""};
    std::optional<ScopedEnv> user;
    if (!c.user_limit.empty()) user.emplace("MAGICK_WIDTH_LIMIT", c.user_limit);
    Request request = RequestFor(FrontEnd::kWindow, In(c.source));
    request.output_dir = In("out");
    const Outcome outcome = Run(request);
    if (c.stop.empty()) {
      EXPECT_TRUE(outcome.completed) << c.name;
      continue;
    }
    EXPECT_FALSE(outcome.completed) << c.name;
    EXPECT_EQ(reporter_.events.back(), "stopped source-too-large " + In(c.source)) << c.name;
    const auto* too_large = std::get_if<stop::SourceTooLarge>(&reporter_.last_stop);
    ASSERT_NE(too_large, nullptr) << c.name;
    EXPECT_EQ(too_large->limit, c.stop) << c.name;
    EXPECT_EQ(converter::SizeText(too_large->width, too_large->height), Replace(c.size, ",", "x")) << c.name;
    const size_t list_queries = c.listed.empty() ? 0 : 1;
    EXPECT_EQ(ImageRuns().size(), (ico ? 1u : 0u) + list_queries) << c.name;  // the extraction only
    EXPECT_EQ(ListFolder(work_.path()), (Lines{c.source, "out"})) << c.name;
    EXPECT_EQ(ListFolder(In("out")), Lines{}) << c.name;
  }
}

// A document sized in pt is read at its size as librsvg reads it (600pt:
// 800 px), whatever ImageMagick's size query says (600, as Debian's
// ImageMagick 6 reads it): the renderer draws it into that box, and
// ImageMagick draws it at the density that gives that size, so that the
// margin is laid at one scale whoever draws. A root that cannot be read
// for sure leaves the query's answer.
TEST_F(EngineTest, VectorSizedInPointsIsDrawnAtTheSizeLibrsvgReads) {
  const std::string svg = In("logo.svg");
  const std::string staged = "work-source.svg";
  const std::string drawing = "work-svg-temp.png";
  // Large enough for every output at its own size: drawn at it.
  const std::string in_points =
      "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600pt\" height=\"600pt\" "
      "viewBox=\"0 0 600 600\"><rect width=\"600\" height=\"600\"/></svg>\n";
  struct Case {
    std::string name;
    std::string content;
    bool renderer;
    Lines first;  // the first run after the size query
  };
  const Case cases[] = {
      {"renderer", in_points, true, {"-w", "800", "-h", "800", "--keep-aspect-ratio", "--output", drawing, svg}},
      {"ImageMagick", in_points, false, Probe(staged, "128")},  // 96 x 800 / 600
      {"renderer, no size in the root",
       testing_support::FakeSourceFor("logo.svg"),
       true,
       {"-w", "600", "-h", "600", "--keep-aspect-ratio", "--output", drawing, svg}},
      {"ImageMagick, no size in the root", testing_support::FakeSourceFor("logo.svg"), false, Probe(staged)},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.svg", c.content);
    Steer() = {.probe_answer = "800,800,780x780+10+10", .size_answer = "600,600"};
    Request request = RequestFor(FrontEnd::kConsole, svg);
    if (c.renderer) request.svg_renderer = kFakeRenderer;
    const Outcome outcome = Run(request);
    EXPECT_TRUE(outcome.completed) << c.name;
    const std::vector<Lines> runs = WorkingImageRuns();
    ASSERT_FALSE(runs.empty()) << c.name;
    EXPECT_EQ(runs.front(), c.first) << c.name;
    if (c.renderer) continue;
    // The trim, too, draws at the density of the size librsvg reads (the
    // small entries' scale is held by tests/e2e/svg_corpus.sh's gvim.svg).
    const auto trim = std::find_if(runs.begin(), runs.end(), [&](const Lines& run) {
      return !run.empty() && run.back() == "work-processed.png";
    });
    ASSERT_NE(trim, runs.end()) << c.name;
    const bool scaled = c.content == in_points;
    EXPECT_EQ(std::count(trim->begin(), trim->end(), "128"), scaled ? 1 : 0) << c.name;
  }
}

// A vector document far larger than the outputs need is measured from its
// header, drawn for the probe at about the largest output's size, and drawn
// for the run at the density at which its working image is as large as the
// outputs need, the margin shrunk alike: never drawn at its own size.
TEST_F(EngineTest, HugeVectorSourceIsDrawnSmall) {
  const std::string svg = In("logo.svg");
  const std::string staged = "work-source.svg";  // the source as ImageMagick reads it
  const std::string drawing = "work-svg-temp.png";
  for (const bool renderer : {true, false}) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch("logo.svg");
    // The drawing at density 7 (8000 x 7 / 96 = 583 px), as ImageMagick
    // and rsvg-convert draw it.
    Steer() = {.probe_answer = "583,583,374x327+105+128",
               .dense_probe_answer = "583,583,374x327+105+128",
               .size_answer = "8000,8000"};
    Request request = RequestFor(FrontEnd::kConsole, svg);
    if (renderer) request.svg_renderer = kFakeRenderer;
    ASSERT_TRUE(Run(request).completed) << renderer;
    EXPECT_EQ(SizeQueries(), std::vector<Lines>{SizeQuery(staged)}) << renderer;
    const std::vector<Lines> runs = WorkingImageRuns();
    // The working image: 374 x 327 at density 7 is 5129 x 4485 at the
    // document's own size, 5155 x 4511 with the margin. The wizard image's
    // 332 px (with the allowance) need 0.0644 of that: density 6.2, taken
    // up to 7, the density of the measuring drawing, which serves as it is;
    // the margin 13 x 7 / 96 = 1.
    std::vector<Lines> want;
    if (renderer) {
      want = {{"-w", "584", "-h", "584", "--keep-aspect-ratio", "--output", drawing, svg},
              Probe(drawing),
              {"-background", "transparent", Read(drawing), "-trim", "+repage", "-bordercolor", "transparent",
               "-border", "1", "work-processed.png"}};
    } else {
      want = {Probe(staged, "7"),
              {"-background", "transparent", "-density", "7", Read(staged), "-trim", "+repage", "-bordercolor",
               "transparent", "-border", "1", "work-processed.png"}};
    }
    ASSERT_GE(runs.size(), want.size()) << renderer;
    EXPECT_EQ(std::vector<Lines>(runs.begin(), runs.begin() + want.size()), want) << renderer;
    // The page check and nine outputs in five runs; the favicon is drawn
    // entry by entry.
    EXPECT_EQ(runs.size(), want.size() + 6) << renderer;
    EXPECT_EQ(ListFolder(work_.path()).size(), 11u) << renderer;
  }
}

// Every source is read as its bytes say, whatever its name: SVG content
// goes the SVG way (the renderer draws it, ImageMagick reads only the copy
// named as SVG) with a word about its name; a file of no picture format,
// a PNG whose chunks cannot be walked and a header ImageMagick cannot read
// stop the run before any pixel step, the folder as it was.
TEST_F(EngineTest, SourcesAreReadAsTheirBytesSay) {
  const std::string lying_png = testing_support::kPngSignatureBytes +
                                testing_support::PngChunkBytes("IHDR", std::string(13, '\1')) +
                                testing_support::PngChunkHeader("tEXt", 0x7fffffff) + std::string(64, 'x');
  struct Case {
    std::string name;
    std::string source;
    std::string content;
    Script script;
    Lines events;  // up to the first output section, or all of a stopped run
    Lines read;    // every input ImageMagick reads before the trim
  };
  const std::string started = "started " + In("logo.png") + " -> " + work_.str() + " as logo, margin 13";
  const Case cases[] = {
      {"svg named .png",
       "logo.png",
       testing_support::FakeSourceFor("x.svg"),
       {.probe_answer = "1000,1000,640x560+180+220", .size_answer = "1000,1000"},
       {started, "warn " + In("logo.png") + " is SVG", "step draw-vector", "made draw-vector work-svg-temp.png (last)"},
       {"svg:work-source.svg", "png:work-svg-temp.png"}},
      {"png named .ico",
       "logo.ico",
       testing_support::FakeSourceFor("x.png"),
       {.size_answer = "1000,1000"},
       {"started " + In("logo.ico") + " -> " + work_.str() + " as logo, margin 13",
        "warn " + In("logo.ico") + " is PNG", "step trim", "made trim work-processed.png (last)"},
       {"png:work-source.png"}},
      {"mvg named .gif",
       "logo.gif",
       "push graphic-context\nviewbox 0 0 10 10\nimage over 0,0 10,10 'secret.png'\n",
       {},
       {"stopped source-not-a-picture " + In("logo.gif")},
       {}},
      {"text named .png", "logo.png", "label:@/etc/passwd", {}, {"stopped source-not-a-picture " + In("logo.png")}, {}},
      {"a chunk longer than the file",
       "logo.png",
       lying_png,
       {},
       {started, "stopped step-failed " + In("logo.png") + " stage-source: a PNG fájl csonka"},
       {}},
      {"a header ImageMagick cannot read",
       "logo.jpg",
       testing_support::FakeSourceFor("x.jpg"),
       {.fail_on = "-ping"},
       {"started " + In("logo.jpg") + " -> " + work_.str() + " as logo, margin 13",
        "stopped step-failed " + In("logo.jpg") + " stage-source: exit status 1: fake magick: failed\n"},
       {"jpeg:work-source.jpg"}},
  };
  for (const Case& c : cases) {
    EmptyWorkFolder();
    ForgetRuns();
    Touch(c.source, c.content);
    Steer() = c.script;
    Request request = RequestFor(FrontEnd::kConsole, In(c.source));
    request.svg_renderer = kFakeRenderer;
    request.outputs.app_icon = c.source != "logo.ico";  // its icon would be the source
    const Outcome outcome = Run(request);
    const bool stops = c.events.back().starts_with("stopped");
    EXPECT_EQ(outcome.completed, !stops) << c.name;
    const size_t shown = std::min(reporter_.events.size(), c.events.size());
    EXPECT_EQ(Lines(reporter_.events.begin(), reporter_.events.begin() + shown), c.events) << c.name;
    if (stops) {
      EXPECT_EQ(reporter_.events.size(), c.events.size()) << c.name;
      EXPECT_EQ(ListFolder(work_.path()), Lines{c.source}) << c.name;
    }
    // What ImageMagick reads before the trim, each with its coder.
    Lines read;
    for (const auto& call : fake_->Calls()) {
      if (call.program != kFakeProgram || call.args == Lines{"-version"}) continue;
      const Lines& args = call.args;
      if (std::find_if(args.begin(), args.end(), [](const std::string& arg) {
            return arg.find("work-processed") != std::string::npos && !arg.starts_with("png:");
          }) != args.end()) {
        break;  // the trim, which writes the working image: what follows are outputs
      }
      for (const std::string& arg : args) {
        const std::string named = testing_support::WithoutWorkFolder(arg);
        if (named.find("work-") != std::string::npos && named.find(':') != std::string::npos) read.push_back(named);
      }
    }
    EXPECT_EQ(read, c.read) << c.name;
    // The renderer draws the user's file, never ImageMagick its own way.
    for (const auto& call : fake_->Calls()) {
      for (const std::string& arg : call.args) {
        EXPECT_FALSE(arg == In(c.source) && call.program == kFakeProgram) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace pipeline

namespace pipeline {
namespace {

// A vector source's icon entries of 48 px and below are drawn each at its
// own size, with the trim and the share of margin of the large entries, and
// come together with the large ones in one icon; a failed drawing leaves
// the icon made the plain way.
TEST_F(EngineTest, SmallIconEntriesOfAVectorAreDrawnAtTheirOwnSize) {
  Touch("logo.svg");
  // 32 units, the picture 30 of them: at 48 px, picture and 13 units of
  // margin on each side (56 in all) come at 48 / 56 of their size. (The
  // probe is of the first drawing, 151 px at a density of 453: 30x29 at the
  // document's own size.)
  Steer() = {.probe_answer = "151,151,142x137+9+9", .size_answer = "32,32"};
  Request request = RequestFor(FrontEnd::kConsole, In("logo.svg"));
  request.svg_renderer = kFakeRenderer;
  request.outputs.app_icon = true;
  request.outputs.favicon = false;
  request.outputs.wizard_images = false;
  request.outputs.wizard_small_images = false;
  ASSERT_TRUE(Run(request).completed);
  // Each entry's drawing trimmed and given its margin, the three in one run.
  const auto entry = [&](const std::string& side, const std::string& margin) {
    return Lines{Read("entry-" + side + "-drawn.png"),
                 "-trim",
                 "+repage",
                 "-bordercolor",
                 "transparent",
                 "-border",
                 margin,
                 "-gravity",
                 "center",
                 "-extent",
                 side + "x" + side,
                 "+gravity",
                 "-depth",
                 "8",
                 "-define",
                 "png:color-type=6",
                 "-strip",
                 "-define",
                 "png:exclude-chunks=date,time"};
  };
  const auto written = [&](const std::string& side) { return "RGBA:entry-" + side + ".rgba"; };
  const auto draw = [&](const std::string& box, const std::string& side) {
    return Lines{"-w",          box, "-h", box, "--keep-aspect-ratio", "--output", "entry-" + side + "-drawn.png",
                 In("logo.svg")};
  };
  Lines joined = {"-background", "transparent"};
  for (const auto& [side, margin] : {std::pair{"48", "11"}, std::pair{"32", "7"}}) {
    const Lines part = entry(side, margin);
    joined.push_back("(");
    joined.insert(joined.end(), part.begin(), part.end());
    joined.insert(joined.end(), {"-write", written(side), "+delete", ")"});
  }
  const Lines last = entry("16", "4");
  joined.insert(joined.end(), last.begin(), last.end());
  joined.push_back(written("16"));
  // The three drawings run side by side (in no fixed order), then the run
  // that joins them.
  std::vector<Lines> entry_runs = DrawnEntryRuns();
  ASSERT_EQ(entry_runs.size(), 4u);
  EXPECT_EQ(entry_runs.back(), joined);
  entry_runs.pop_back();
  std::sort(entry_runs.begin(), entry_runs.end());
  std::vector<Lines> want_drawings = {draw("27", "48"), draw("18", "32"), draw("9", "16")};
  std::sort(want_drawings.begin(), want_drawings.end());
  EXPECT_EQ(entry_runs, want_drawings);
  // The large entries from the working image, each a picture of its own.
  const std::vector<Lines> runs = WorkingImageRuns();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().back(), "PNG32:icon-64.png");
  EXPECT_NE(std::find(runs.back().begin(), runs.back().end(), "PNG32:icon-256.png"), runs.back().end());
  // One icon of the six, written by orvik: PNG from 64 px, bitmaps below.
  EXPECT_EQ(testing_support::IcoEntrySizes(work_.path() / "logo.ico"), (std::vector<int>{256, 128, 64, 48, 32, 16}));
  EXPECT_EQ(ListFolder(work_.path()), (Lines{"logo.ico", "logo.svg"}));

  // The 32 px drawing fails: the icon is made as ever, from the working image.
  ForgetRuns();
  Steer().fail_on = "entry-32-drawn.png";
  ASSERT_TRUE(Run(request).completed);
  EXPECT_EQ(reporter_.events.back(), "summary 1");
  const std::vector<Lines> again = WorkingImageRuns();
  EXPECT_EQ(testing_support::WrittenFile(again.back()), "logo.ico");
  EXPECT_NE(std::find(again.back().begin(), again.back().end(), "RGBA:logo.ico-48.rgba"), again.back().end());
}

}  // namespace
}  // namespace pipeline
