// The console program's -inno and -dark against the fake magick: the
// report, the fragment, the files and the argument vectors of a run for a
// target Inno Setup, and the command lines it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fake_images.h"
#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;
using Vector = std::vector<std::string>;

// Runs the console program inside a scratch folder while PATH names the folder of a fake magick,
// then judges the run by its report, its exit status, the files left behind and the argument
// vectors the fake logged. Each test gets a new fixture, so it starts with two source pictures and
// no log. Within one test the log covers every run made so far, so a test that starts several runs
// must choose the vector it wants with care. Expected reports are compared as literal Hungarian
// text, so a change of wording or spacing in the program has to be made here too.
class CliInnoTargetTest : public ::testing::Test {
 protected:
  // The environment must be in place before a test calls Run, so it is set here and held by
  // members for the life of the fixture. The initializer of log_env_ reads logs_, which works
  // because logs_ is declared earlier; members are built in declaration order, whatever the order
  // of this list.
  CliInnoTargetTest()
      : path_env_("PATH", testing_support::ToUtf8(std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path())),
        log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {
    WriteFile(work_.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
    // The dark source exists in every test, used or not, so folder counts have to include it: a
    // run with 28 pictures leaves 30 files.
    WriteFile(work_.path() / "night.png", testing_support::FakeSourceFor("night.png", "dark source"));
  }

  // Passing the work folder lets tests name sources and outputs by bare relative names, and the
  // same bare names then appear in the logged vectors and in the report.
  OrvikRun Run(const Vector& args) { return RunOrvik(args, work_.str()); }
  std::vector<Vector> Runs() const {
    // If no fake magick has run there is no log file, and that counts as zero runs rather than an
    // error. The test of refused command lines depends on this to show that nothing was started.
    if (!std::filesystem::exists(logs_.path() / "runs.log")) return {};
    return testing_support::ReadFakeMagickLog(logs_.path() / "runs.log");
  }
  std::string In(const std::string& name) const { return work_.str(name); }
  // The run whose last argument is `name` in the work folder.
  // The run that writes `name`: as its own file, or as one of several
  // ("-write").
  Vector StepWriting(const std::string& name) const {
    const std::vector<Vector> runs = Runs();
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const Vector& r) {
      // The bound is written as i + 1 < size so that an empty vector skips the loop; size() - 1
      // would wrap around to a huge unsigned number. It also keeps r[i + 1] inside the vector when
      // "-write" is the last argument.
      for (size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i] == "-write" && r[i + 1] == name) return true;
      }
      return !r.empty() && r.back() == name;
    });
    return found == runs.end() ? Vector{} : *found;
  }

  TempDir work_;
  // The log has a folder of its own so that it does not appear in listings of work_, which several
  // tests compare with exact counts.
  TempDir logs_;
  ScopedEnv path_env_;
  // Declared after logs_, whose path it needs when built. Members are destroyed in reverse order,
  // so both environment guards go before the folders they point to.
  ScopedEnv log_env_;
};

// The wizard sections and everything after them, of a run for 6.6 with a
// dark source.
const char kDarkTargetTail[] =
    "WizardImageFile képek generálása (bal oldali nagy kép)...\n"
    "  A telepítő bal oldalán megjelenő nagy kép.\n"
    "  Méret arány: ~1:1.9 (szélesség:magasság)\n"
    "  Tipp: Álló formátumú logó vagy illusztráció ajánlott.\n"
    "  Cél: Inno Setup 6.6, egy kép minden Windows-nagyításhoz (100%-250%)\n"
    "  202x386 @ 100% (96 DPI): logo-wizard-100.png\n"
    "  269x515 @ 125% (120 DPI): logo-wizard-125.png\n"
    "  336x643 @ 150% (144 DPI): logo-wizard-150.png\n"
    "  403x772 @ 175% (168 DPI): logo-wizard-175.png\n"
    "  430x824 @ 200% (192 DPI): logo-wizard-200.png\n"
    "  498x953 @ 225% (216 DPI): logo-wizard-225.png\n"
    "  534x1022 @ 250% (240 DPI): logo-wizard-250.png\n"
    "\n"
    "WizardSmallImageFile képek generálása (jobb felső sarok)...\n"
    "  A telepítő jobb felső sarkában megjelenő kis kép.\n"
    "  Méret: Négyzetes (1:1 arány)\n"
    "  Tipp: Egyszerű, jól felismerhető ikon ajánlott.\n"
    "  Cél: Inno Setup 6.6, egy kép minden Windows-nagyításhoz (100%-250%)\n"
    "  58x58 @ 100% (96 DPI): logo-small-100.png\n"
    "  77x77 @ 125% (120 DPI): logo-small-125.png\n"
    "  97x97 @ 150% (144 DPI): logo-small-150.png\n"
    "  116x116 @ 175% (168 DPI): logo-small-175.png\n"
    "  124x124 @ 200% (192 DPI): logo-small-200.png\n"
    "  143x143 @ 225% (216 DPI): logo-small-225.png\n"
    "  159x159 @ 250% (240 DPI): logo-small-250.png\n"
    "\n"
    "WizardImageFileDynamicDark képek generálása (sötét oldal, bal oldali nagy kép)...\n"
    "  Forrás: night.png\n"
    "  202x386 @ 100% (96 DPI): logo-dark-wizard-100.png\n"
    "  269x515 @ 125% (120 DPI): logo-dark-wizard-125.png\n"
    "  336x643 @ 150% (144 DPI): logo-dark-wizard-150.png\n"
    "  403x772 @ 175% (168 DPI): logo-dark-wizard-175.png\n"
    "  430x824 @ 200% (192 DPI): logo-dark-wizard-200.png\n"
    "  498x953 @ 225% (216 DPI): logo-dark-wizard-225.png\n"
    "  534x1022 @ 250% (240 DPI): logo-dark-wizard-250.png\n"
    "\n"
    "WizardSmallImageFileDynamicDark képek generálása (sötét oldal, jobb felső sarok)...\n"
    "  Forrás: night.png\n"
    "  58x58 @ 100% (96 DPI): logo-dark-small-100.png\n"
    "  77x77 @ 125% (120 DPI): logo-dark-small-125.png\n"
    "  97x97 @ 150% (144 DPI): logo-dark-small-150.png\n"
    "  116x116 @ 175% (168 DPI): logo-dark-small-175.png\n"
    "  124x124 @ 200% (192 DPI): logo-dark-small-200.png\n"
    "  143x143 @ 225% (216 DPI): logo-dark-small-225.png\n"
    "  159x159 @ 250% (240 DPI): logo-dark-small-250.png\n"
    "\n"
    "==================================================\n"
    "Összesen 28 fájl létrehozva.\n"
    "\n"
    "Inno Setup használat:\n"
    "  [Setup]\n"
    "  WizardImageFile= \\\n"
    "    logo-wizard-100.png, \\\n"
    "    logo-wizard-125.png, \\\n"
    "    logo-wizard-150.png, \\\n"
    "    logo-wizard-175.png, \\\n"
    "    logo-wizard-200.png, \\\n"
    "    logo-wizard-225.png, \\\n"
    "    logo-wizard-250.png\n"
    "\n"
    "  WizardSmallImageFile= \\\n"
    "    logo-small-100.png, \\\n"
    "    logo-small-125.png, \\\n"
    "    logo-small-150.png, \\\n"
    "    logo-small-175.png, \\\n"
    "    logo-small-200.png, \\\n"
    "    logo-small-225.png, \\\n"
    "    logo-small-250.png\n"
    "\n"
    "  WizardImageFileDynamicDark= \\\n"
    "    logo-dark-wizard-100.png, \\\n"
    "    logo-dark-wizard-125.png, \\\n"
    "    logo-dark-wizard-150.png, \\\n"
    "    logo-dark-wizard-175.png, \\\n"
    "    logo-dark-wizard-200.png, \\\n"
    "    logo-dark-wizard-225.png, \\\n"
    "    logo-dark-wizard-250.png\n"
    "\n"
    "  WizardSmallImageFileDynamicDark= \\\n"
    "    logo-dark-small-100.png, \\\n"
    "    logo-dark-small-125.png, \\\n"
    "    logo-dark-small-150.png, \\\n"
    "    logo-dark-small-175.png, \\\n"
    "    logo-dark-small-200.png, \\\n"
    "    logo-dark-small-225.png, \\\n"
    "    logo-dark-small-250.png\n"
    "\n"
    "Megjegyzés: a DynamicDark képeket az Inno Setup csak dynamic módban mutatja (például WizardStyle=modern "
    "dynamic), amikor a Windows sötét módban van; a kényszerített dark stílus a WizardImageFile képeit "
    "használja, ahhoz a sötét képet add meg fő forrásként.\n";

// The dark source is prepared like the source, quietly, under names of its
// own; its pictures come from its own working image.
TEST_F(CliInnoTargetTest, DarkSourceGivesTheDynamicDarkSet) {
  const OrvikRun run = Run({"-inno", "6.6", "-dark", "night.png", "-no-ico", "-no-favicon", "logo.png"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.err, "");
  const std::string head =
      "Forrásfájl: logo.png\n"
      "Sötét forrásfájl: night.png\n"
      "Kimeneti mappa: " +
      work_.str() +
      "\n\n"
      "Margó módosítás: trim + 13 px keret\n";
  EXPECT_NE(run.out.find(head), std::string::npos) << run.out;
  // This has to be fatal: substr throws when given npos as its start, so without the heading the
  // next line would end the test with an exception instead of showing the report.
  ASSERT_NE(run.out.find("WizardImageFile képek"), std::string::npos) << run.out;
  // The comparison runs to the end of the output, so it also fails if anything is printed after
  // the closing note, or if a section is added, dropped or moved.
  EXPECT_EQ(run.out.substr(run.out.find("WizardImageFile képek")), kDarkTargetTail);
  // Equal first and last positions mean a single occurrence. Two missing texts would compare equal
  // as well, but the head checked above already contains this one.
  EXPECT_EQ(run.out.find("Margó módosítás"), run.out.rfind("Margó módosítás")) << "the dark source's trim is quiet";

  std::vector<std::string> files = ListFolder(work_.path());
  // The 28 pictures are four sets (wizard and small, each for the light and the dark page) of
  // seven scalings from 100% to 250%.
  EXPECT_EQ(files.size(), 30u);  // the two sources and 28 pictures; no intermediate file is left
  EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("."); }), 0);
  // Trimming comes before the border, so the 13 px are measured from the visible drawing and not
  // from the source's old edge. "+repage" between them drops the canvas offset that a trim leaves
  // behind.
  EXPECT_EQ(StepWriting("dark-processed.png"),
            (Vector{"-background", "transparent", "png:dark-source.png", "-trim", "+repage", "-bordercolor",
                    "transparent", "-border", "13", "dark-processed.png"}));
  // "-resize 534x1022" fits the picture inside the area and keeps its proportions, so one side may
  // come out short; "-extent" with centre gravity then pads it to the exact size with the
  // transparent background. Colour type 6 forces RGBA even for a grey or opaque picture, and
  // leaving out the date and time chunks keeps equal runs byte for byte alike.
  EXPECT_EQ(StepWriting("logo-dark-wizard-250.png"),
            (Vector{"-background", "transparent", "png:dark-processed.png", "-resize", "534x1022", "-gravity", "center",
                    "-extent", "534x1022", "-depth", "8", "-define", "png:color-type=6", "-strip", "-define",
                    "png:exclude-chunks=date,time", "logo-dark-wizard-250.png"}));
  // Index 2 is the input, after "-background" and "transparent". The light set must still read the
  // main source's working image when a dark source is given.
  EXPECT_EQ(StepWriting("logo-wizard-100.png")[2], "png:work-processed.png");
  // With a dark source nothing is measured against the dark page.
  for (const Vector& args : Runs()) EXPECT_TRUE(std::find(args.begin(), args.end(), "-fx") == args.end());
}

// Without a dark source, a 6.6 target's picture is measured on the dark
// page; one that would fade there brings the warning before the outputs.
// An older target shows no dark pages and is not measured; it gets the BMP
// set.
TEST_F(CliInnoTargetTest, PictureThatFadesOnTheDarkPageIsNamed) {
  // The page-check table: the measure's answer ("A,D,L,N,": covered, on the
  // dark page, on the light page, not white on white), the run, and the one
  // line it brings before the first wizard section (none: empty).
  const std::string dark_word =
      "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; adj meg sötét "
      "oldalra szánt képet a -dark opcióval.";
  // One row is one run: the answer goes to the fake through the environment, args are placed
  // before the options common to all rows, and an empty line means that no warning may appear.
  struct Case {
    std::string answer;
    Vector args;
    std::string line;
  };
  // The reported percentage is a page's share divided by the covered share. In the first row 0.016
  // / 0.4 = 0.04, hence 4%; in the white logo rows 0.02 / 0.4 = 0.05, hence 5%. In the second row
  // 0.2 / 0.4 = 50% stands out, which brings no warning.
  const Case cases[] = {
      {"0.4,0.016,0.4,0.4,", {"-inno", "7"}, dark_word},
      {"0.4,0.2,0.4,0.4,", {"-inno", "6.6"}, ""},  // enough of it stands out
      // A white logo on the white page, with a target or without one.
      {"0.4,0.4,0.02,0.4,",
       {"-inno", "6.6"},
       "Figyelem: a kép alig látszik a telepítő fehér oldalán: csak 5%-a válik el a háttértől; a wizard képekhez "
       "sötétebb vagy színes kép kell."},
      {"0.4,0.4,0.02,0.4,",
       {},
       "Figyelem: a kép alig látszik a telepítő fehér oldalán: csak 5%-a válik el a háttértől; a wizard képekhez "
       "sötétebb vagy színes kép kell."},
      // As BMP, all white on white: one colour, and why.
      {"0.4,0.4,0,0,",
       {"-bmp"},
       "Figyelem: a BMP wizard képek egyszínű fehér képek lesznek: a BMP nem tárol átlátszóságot, ezért a kép fehér "
       "alapra kerül, és maga is fehér."},
      // The dark source is measured on the dark page; the source then is not.
      {"0.4,0.016,0.4,0.4,",
       {"-inno", "6.6", "-dark", "night.png"},
       "Figyelem: a sötét oldalra szánt kép is alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a "
       "háttértől."},
      {"0.4,0.2,0.4,0.4,", {"-inno", "6.6", "-dark", "night.png"}, ""},
      {"nonsense", {"-inno", "6.6"}, ""},  // a measure that cannot be had says nothing
  };
  for (const Case& c : cases) {
    // Scoped to the loop body, so one row's answer is gone before the next row sets its own. The
    // value holds for the whole run, so with "-dark" the same numbers stand ready for either
    // source; a second warning about the main source would fail the check for one line.
    ScopedEnv answer("FAKE_MAGICK_PROBE_ANSWER", c.answer);
    Vector args = c.args;
    args.insert(args.end(), {"-no-ico", "-no-favicon", "-output", "table", "logo.png"});
    // All rows write to the same folder, so it is removed first and no row finds the pictures of
    // the one before.
    std::filesystem::remove_all(work_.path() / "table");
    const OrvikRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.out;
    // Warnings have to come before the first wizard section, so only that part is searched. If the
    // heading is missing, find gives npos and substr returns the whole output, which is still
    // valid to search.
    const std::string first = run.out.substr(0, run.out.find("WizardImageFile képek"));
    if (c.line.empty()) {
      EXPECT_EQ(first.find("Figyelem"), std::string::npos) << c.answer << "\n" << run.out;
    } else {
      // The added "\n\n" requires a blank line after the warning, and the next check requires that
      // "Figyelem" occurs once. For the "-bmp" row this means the all-white message replaces the
      // white page warning, although its share of 0 / 0.4 is lower still.
      EXPECT_NE(first.find(c.line + "\n\n"), std::string::npos) << c.answer << "\n" << run.out;
      EXPECT_EQ(first.find("Figyelem"), first.rfind("Figyelem")) << "one line: " << run.out;
    }
  }

  // Stays in force to the end of the test, so the later 6.4 run gets the same numbers that make
  // version 7 warn.
  ScopedEnv answer("FAKE_MAGICK_PROBE_ANSWER", "0.4,0.016,0.4,0.4,");
  const OrvikRun run = Run({"-inno", "7", "-no-ico", "-no-favicon", "logo.png"});
  // A bare "7" is reported as "7.0", unlike a version given with its minor number, which is
  // repeated as typed.
  EXPECT_NE(run.out.find("  Cél: Inno Setup 7.0, egy kép minden"), std::string::npos);
  // One cheap measure, no per-pixel expression: thresholds on the
  // luminance, each times the alpha.
  const std::vector<Vector> runs = Runs();
  // Searched from the end because the log also holds the measures of the table runs above; this
  // picks the newest one, which belongs to the version 7 run just made.
  const auto measure = std::find_if(runs.rbegin(), runs.rend(),
                                    [](const Vector& r) { return std::find(r.begin(), r.end(), "-poly") != r.end(); });
  ASSERT_NE(measure, runs.rend());
  EXPECT_EQ(std::find(measure->begin(), measure->end(), "-fx"), measure->end());
  // Image 0 is the picture, shrunk to fit 128x128 if larger, and image 1 its alpha. Three masks
  // follow: luminance above 14.32% times alpha, luminance not above 30% times alpha, and pixels
  // that are not pure white once laid on white. Image 0 is then deleted, the four equal strips are
  // stacked, and "-scale 1x4!" averages each into one pixel. Those four pixels are the A, D, L and
  // N of the answers, so the order of the strips must not change.
  EXPECT_EQ(*measure, (Vector{"-background",
                              "transparent",
                              "png:work-processed.png",
                              "-resize",
                              "128x128>",
                              "-colorspace",
                              "RGB",
                              "(",
                              "-clone",
                              "0",
                              "-alpha",
                              "extract",
                              ")",
                              "(",
                              "-clone",
                              "0",
                              "-alpha",
                              "off",
                              "-separate",
                              "-poly",
                              "0.2126,1 0.7152,1 0.0722,1",
                              "-threshold",
                              "14.32%",
                              "-clone",
                              "1",
                              "-compose",
                              "multiply",
                              "-composite",
                              ")",
                              "(",
                              "-clone",
                              "0",
                              "-alpha",
                              "off",
                              "-separate",
                              "-poly",
                              "0.2126,1 0.7152,1 0.0722,1",
                              "-threshold",
                              "30%",
                              "-negate",
                              "-clone",
                              "1",
                              "-compose",
                              "multiply",
                              "-composite",
                              ")",
                              "(",
                              "-clone",
                              "0",
                              "-background",
                              "white",
                              "-alpha",
                              "remove",
                              "-alpha",
                              "off",
                              "-fill",
                              "black",
                              "+opaque",
                              "white",
                              "-negate",
                              ")",
                              "-delete",
                              "0",
                              "-append",
                              "-scale",
                              "1x4!",
                              "-format",
                              "%[fx:p{0,0}.r],%[fx:p{0,1}.r],%[fx:p{0,2}.r],%[fx:p{0,3}.r],",
                              "info:"}));

  const OrvikRun old_setup = Run({"-inno", "6.4", "-no-ico", "-no-favicon", "-output", "old", "logo.png"});
  // The answer still gives 0.016 / 0.4 = 4% for the dark page, so silence here shows that a 6.4
  // target ignores that number. The white page share is 0.4 / 0.4 = 100% and brings no warning
  // either.
  EXPECT_EQ(old_setup.out.find("Figyelem"), std::string::npos) << old_setup.out;
  EXPECT_NE(old_setup.out.find("  416x797 @ 250% (240 DPI): logo-wizard-250.bmp\n"), std::string::npos);
  EXPECT_NE(old_setup.out.find("    logo-small-250.bmp\n"), std::string::npos);
  EXPECT_EQ(old_setup.out.find("Megjegyzés"), std::string::npos) << "a target needs no note on PNG";
  EXPECT_EQ(old_setup.out.find("Tipp: a -inno"), std::string::npos);
  // Two sets of seven scalings, with no dark sets and no intermediate files.
  EXPECT_EQ(ListFolder(work_.path() / "old").size(), 14u);
}

// The modern style of 6.0 to 6.5 widens the window to 120 %: the wizard
// image of every scaling grows (the small one does not); the target line and
// the fragment say which style and size the pictures are for.
TEST_F(CliInnoTargetTest, StyleAndSizeGiveTheirOwnAreasAndAreNamed) {
  const OrvikRun run = Run({"-inno", "6.4", "-wizard-style", "modern", "-no-ico", "-no-favicon", "logo.png"});
  ASSERT_EQ(run.status, 0) << run.out;
  // No size is given, yet 120 is expected: the modern style brings its own default percentage, and
  // the report has to name the value used.
  const std::string target =
      "  Cél: Inno Setup 6.4 (WizardStyle=modern, WizardSizePercent=120), egy kép minden Windows-nagyításhoz "
      "(100%-250%)\n";
  // The target line is joined to the list, so it must stand directly above the sizes. At 100% the
  // modern style turns the classic 164x314 into 202x386.
  EXPECT_NE(run.out.find(target + "  202x386 @ 100% (96 DPI): logo-wizard-100.bmp\n"
                                  "  248x475 @ 125% (120 DPI): logo-wizard-125.bmp\n"
                                  "  295x564 @ 150% (144 DPI): logo-wizard-150.bmp\n"
                                  "  357x683 @ 175% (168 DPI): logo-wizard-175.bmp\n"
                                  "  388x742 @ 200% (192 DPI): logo-wizard-200.bmp\n"
                                  "  450x861 @ 225% (216 DPI): logo-wizard-225.bmp\n"
                                  "  512x980 @ 250% (240 DPI): logo-wizard-250.bmp\n"),
            std::string::npos)
      << run.out;
  // The small pictures keep the classic sizes, 58 and 71 here, but their section repeats the full
  // target line all the same.
  EXPECT_NE(run.out.find(target + "  58x58 @ 100% (96 DPI): logo-small-100.bmp\n"
                                  "  71x71 @ 125% (120 DPI): logo-small-125.bmp\n"),
            std::string::npos)
      << run.out;
  // The setting is written after a semicolon, which starts a comment in an Inno Setup script, so
  // the fragment can be pasted as it is.
  EXPECT_NE(run.out.find("Inno Setup használat:\n"
                         "  [Setup]\n"
                         "  ; a képek ehhez a beállításhoz készültek: WizardStyle=modern, WizardSizePercent=120\n"
                         "  WizardImageFile= \\\n"
                         "    logo-wizard-100.bmp, \\\n"),
            std::string::npos)
      << run.out;

  // The two numbers are width and height. With 150 wide and 100 high the wizard picture is
  // 164x314, the classic area, so the extra width does not enlarge it. Naming a size without a
  // style also makes this 6.6 run classic, while a 6.6 run without either option gives 202x386.
  const OrvikRun wide = Run({"-inno", "6.6", "-wizard-size", "150,100", "-no-ico", "-no-favicon", "-no-small",
                             "-output", "wide", "logo.png"});
  ASSERT_EQ(wide.status, 0) << wide.out;
  EXPECT_NE(wide.out.find("  Cél: Inno Setup 6.6 (WizardStyle=classic, WizardSizePercent=150,100), egy kép"),
            std::string::npos)
      << wide.out;
  EXPECT_NE(wide.out.find("  164x314 @ 100% (96 DPI): logo-wizard-100.png\n"), std::string::npos) << wide.out;

  // Setup's own defaults named: the pictures and the report of a run
  // without the options.
  const OrvikRun plain = Run({"-inno", "6.4", "-no-ico", "-no-favicon", "-output", "plain", "logo.png"});
  const OrvikRun classic =
      Run({"-inno", "6.4", "-wizard-style", "classic", "-no-ico", "-no-favicon", "-output", "plain", "logo.png"});
  EXPECT_EQ(classic.out, plain.out);
  // Since the two reports are equal, this also shows that a default style is not mentioned when it
  // is named on the command line.
  EXPECT_EQ(plain.out.find("WizardStyle"), std::string::npos) << plain.out;
}

// The patch level counts: PNG from 6.5.2 on. A version after the newest
// Orvik knows gets that one's areas, and the report says so once.
TEST_F(CliInnoTargetTest, PatchLevelsAndVersionsNewerThanKnown) {
  // The area is 164x314 in all three rows and only the extension changes, so a failure points to
  // the choice of format and not to the size tables. "6.5" without a patch level counts as older
  // than 6.5.2 and gets BMP.
  const struct {
    const char* version;
    const char* first_picture;
  } cases[] = {
      {"6.5", "logo-wizard-100.bmp"},
      {"6.5.1", "logo-wizard-100.bmp"},
      {"6.5.2", "logo-wizard-100.png"},
  };
  for (const auto& c : cases) {
    // Every version gets an output folder of its own, such as "v6.5.1", so pictures of different
    // formats do not mix.
    const OrvikRun run =
        Run({"-inno", c.version, "-no-ico", "-no-favicon", "-output", std::string("v") + c.version, "logo.png"});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("  Cél: Inno Setup " + std::string(c.version) + ", egy kép"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  164x314 @ 100% (96 DPI): " + std::string(c.first_picture) + "\n"), std::string::npos)
        << run.out;
  }
  const std::string note =
      "Megjegyzés: az Inno Setup 9.0 újabb, mint amit az Orvik ismer; a képek az Inno Setup 6.7 méreteivel "
      "készültek.\n";
  const OrvikRun newer = Run({"-inno", "9.0", "-no-ico", "-no-favicon", "-output", "newer", "logo.png"});
  ASSERT_EQ(newer.status, 0) << newer.out;
  ASSERT_NE(newer.out.find(note), std::string::npos) << newer.out;
  // The match above proves that the note is there; equal first and last positions then prove that
  // it is not repeated for each section.
  EXPECT_EQ(newer.out.find(note), newer.out.rfind(note));
  EXPECT_NE(newer.out.find("  202x386 @ 100% (96 DPI): logo-wizard-100.png\n"), std::string::npos);
  // 6.7 is the newest version with areas of its own, so the note must begin above it and not at
  // it.
  EXPECT_EQ(Run({"-inno", "6.7", "-no-ico", "-no-favicon", "-output", "known", "logo.png"}).out.find("Orvik ismer"),
            std::string::npos);
}

// The background pictures fill their areas from their own sources, taken
// whole (no trim), each named in its directive.
TEST_F(CliInnoTargetTest, BackgroundSourcesGiveTheBackgroundSets) {
  WriteFile(work_.path() / "photo.png", testing_support::FakeSourceFor("photo.png", "background"));
  // Switching off the icon, favicon, wizard and small sets leaves the two background sets alone,
  // which makes the file count at the end exact. The main source is still required on the command
  // line.
  const OrvikRun run = Run({"-inno", "6.7", "-back", "photo.png", "-back-dark", "night.png", "-no-ico", "-no-favicon",
                            "-no-wizard", "-no-small", "logo.png"});
  ASSERT_EQ(run.status, 0) << run.out;
  // Runs parallel to scalings: entry i is the area for scaling i, so both arrays must keep the
  // same length and order.
  const std::string areas[] = {"596x432", "796x576", "994x720", "1193x864", "1272x922", "1471x1066", "1630x1148"};
  const int scalings[] = {100, 125, 150, 175, 200, 225, 250};
  for (size_t i = 0; i < std::size(areas); ++i) {
    // The kind appears in the output name and in the working source, so "dark-back" must read
    // dark-back-source.png; a mix-up of the two backgrounds would fail here.
    for (const std::string kind : {"back", "dark-back"}) {
      const std::string name = "logo-" + kind + "-" + std::to_string(scalings[i]) + ".png";
      EXPECT_NE(run.out.find("  " + areas[i] + " @ " + std::to_string(scalings[i]) + "% "), std::string::npos);
      const Vector step = StepWriting(name);
      // Fatal, because the next checks index element 2 and build a range from begin() + 3, which
      // an empty result of StepWriting would not allow.
      ASSERT_GE(step.size(), 3u) << name;
      EXPECT_EQ(step[2], "png:" + kind + "-source.png") << name;
      // The "^" makes the resize cover the area instead of fitting inside it, so the centred
      // "-extent" cuts rather than pads. A 1000x1000 source for 596x432 becomes 596x596 and loses
      // 82 rows at the top and 82 at the bottom.
      EXPECT_EQ(Vector(step.begin() + 3, step.end()),
                (Vector{"-resize", areas[i] + "^", "-gravity", "center", "-extent", areas[i], "-depth", "8", "-define",
                        "png:color-type=6", "-strip", "-define", "png:exclude-chunks=date,time", name}))
          << name;
    }
  }
  size_t backdrop_reads = 0;
  for (const Vector& args : Runs()) {
    // The whole argument is compared, so reads of dark-back-source.png are not counted, and the
    // expected total is 1 + 7 = 8.
    const bool backdrop = std::find(args.begin(), args.end(), "png:back-source.png") != args.end();
    if (backdrop) {
      ++backdrop_reads;
      EXPECT_TRUE(std::find(args.begin(), args.end(), "-trim") == args.end());
    }
  }
  EXPECT_EQ(backdrop_reads, 1 + std::size(areas));  // its size query, a picture for each scaling, no trim
  EXPECT_NE(run.out.find("WizardBackImageFile képek generálása (a lapok háttere)...\n"), std::string::npos);
  EXPECT_NE(run.out.find("  WizardBackImageFile= \\\n    logo-back-100.png, \\\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  WizardBackImageFileDynamicDark= \\\n    logo-dark-back-100.png, \\\n"), std::string::npos);
  EXPECT_NE(run.out.find("    logo-dark-back-250.png\n"), std::string::npos);
  EXPECT_EQ(ListFolder(work_.path()).size(), 3u + 14u);  // the sources and the pictures, nothing else
}

// A command line that asks for what no Setup reads ends with status 2 before
// anything runs.
TEST_F(CliInnoTargetTest, RefusedCombinationsStartNothing) {
  // The line is the complete expected output, not a part of it: a refused run prints its one error
  // and nothing else.
  struct Case {
    Vector args;
    std::string line;
  };
  // The rows also cover the joined form "-inno=6.5.2" and options placed before "-inno". No
  // photo.png exists in this test, so the "-back" rows show that the version rule is applied
  // before the file is looked for; a missing file would end with status 1 instead.
  const Case cases[] = {
      {{"-inno", "6.6", "-bmp", "logo.png"},
       "Hiba: A -bmp opció az Inno Setup 6.5.2 előtti verzióihoz való, az Inno Setup 6.6 PNG képeket kap! Hagyd el a "
       "-bmp opciót.\n"},
      {{"-bmp", "-inno=6.5.2", "logo.png"},
       "Hiba: A -bmp opció az Inno Setup 6.5.2 előtti verzióihoz való, az Inno Setup 6.5.2 PNG képeket kap! Hagyd el "
       "a -bmp opciót.\n"},
      {{"-inno", "6.4", "-wizard-style", "dark", "logo.png"},
       "Hiba: A(z) 'dark' nem WizardStyle! Adj meg classic vagy modern értéket.\n"},
      {{"-inno", "6.4", "-wizard-size", "160", "logo.png"},
       "Hiba: Hibás -wizard-size érték: '160'! Adj meg egy 100 és 150 közötti százalékot, vagy kettőt vesszővel "
       "(szélesség,magasság), például 120 vagy 150,120.\n"},
      {{"-wizard-style", "modern", "logo.png"},
       "Hiba: A -wizard-style és a -wizard-size opcióhoz -inno kell (a képek annak a verziónak a méreteihez "
       "készülnek)!\n"},
      {{"-inno", "6.6", "-back", "photo.png", "logo.png"},
       "Hiba: A -back opcióhoz -inno 6.7 vagy újabb kell (a lapok háttérképét az Inno Setup 6.7-től olvassa)!\n"},
      {{"-back", "photo.png", "logo.png"},
       "Hiba: A -back opcióhoz -inno 6.7 vagy újabb kell (a lapok háttérképét az Inno Setup 6.7-től olvassa)!\n"},
      {{"-inno", "6.7", "-back-dark", "night.png", "logo.png"}, "Hiba: A -back-dark opcióhoz -back is kell!\n"},
      {{"-inno", "5.6", "logo.png"},
       "Hiba: A(z) '5.6' nem támogatott Inno Setup verzió! Adj meg 6.0 vagy újabbat, például -inno 6.4 vagy -inno "
       "6.6.\n"},
      {{"-dark", "night.png", "logo.png"},
       "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)!\n"},
      {{"-inno", "6.4", "-dark", "night.png", "logo.png"},
       "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)!\n"},
  };
  for (const Case& c : cases) {
    const OrvikRun run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.out, c.line);
    EXPECT_EQ(run.err, "");
  }
  // Checked once after all rows, because the log gathers the runs of the whole loop; a single
  // started process in any row would show up here.
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(ListFolder(work_.path()), (std::vector<std::string>{"logo.png", "night.png"}));

  // A dark source that is not there is named like the source.
  const OrvikRun missing = Run({"-inno", "6.6", "-dark", "nincs.png", "logo.png"});
  // Status 1 and not 2: the command line itself is valid, and the failure comes from the file it
  // names.
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("Hiba: A 'nincs.png' fájl nem található!"), std::string::npos) << missing.out;
}

}  // namespace
}  // namespace e2e
