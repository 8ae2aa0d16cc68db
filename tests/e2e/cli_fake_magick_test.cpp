// The console program against the fake magick: exact reports, argument
// vectors, exit statuses and what is left in the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "fake_images.h"
#include "orvik/version.h"
#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ListFolder;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;
using Vector = std::vector<std::string>;

// A PATH made of this folder alone lets the program find the fake as magick and keeps an
// ImageMagick installed on the machine out of reach.
std::string FakeMagickFolder() {
  return testing_support::ToUtf8(std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path());
}

// Swaps the first occurrence of `from` and leaves later ones. When `from` is absent the test fails
// with it in the message and the text comes back unchanged, so a changed report wording shows here
// and not just as a long mismatch later. An ASSERT would not compile here, since it needs a
// function that returns void.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string kAllOutputs[] = {"favicon.ico", "logo-110.png", "logo-120.png", "logo-144.png", "logo-192.png",
                                   "logo-55.png", "logo-68.png",  "logo-80.png",  "logo-96.png",  "logo.ico"};

class CliFakeMagickTest : public ::testing::Test {
 protected:
  CliFakeMagickTest()
      // The fake alone: no rsvg-convert of the machine draws the SVG sources.
      : path_env_("PATH", FakeMagickFolder()), log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {}

  OrvikRun Run(const Vector& args) { return RunOrvik(args, work_.str()); }
  std::vector<Vector> Runs() const { return testing_support::ReadFakeMagickLog(logs_.path() / "runs.log"); }
  std::string In(const std::string& name) const { return work_.str(name); }
  // A source file of the format its name says (testing_support::FakeSourceFor),
  // or a file of exactly `content`.
  void Touch(const std::string& name) {
    WriteFile(work_.path() / testing_support::FromUtf8(name), testing_support::FakeSourceFor(name));
  }
  void Touch(const std::string& name, const std::string& content) {
    WriteFile(work_.path() / testing_support::FromUtf8(name), content);
  }
  std::vector<std::string> Files() const { return ListFolder(work_.path()); }
  // The names of every output, sorted, as the run's own folder holds them.
  std::vector<std::string> OutputNames() const {
    std::vector<std::string> names(std::begin(kAllOutputs), std::end(kAllOutputs));
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these members matters: they are constructed from top to bottom, and log_env_
  // takes its value from logs_, so the folders have to come before the variables.
  TempDir work_;
  TempDir logs_;
  ScopedEnv path_env_;
  ScopedEnv log_env_;
};

TEST_F(CliFakeMagickTest, SampleRunReportsByteForByteAndLeavesOnlyTheOutputs) {
  Touch("logo.svg");
  const OrvikRun run = Run({"logo.svg"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, SampleReport("logo.svg", work_.str()));

  std::vector<std::string> want(std::begin(kAllOutputs), std::end(kAllOutputs));
  want.push_back("logo.svg");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Files(), want);

  // No rsvg-convert: ImageMagick is asked who draws SVG (the fake's coder is
  // librsvg, no warning). The fake's size query and probe answer nothing:
  // the vectors are the ones of a run without usable answers.
  const std::vector<Vector> runs = Runs();
  ASSERT_EQ(runs.size(), 12u);  // the eight wizard pictures in four runs
  EXPECT_EQ(runs[0], Vector{"-version"});
  EXPECT_EQ(runs[1], (Vector{"-list", "format"}));
  // ImageMagick reads the source under the name it came in with, as SVG.
  const std::string source = "svg:work-source.svg";
  EXPECT_EQ(runs[2], (Vector{"-ping", source, "-format", "%w,%h,%n\\n", "info:"}));
  EXPECT_EQ(runs[3], (Vector{"-background", "transparent", source, "-format", "%w,%h,%@", "info:"}));
  EXPECT_EQ(runs[4], (Vector{"-background", "transparent", source, "-trim", "+repage", "-bordercolor", "transparent",
                             "-border", "13", "work-processed.png"}));
  // The page check and the ten outputs, after the trim, each run reading
  // the processed file (side by side, so in no fixed order).
  std::vector<std::string> written;
  for (size_t i = 5; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i][2], "png:work-processed.png") << i;
    if (runs[i].back() == "info:") continue;
    for (size_t j = 0; j + 1 < runs[i].size(); ++j) {
      if (runs[i][j] == "-write" && runs[i][j + 1].find(".ico-") == std::string::npos) {
        written.push_back(runs[i][j + 1]);
      }
    }
    written.push_back(testing_support::WrittenFile(runs[i]));
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, OutputNames());
}

// The report does not depend on the order in which the outputs end: the fake
// holds some back so that they end out of catalogue order, one in the middle
// fails, and the report is the one-step-at-a-time report of -v without its
// echo lines.
TEST_F(CliFakeMagickTest, OutputsEndingOutOfOrderReportAsARunOneStepAtATime) {
  Touch("logo.svg");
  ScopedEnv slow("FAKE_MAGICK_SLOW_ON", "logo.ico=400,-96.png=250,-144.png=100,-55.png=150");
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "logo-120.png");
  const OrvikRun side_by_side = Run({"logo.svg"});
  const OrvikRun one_by_one = Run({"-v", "logo.svg"});
  std::string want = Replace(SampleReport("logo.svg", work_.str()), "  205x392 @ 120 DPI: logo-120.png\n",
                             "  Hiba (205x392): exit status 1: fake magick: failed\n\n");
  want = Replace(want, "Összesen 10 fájl", "Összesen 9 fájl");
  want = Replace(want, "    logo-120.png, \\\n", "");  // the fragment names what was made
  EXPECT_EQ(side_by_side.status, 0);
  EXPECT_EQ(side_by_side.out, want);
  EXPECT_EQ(one_by_one.status, 0);
  size_t echoes = 0;
  const std::string without_echo = WithoutEchoLines(one_by_one.out, &echoes);
  // With the page check; the wizard pictures in four runs, and the failed
  // one's run again alone, and its companion's.
  EXPECT_EQ(echoes, 13u);
  EXPECT_EQ(without_echo, side_by_side.out);
  std::vector<std::string> want_files(std::begin(kAllOutputs), std::end(kAllOutputs));
  want_files.erase(std::find(want_files.begin(), want_files.end(), "logo-120.png"));
  want_files.push_back("logo.svg");
  std::sort(want_files.begin(), want_files.end());
  EXPECT_EQ(Files(), want_files);  // clean-up came after every output had ended
}

TEST_F(CliFakeMagickTest, VerboseEchoesEachCommandWhereItRuns) {
  Touch("logo.svg");
  OrvikRun run = Run({"-v", "logo.svg"});
  run.out = testing_support::WithoutWorkFolder(run.out);
  const std::string processed = "png:work-processed.png";
  const std::string source = "svg:work-source.svg";
  auto echo = [](const std::string& args) { return "  Parancs: magick " + args + "\n"; };
  const std::string png_form = " -depth 8 -define png:color-type=6 -strip -define png:exclude-chunks=date,time ";
  auto png = [&](const std::string& geometry, const std::string& name) {
    return echo("-background transparent " + processed + " -resize " + geometry + " -gravity center -extent " +
                geometry + png_form + name);
  };
  // Several in one run: each from a copy of the image read.
  auto pngs = [&](const std::vector<std::pair<std::string, std::string>>& outputs) {
    std::string args = "-background transparent " + processed;
    for (size_t i = 0; i < outputs.size(); ++i) {
      const auto& [geometry, name] = outputs[i];
      const std::string finish = " -resize " + geometry + " -gravity center -extent " + geometry + png_form;
      args += i + 1 < outputs.size() ? " ( +clone" + finish + "-write " + name + " +delete )" : finish + name;
    }
    return echo(args);
  };
  std::string want = SampleReport("logo.svg", work_.str());
  want = Replace(want, "Kimeneti mappa: " + work_.str() + "\n\n",
                 "Kimeneti mappa: " + work_.str() + "\n\n" + echo("-list format") +
                     echo("-ping " + source + " -format %w,%h,%n\\n info:") +
                     echo("-background transparent " + source + " -format %w,%h,%@ info:"));
  want =
      Replace(want, "a széleknél\n\n",
              "a széleknél\n\n" + echo("-background transparent " + source +
                                       " -trim +repage -bordercolor transparent -border 13 " + "work-processed.png"));
  // An icon's entries, each a picture of its own, resized from the largest.
  auto icon = [&](const std::vector<int>& sizes, const std::string& name) {
    const std::string side = std::to_string(sizes.front());
    std::string args = "-background transparent " + processed + " -resize " + side + "x" + side +
                       " -gravity center -extent " + side + "x" + side +
                       " -depth 8 -define png:color-type=6 -strip -define png:exclude-chunks=date,time";
    const auto picture = [&](int size) {
      return (size >= 64 ? "PNG32:" : "RGBA:") + name + "-" + std::to_string(size) + (size >= 64 ? ".png" : ".rgba");
    };
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
      const std::string size = std::to_string(sizes[i]);
      args += " ( +clone -resize " + size + "x" + size + " -write " + picture(sizes[i]) + " +delete )";
    }
    const std::string last = std::to_string(sizes.back());
    return echo(args + " -resize " + last + "x" + last + " " + picture(sizes.back()));
  };
  // The page check of the wizard pictures, before the first output.
  want =
      Replace(want, "ICO fájl generálása",
              echo("-background transparent " + processed +
                   " -resize 128x128> -colorspace RGB ( -clone 0 -alpha extract ) ( -clone 0 -alpha off -separate "
                   "-poly 0.2126,1 0.7152,1 0.0722,1 -threshold 14.32% -clone 1 -compose multiply -composite ) ( "
                   "-clone 0 -alpha off -separate -poly 0.2126,1 0.7152,1 0.0722,1 -threshold 30% -negate -clone 1 "
                   "-compose multiply -composite ) ( "
                   "-clone 0 -background white -alpha remove -alpha off -fill black +opaque white -negate ) -delete "
                   "0 -append -scale 1x4! -format %[fx:p{0,0}.r],%[fx:p{0,1}.r],%[fx:p{0,2}.r],%[fx:p{0,3}.r], info:") +
                  "ICO fájl generálása");
  want = Replace(want, "alkalmazás ikon\n", "alkalmazás ikon\n" + icon({256, 128, 64, 48, 32, 16}, "logo.ico"));
  want = Replace(want, "Weboldal favicon\n", "Weboldal favicon\n" + icon({48, 32, 16}, "favicon.ico"));
  const std::string wizard = pngs({{"164x314", "logo-96.png"}, {"205x392", "logo-120.png"}});
  const std::string small =
      pngs({{"55x55", "logo-55.png"}, {"68x68", "logo-68.png"}, {"80x80", "logo-80.png"}, {"110x110", "logo-110.png"}});
  want = Replace(want, "  164x314 @", wizard + "  164x314 @");
  want = Replace(want, "  328x628 @", png("328x628", "logo-192.png") + "  328x628 @");
  want = Replace(want, "  55x55 @", small + "  55x55 @");
  EXPECT_EQ(run.status, 0);
  // Every image step echoes once: 11 runs, the format list's, the size
  // query's, the probe's and the page check's among them (the version query
  // does not); the first two wizard pictures share one, the four small ones
  // another.
  size_t echoes = 0;
  for (size_t at = run.out.find("Parancs:"); at != std::string::npos; at = run.out.find("Parancs:", at + 1)) ++echoes;
  EXPECT_EQ(echoes, 11u);
  // The echoes stand where they belong: everything up to the third bitmap
  // byte for byte, and each later echo right before its own result line.
  EXPECT_NE(run.out.find(want.substr(0, want.find("  246x471 @"))), std::string::npos);
  EXPECT_NE(run.out.find(png("328x628", "logo-192.png") + "  328x628 @ 192 DPI: logo-192.png\n"), std::string::npos);
  EXPECT_NE(run.out.find(small + "  55x55 @ 96 DPI: logo-55.png\n"), std::string::npos);
  // Under -v the outputs run one after another, in catalogue order.
  const std::vector<Vector> runs = Runs();
  ASSERT_EQ(runs.size(), 12u);
  EXPECT_EQ(runs[5].back(), "info:");  // the page check first
  const char* order[] = {"logo.ico", "favicon.ico", "logo-120.png", "logo-144.png", "logo-192.png", "logo-110.png"};
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(testing_support::WrittenFile(runs[i + 6]), order[i]) << i;
}

// Who draws an SVG source: rsvg-convert when the search finds it (its
// command echoed like ImageMagick's, its drawing removed at the end, its
// failure stopping the run with its message); otherwise ImageMagick, with a
// word of warning when its SVG coder is its own renderer.
TEST_F(CliFakeMagickTest, SvgRendererDrawsTheSourceOrTheReportWarns) {
  const ScopedEnv size("FAKE_MAGICK_SIZE_ANSWER", "32,32");  // the document's own size, read
  // The renderer draws the 32-unit document as large as the outputs need
  // when its picture fills it, 5% to spare: 193 px (a density of 578).
  const std::string fake_rsvg = ORVIK_FAKE_RSVG;
  const std::string rsvg_folder = fake_rsvg.substr(0, fake_rsvg.find_last_of("/\\"));
  const std::string with_rsvg = FakeMagickFolder() + testing_support::PathListSeparator() + rsvg_folder;
  const std::string drawing = "work-svg-temp.png";
  const std::string folder_line = "Kimeneti mappa: " + work_.str() + "\n\n";
  const std::string warning =
      "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem található; "
      "Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba.\n\n";
  struct Case {
    std::string name;
    std::string path;
    std::vector<std::pair<std::string, std::string>> env;
    std::string report;
    int status;
    Vector first_run;  // after the version query (and the size query of a drawing)
  };
  const std::string sample = SampleReport("logo.svg", work_.str());
  const Case cases[] = {
      {"drawn by rsvg-convert",
       with_rsvg,
       {},
       sample,
       0,
       {"-w", "193", "-h", "193", "--keep-aspect-ratio", "--output", drawing, In("logo.svg")}},
      {"ImageMagick's own renderer",
       FakeMagickFolder(),
       {{"FAKE_MAGICK_SVG_CODER", "(XML 2.9.14)"}},
       Replace(sample, folder_line, folder_line + warning),
       0,
       {"-list", "format"}},
      {"the drawing fails",
       with_rsvg,
       {{"FAKE_MAGICK_FAIL_ON", "--output"}},
       sample.substr(0, sample.find(folder_line) + folder_line.size()) +
           "Hiba az SVG rajzolása során: exit status 1: fake magick: failed\n\n",
       1,
       {"-w", "193", "-h", "193", "--keep-aspect-ratio", "--output", drawing, In("logo.svg")}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(logs_.path() / "runs.log");
    for (const std::string& name : Files()) std::filesystem::remove_all(work_.path() / name);
    Touch("logo.svg");
    ScopedEnv path("PATH", c.path);
    std::vector<std::unique_ptr<ScopedEnv>> env;
    for (const auto& [variable, value] : c.env) env.push_back(std::make_unique<ScopedEnv>(variable, value));
    const OrvikRun run = Run({"logo.svg"});
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, c.report) << c.name;
    const std::vector<Vector> runs = Runs();
    ASSERT_GE(runs.size(), 2u) << c.name;
    EXPECT_EQ(runs[c.first_run[0] == "-w" ? 2 : 1], c.first_run) << c.name;
    if (c.status == 0) {
      EXPECT_EQ(Files().size(), 11u) << c.name;  // the outputs and the source
    } else {
      EXPECT_EQ(Files(), std::vector<std::string>{"logo.svg"}) << c.name;
    }
  }

  // Under -v the drawing's command is echoed like every other.
  ScopedEnv path("PATH", with_rsvg);
  OrvikRun verbose = Run({"-v", "logo.svg"});
  verbose.out = testing_support::WithoutWorkFolder(verbose.out);
  EXPECT_EQ(verbose.status, 0) << verbose.out;
  EXPECT_NE(verbose.out.find(folder_line + "  Parancs: magick -ping svg:work-source.svg -format %w,%h,%n\\n info:\n" +
                             "  Parancs: rsvg-convert -w 193 -h 193 --keep-aspect-ratio --output " + drawing + " " +
                             In("logo.svg") + "\n  Parancs: magick -background transparent png:" + drawing +
                             " -format %w,%h,%@ info:\n"),
            std::string::npos)
      << verbose.out;
}

TEST_F(CliFakeMagickTest, StoppingErrors) {
  const std::string fail = "exit status 1: fake magick: failed\n";
  struct Case {
    std::string name;
    Vector args;
    std::vector<std::pair<std::string, std::string>> env;
    std::string out;
    std::string err;
    int status;
  };
  Touch("logo.svg");
  Touch("file.txt");
  const std::string banner = std::string("Orvik v") + orvik::kVersion + " - Kép konvertáló Inno Setup telepítőhöz\n" +
                             std::string(50, '=') + "\nForrásfájl: logo.svg\nKimeneti mappa: " + work_.str() + "\n\n";
  const std::string trim_lines = SampleReport("logo.svg", work_.str()).substr(banner.size());
  const Case cases[] = {
      {"no arguments",
       {},
       {},
       "Hiba: Nincs megadva forrásfájl!\n\nHasználat: orvik [opciók] <forrásfájl.svg|png|ico>\n",
       "",
       1},
      {"undefined option", {"-x", "logo.svg"}, {}, HelpText(), "flag provided but not defined: -x\n", 2},
      {"bad margin",
       {"-margin", "abc", "logo.svg"},
       {},
       HelpText(),
       "invalid value \"abc\" for flag -margin: parse error\n",
       2},
      {"missing source", {"x.png"}, {}, "Hiba: A 'x.png' fájl nem található!\n", "", 1},
      {"no candidate",
       {"nothing"},
       {},
       "Hiba: Nem található 'nothing.svg', 'nothing.png' vagy 'nothing.ico' fájl!\n",
       "",
       1},
      {"version query fails",
       {"logo.svg"},
       {{"FAKE_MAGICK_VERSION_STATUS", "1"}},
       "Hiba: Az ImageMagick (magick) nem található!\nTelepítsd az ImageMagick-et: "
       "https://imagemagick.org/script/download.php\n",
       "",
       1},
      {"output folder under a file", {"-output", "file.txt/sub", "logo.svg"}, {}, "", "", 1},
      {"trim fails",
       {"logo.svg"},
       {{"FAKE_MAGICK_FAIL_ON", "-trim"}},
       banner + trim_lines.substr(0, trim_lines.find("ICO fájl generálása")).substr(0, trim_lines.find("\n\n") + 2) +
           "Hiba a margó módosítás során: " + fail + "\n",
       "",
       1},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<ScopedEnv>> env;
    for (const auto& [name, value] : c.env) env.push_back(std::make_unique<ScopedEnv>(name, value));
    const OrvikRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    if (c.name == "output folder under a file") {
      EXPECT_EQ(run.out.rfind("Hiba: Nem sikerült létrehozni a kimeneti mappát: ", 0), 0u) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out) << c.name;
    }
  }
  // None of the stopping runs left an output behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"file.txt", "logo.svg"}));
}

// Every ImageMagick run works under the resource limits, the size query
// under those that do not bound a picture's size, and on Linux each asks
// glibc for huge pages; a limit the user set stands as set. A source beyond a size limit stops the run before any pixel
// step, naming the source and the limit.
TEST_F(CliFakeMagickTest, ResourceLimitsBoundEveryRun) {
  Touch("logo.png");
  ScopedEnv limits_log("FAKE_MAGICK_LIMITS_LOG", logs_.str("limits.log"));
  ScopedEnv user("MAGICK_DISK_LIMIT", "9GiB");
  ScopedEnv size("FAKE_MAGICK_SIZE_ANSWER", "4096,4096");
  const OrvikRun run = Run({"logo.png"});
  EXPECT_EQ(run.status, 0) << run.out;
#ifdef _WIN32
  const std::string huge_pages;
#else
  const std::string huge_pages = "\tGLIBC_TUNABLES=glibc.malloc.hugetlb=1";
#endif
  const std::string all =
      "MAGICK_WIDTH_LIMIT=16384\tMAGICK_HEIGHT_LIMIT=16384\tMAGICK_AREA_LIMIT=134217728\tMAGICK_MEMORY_LIMIT=1GiB\t"
      "MAGICK_MAP_LIMIT=2GiB\tMAGICK_DISK_LIMIT=9GiB\tMAGICK_TIME_LIMIT=300" +
      huge_pages;
  const std::string header_only =
      "MAGICK_MEMORY_LIMIT=1GiB\tMAGICK_MAP_LIMIT=2GiB\tMAGICK_DISK_LIMIT=9GiB\tMAGICK_TIME_LIMIT=300" + huge_pages;
  const std::vector<Vector> runs = Runs();
  const std::vector<Vector> limits = testing_support::ReadFakeMagickLog(logs_.path() / "limits.log");
  // The version query, the size query, the trim, the page check, ten
  // outputs in six runs.
  ASSERT_EQ(runs.size(), 10u);
  ASSERT_EQ(limits.size(), runs.size());
  for (size_t i = 1; i < runs.size(); ++i) {
    std::string line;
    for (const std::string& limit : limits[i]) line += (line.empty() ? "" : "\t") + limit;
    EXPECT_EQ(line, runs[i][0] == "-ping" ? header_only : all) << i;
  }
  EXPECT_EQ(runs[1][0], "-ping");
  // the 4096 px source shrunk by the trim
  EXPECT_EQ(std::vector<std::string>(runs[2].end() - 7, runs[2].end() - 1),
            (std::vector<std::string>{"-resize", "1256x1256>", "-depth", "8", "-define", "png:compression-level=1"}));

  for (const std::string& name : Files()) {
    if (name != "logo.png") std::filesystem::remove(work_.path() / name);
  }
  ScopedEnv too_large("FAKE_MAGICK_SIZE_ANSWER", "20000,100");
  const OrvikRun stopped = Run({"logo.png"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.out, std::string("Orvik v") + orvik::kVersion + " - Kép konvertáló Inno Setup telepítőhöz\n" +
                             std::string(50, '=') + "\nForrásfájl: logo.png\nKimeneti mappa: " + work_.str() +
                             "\n\nHiba: A(z) 'logo.png' forráskép túl nagy (20000x100): meghaladja az ImageMagick "
                             "korlátját (MAGICK_WIDTH_LIMIT=16384)!\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"logo.png"});
}

// Every run of a tool gets the run's own folder for temporary files, in
// each variable a tool may read it from, whatever the user's environment
// says (named from the run's folder, where each starts); the version
// query, before the run's folder exists, keeps the user's. The folder goes
// with the run.
TEST_F(CliFakeMagickTest, EveryToolRunGetsATemporaryFolderInsideTheRunsOwn) {
  Touch("logo.png");
  TempDir users;
  ScopedEnv temporary_log("FAKE_MAGICK_TEMPORARY_LOG", logs_.str("temporary.log"));
  ScopedEnv magick("MAGICK_TEMPORARY_PATH", users.str());
  ScopedEnv tmpdir("TMPDIR", users.str());
  ScopedEnv tmp("TMP", users.str());
  ScopedEnv temp("TEMP", users.str());
  const OrvikRun run = Run({"logo.png"});
  EXPECT_EQ(run.status, 0) << run.out;
  const std::vector<Vector> runs = Runs();
  const std::vector<Vector> seen = testing_support::ReadFakeMagickLogAsWritten(logs_.path() / "temporary.log");
  ASSERT_EQ(seen.size(), runs.size());
  ASSERT_GT(seen.size(), 2u);
  EXPECT_EQ(runs[0], Vector{"-version"});
  const auto entry = [](const std::string& name, const std::string& value) { return name + "=" + value; };
  const std::string& user = users.str();
  EXPECT_EQ(seen[0], (Vector{entry("MAGICK_TEMPORARY_PATH", user), entry("TMPDIR", user), entry("TMP", user),
                             entry("TEMP", user)}));
  const std::string own = seen[1][0].substr(std::string("MAGICK_TEMPORARY_PATH=").size());
  EXPECT_EQ(own, "tmp") << "inside the run's own folder, where every tool starts";
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], (Vector{entry("MAGICK_TEMPORARY_PATH", own), entry("TMPDIR", own), entry("TMP", own),
                               entry("TEMP", own)}))
        << i;
  }
  for (const std::string& name : Files()) EXPECT_FALSE(name.starts_with(".orvik-")) << name;
}

TEST_F(CliFakeMagickTest, MissingImageMagick) {
  TempDir empty;
  // PATH now leads to an empty folder, so the search finds no magick at all. The report is the
  // same as when the version query fails, and it comes before the head with the source and the
  // folder.
  ScopedEnv path("PATH", empty.str());
  Touch("logo.png");
  const OrvikRun run = Run({"logo.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "Hiba: Az ImageMagick (magick) nem található!\n"
            "Telepítsd az ImageMagick-et: https://imagemagick.org/script/download.php\n");
}

TEST_F(CliFakeMagickTest, IcoExtractionFailureStopsWithTheToolsMessage) {
  Touch("logo.ico");
  // The pattern matches "logo.ico[0]", the argument with which the extraction asks for a picture
  // of the icon file.
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "[0]");
  // The separate output folder is needed: in its own folder the source logo.ico would collide with
  // the application icon, and the run would stop before the extraction.
  const OrvikRun run = Run({"-output", "out", "logo.ico"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("\n\nICO fájl detektálva, legnagyobb kép kinyerése...\n"
                         "Hiba az ICO feldolgozása során: exit status 1: fake magick: failed\n\n"),
            std::string::npos)
      << run.out;
}

TEST_F(CliFakeMagickTest, FailedOutputsAreReportedAndSkipped) {
  Touch("logo.svg");
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "logo-120.png");
  const OrvikRun bitmap = Run({"logo.svg"});
  std::string want = Replace(SampleReport("logo.svg", work_.str()), "  205x392 @ 120 DPI: logo-120.png\n",
                             "  Hiba (205x392): exit status 1: fake magick: failed\n\n");
  want = Replace(want, "Összesen 10 fájl", "Összesen 9 fájl");
  want = Replace(want, "    logo-120.png, \\\n", "");  // the fragment names what was made
  EXPECT_EQ(bitmap.status, 0);
  EXPECT_EQ(bitmap.out, want);

  ScopedEnv fail_icon("FAKE_MAGICK_FAIL_ON", "favicon.ico");
  const OrvikRun icon = Run({"logo.svg"});
  want = Replace(SampleReport("logo.svg", work_.str()), "  Létrehozva: " + In("favicon.ico") + "\n",
                 "  Hiba: exit status 1: fake magick: failed\n\n");
  EXPECT_EQ(icon.out, Replace(want, "Összesen 10 fájl", "Összesen 9 fájl"));
  // Without the application icon the fragment has no SetupIconFile line.
  ScopedEnv fail_app_icon("FAKE_MAGICK_FAIL_ON", "logo.ico");
  const OrvikRun app_icon = Run({"logo.svg"});
  EXPECT_NE(app_icon.out.find("  [Setup]\n  WizardImageFile= \\\n"), std::string::npos) << app_icon.out;
  EXPECT_EQ(icon.status, 0);
}

TEST_F(CliFakeMagickTest, BrokenFilesFromASuccessfulRunAreFailuresAndRemoved) {
  Touch("logo.svg");
  const std::string broken = "az ImageMagick hibás fájlt írt: '";
  struct Case {
    std::string break_on, break_as;
    std::string success_line, failure_line;
    std::string fragment_line;  // the fragment's line of the file, gone with it
  };
  const Case cases[] = {
      {"logo-120.png", "empty", "  205x392 @ 120 DPI: logo-120.png\n",
       "  Hiba (205x392): " + broken + In("logo-120.png") + "' (a fájl üres), ezért töröltük\n",
       "    logo-120.png, \\\n"},
      {"logo-55.png", "cut", "  55x55 @ 96 DPI: logo-55.png\n",
       "  Hiba (55x55): " + broken + In("logo-55.png") + "' (a PNG fájl csonka), ezért töröltük\n",
       "    logo-55.png, \\\n"},
      {"favicon.ico", "cut", "  Létrehozva: " + In("favicon.ico") + "\n",
       // The cut picture of its last entry: orvik's writer joins no icon of it.
       "  Hiba: " + broken + In("favicon.ico") + "' (a fájl nem ICO ikon), ezért töröltük\n", ""},
      {"logo.ico", "missing", "  Létrehozva: " + In("logo.ico") + "\n",
       "  Hiba: az ImageMagick sikeresen végzett, de nem hozta létre a(z) '" + In("logo.ico") + "' fájlt\n",
       "  SetupIconFile=logo.ico\n\n"},
  };
  for (const Case& c : cases) {
    ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", c.break_on);
    ScopedEnv break_as("FAKE_MAGICK_BREAK_AS", c.break_as);
    const OrvikRun run = Run({"logo.svg"});
    EXPECT_EQ(run.status, 0) << c.break_on;
    std::string want_report = Replace(Replace(SampleReport("logo.svg", work_.str()), c.success_line, c.failure_line),
                                      "Összesen 10 fájl", "Összesen 9 fájl");
    if (!c.fragment_line.empty()) want_report = Replace(want_report, c.fragment_line, "");
    EXPECT_EQ(run.out, want_report) << c.break_on;
    std::vector<std::string> want = {"logo.svg"};
    for (const std::string& name : kAllOutputs) {
      if (name != c.break_on) want.push_back(name);
    }
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Files(), want) << c.break_on;
    for (const std::string& name : kAllOutputs) std::filesystem::remove(work_.path() / name);
  }
}

TEST_F(CliFakeMagickTest, ABrokenIntermediateStopsTheRun) {
  Touch("logo.svg");
  Touch("app.ico");
  ScopedEnv break_as("FAKE_MAGICK_BREAK_AS", "cut");
  {
    ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", "-trim");
    const OrvikRun run = Run({"logo.svg"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(testing_support::WithoutWorkFolder(run.out)
                    .ends_with("Hiba a margó módosítás során: az ImageMagick hibás fájlt írt: '" +
                               In("work-processed.png") + "' (a PNG fájl csonka), ezért töröltük\n"))
        << run.out;
  }
  {
    ScopedEnv break_on("FAKE_MAGICK_BREAK_ON", "[0]");
    const OrvikRun run = Run({"-output", "out", "app.ico"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(testing_support::WithoutWorkFolder(run.out)
                    .ends_with("Hiba az ICO feldolgozása során: az ImageMagick hibás fájlt írt: '" +
                               Join("out", "work-ico-temp.png") + "' (a PNG fájl csonka), ezért töröltük\n"))
        << run.out;
    EXPECT_TRUE(ListFolder(work_.path() / "out").empty());
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"app.ico", "logo.svg", "out"}));
}

// The first call names a source that does not exist, the second gives a valid option first and no
// source. Both print the help text.
TEST_F(CliFakeMagickTest, HelpWinsOverEverythingElse) {
  EXPECT_EQ(Run({"-h", "missing.svg"}).out, HelpText());
  const OrvikRun run = Run({"-margin", "20", "-help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, HelpText());
  // Not even the version query has run, so help works without ImageMagick.
  EXPECT_TRUE(Runs().empty());
}

// The help fits an 80-column console: no line is wider than 79 characters
// (code points of its UTF-8), so none wraps.
TEST_F(CliFakeMagickTest, HelpLinesFitAnEightyColumnConsole) {
  const std::string help = Run({"-h"}).out;
  ASSERT_FALSE(help.empty());
  size_t start = 0;
  while (start < help.size()) {
    const size_t end = std::min(help.find('\n', start), help.size());
    const std::string line = help.substr(start, end - start);
    const auto width = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(width, 79) << line;
    start = end + 1;
  }
}

// "010" is read as octal and gives 8. An option after the source is not read, so the second run
// keeps the default of 13. The third run shows the form with "=" and that 0 is a valid margin.
TEST_F(CliFakeMagickTest, MarginParsingAndOptionsAfterTheSource) {
  Touch("logo.svg");
  ASSERT_EQ(Run({"-margin", "010", "logo.svg"}).status, 0);
  ASSERT_EQ(Run({"logo.svg", "-margin", "20"}).status, 0);
  ASSERT_EQ(Run({"-margin=0", "logo.svg"}).status, 0);
  std::vector<std::string> margins;
  for (const Vector& run : Runs()) {
    // In a trim vector -trim is element 3 and the number after -border is element 8. The length is
    // tested first, so that short vectors such as -version are not read past their end. One trim
    // in each run gives three margins.
    if (run.size() > 8 && run[3] == "-trim") margins.push_back(run[8]);
  }
  EXPECT_EQ(margins, (std::vector<std::string>{"8", "13", "0"}));
}

TEST_F(CliFakeMagickTest, SourceWithoutExtensionPrefersSvgThenPngThenIco) {
  Touch("logo.png");
  Touch("logo.ico");
  const OrvikRun run = Run({"logo"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Forrásfájl: logo.png\n"), std::string::npos);
  EXPECT_NE(run.out.find("  SetupIconFile=logo.ico\n"), std::string::npos);
  ASSERT_GE(Runs().size(), 3u);
  // The trim, after the version query and the size query, reads the
  // source under the name the run's own folder gives it.
  EXPECT_EQ(Runs()[2][2], "png:work-source.png");
}

TEST_F(CliFakeMagickTest, IcoSourceIsExtractedAndBothIntermediatesRemoved) {
  Touch("LOGO.ICO");
  OrvikRun run = Run({"-output", "out", "LOGO.ICO"});
  run.out = testing_support::WithoutWorkFolder(run.out);
  const std::string out = Join(work_.str(), "out");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Kimeneti mappa: out\n\nICO fájl detektálva, legnagyobb kép kinyerése...\n  Kinyerve: az ICO "
                         "legnagyobb képe\n\nMargó módosítás"),
            std::string::npos)
      << run.out;
  const std::vector<Vector> runs = Runs();
  ASSERT_EQ(runs.size(), 10u);  // with the page check, the ten outputs in six runs
  EXPECT_EQ(runs[1], (Vector{"ico:work-source.ico[0]", "work-ico-temp.png"}));
  // The extracted PNG is measured from its header; the trim reads it.
  EXPECT_EQ(runs[2][2], "png:work-ico-temp.png");
  EXPECT_EQ(runs[2].back(), "work-processed.png");
  size_t icons = 0;
  for (size_t i = 3; i < runs.size(); ++i) icons += testing_support::WrittenFile(runs[i]) == "LOGO.ico";
  EXPECT_EQ(icons, 1u);
  const std::vector<std::string> files = ListFolder(testing_support::FromUtf8(out));
  EXPECT_EQ(files.size(), 10u);
  EXPECT_EQ(std::count(files.begin(), files.end(), "work-ico-temp.png"), 0);
  EXPECT_EQ(std::count(files.begin(), files.end(), "work-processed.png"), 0);
}

TEST_F(CliFakeMagickTest, NoTrimRendersFromTheSourceOrTheExtraction) {
  Touch("logo.png");
  const OrvikRun png = Run({"-no-trim", "logo.png"});
  EXPECT_EQ(png.status, 0);
  EXPECT_EQ(png.out.find("Margó módosítás"), std::string::npos);
  EXPECT_EQ(Runs()[2][2],
            "png:work-source.png");  // the first output, after the version query and the size query
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "logo.png"));

  Touch("app.ico");
  const OrvikRun ico = Run({"-no-trim", "-output", "out", "app.ico"});
  EXPECT_EQ(ico.status, 0);
  EXPECT_NE(ico.out.find("  Kinyerve: "), std::string::npos);
  EXPECT_EQ(ico.out.find("Margó módosítás"), std::string::npos);
  EXPECT_EQ(Runs().back()[2], "png:work-ico-temp.png");
  EXPECT_EQ(ListFolder(work_.path() / "out").size(), 10u);  // the outputs alone
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "app.ico"));
}

TEST_F(CliFakeMagickTest, AllSectionsSkipped) {
  Touch("logo.svg");
  const OrvikRun run = Run({"-no-ico", "-no-favicon", "-no-wizard", "-no-small", "logo.svg"});
  const std::string sample = SampleReport("logo.svg", work_.str());
  const std::string head = sample.substr(0, sample.find("ICO fájl generálása"));
  // Nothing was asked for, so nothing failed; with nothing to name there is
  // no fragment either.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, head + "==================================================\nÖsszesen 0 fájl létrehozva.\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"logo.svg"}));
}

// -bmp: the eight bitmaps come from the BMP step under .bmp names, the
// report and the snippet name them so, the icons are as ever, and the note
// on the Inno Setup that PNG needs is left out; the tip on -inno names an
// older target. The option is read like every boolean, and only before the
// source.
TEST_F(CliFakeMagickTest, BmpWritesTheWizardBitmapsAsBmp) {
  Touch("logo.svg");
  const OrvikRun run = Run({"-bmp", "logo.svg"});
  std::string want = SampleReport("logo.svg", work_.str());
  want = want.substr(0, want.find("Megjegyzés: ")) +
         "Tipp: a -inno VERZIÓ opcióval (például -inno 6.4) minden Windows-nagyításhoz pontosan akkora kép készül, "
         "amekkorát az Inno Setup ott kirajzol.\n";
  for (const char* number : {"96", "120", "144", "192", "55", "68", "80", "110"}) {
    const std::string png = std::string("logo-") + number + ".png";
    const std::string bmp = std::string("logo-") + number + ".bmp";
    want = Replace(want, ": " + png + "\n", ": " + bmp + "\n");  // the report line
    want = Replace(want, "    " + png, "    " + bmp);            // the snippet line
  }
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, want);

  std::vector<std::string> want_files = {"favicon.ico",  "logo-110.bmp", "logo-120.bmp", "logo-144.bmp",
                                         "logo-192.bmp", "logo-55.bmp",  "logo-68.bmp",  "logo-80.bmp",
                                         "logo-96.bmp",  "logo.ico",     "logo.svg"};
  EXPECT_EQ(Files(), want_files);
  const std::vector<Vector> runs = Runs();
  // The version query, the format list, the size query, the probe, the
  // trim, the page check, ten outputs in six runs.
  ASSERT_EQ(runs.size(), 12u);
  const auto step_writing = [&](const std::string& name) {
    const auto found = std::find_if(runs.begin(), runs.end(),
                                    [&](const Vector& r) { return testing_support::WrittenFile(r) == name; });
    return found == runs.end() ? Vector{} : *found;
  };
  // The largest wizard picture runs alone; the four small ones share a
  // run, each BMP as it would be alone, the canvas transparent again
  // after the white of the one before.
  const Vector bmp_form = {"-background", "white",     "-alpha",  "remove",          "-alpha", "off",
                           "-type",       "TrueColor", "-define", "bmp:format=bmp3", "-strip"};
  Vector largest = {"-background", "transparent", "png:work-processed.png", "-resize", "328x628", "-gravity", "center",
                    "-extent",     "328x628"};
  largest.insert(largest.end(), bmp_form.begin(), bmp_form.end());
  largest.push_back("logo-192.bmp");
  EXPECT_EQ(step_writing("logo-192.bmp"), largest);
  const Vector small = step_writing("logo-110.bmp");
  ASSERT_GE(small.size(), 22u);
  EXPECT_EQ(Vector(small.begin(), small.begin() + 5),
            (Vector{"-background", "transparent", "png:work-processed.png", "(", "+clone"}));
  EXPECT_EQ(std::count(small.begin(), small.end(), "-write"), 3);
  EXPECT_NE(std::find(small.begin(), small.end(), "logo-55.bmp"), small.end());
  Vector last = {"-background", "transparent", "-resize", "110x110", "-gravity", "center", "-extent", "110x110"};
  last.insert(last.end(), bmp_form.begin(), bmp_form.end());
  last.push_back("logo-110.bmp");
  EXPECT_EQ(Vector(small.end() - static_cast<std::ptrdiff_t>(last.size()), small.end()), last);
  // The icon is as without -bmp: its entries' pictures, joined by orvik.
  const Vector icon = step_writing("logo.ico");
  ASSERT_FALSE(icon.empty());
  EXPECT_EQ(Vector(icon.begin(), icon.begin() + 16),
            (Vector{"-background", "transparent", "png:work-processed.png", "-resize", "256x256", "-gravity", "center",
                    "-extent", "256x256", "-depth", "8", "-define", "png:color-type=6", "-strip", "-define",
                    "png:exclude-chunks=date,time"}));
  EXPECT_EQ(icon.back(), "RGBA:logo.ico-16.rgba");

  // -bmp=false is the default run; after the source it is no option, and
  // the report says so first.
  const OrvikRun explicit_png = Run({"-bmp=false", "logo.svg"});
  EXPECT_EQ(explicit_png.out, SampleReport("logo.svg", work_.str()));
  const OrvikRun after_source = Run({"logo.svg", "-bmp"});
  EXPECT_EQ(after_source.out,
            "Figyelem: a forrásfájl után álló '-bmp' argumentum nem opció, ezért a program nem veszi figyelembe; az "
            "opciókat a forrásfájl elé írd.\n" +
                SampleReport("logo.svg", work_.str()));
}

TEST_F(CliFakeMagickTest, OutputFolders) {
  std::filesystem::create_directory(work_.path() / "sub");
  WriteFile(work_.path() / "sub" / "logo.svg", testing_support::FakeSourceFor("logo.svg"));
  const std::string sub_source = Join("sub", "logo.svg");
  const OrvikRun relative = Run({sub_source});
  EXPECT_NE(relative.out.find("Kimeneti mappa: sub\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "sub" / "logo-96.png"));

  const std::string nested = Join(Join("out", "a"), "b");
  const OrvikRun created = Run({"-output", nested, sub_source});
  EXPECT_EQ(created.status, 0);
  EXPECT_NE(created.out.find("Kimeneti mappa: " + nested + "\n"), std::string::npos);
  EXPECT_NE(created.out.find("  Létrehozva: " + Join(nested, "logo.ico") + "\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "out" / "a" / "b" / "logo.ico"));
}

TEST_F(CliFakeMagickTest, AwkwardSourceNamesStayOneArgument) {
  for (const std::string& name : {std::string("my logo.svg"), std::string("ünnepi árvíztűrő.svg")}) {
    Touch(name);
    const OrvikRun run = Run({name});
    EXPECT_EQ(run.status, 0) << name;
    const std::vector<Vector> runs = Runs();
    ASSERT_GE(runs.size(), 8u);
    // Every bitmap the runs write (after the page check, the outputs' six
    // runs) is named by one whole argument.
    const std::string base = name.substr(0, name.size() - 4);
    std::vector<std::string> bitmaps;
    for (size_t i = runs.size() - 7; i < runs.size(); ++i) {
      if (!runs[i].back().ends_with(".png")) continue;
      for (size_t j = 0; j + 1 < runs[i].size(); ++j) {
        if (runs[i][j] == "-write" && runs[i][j + 1].ends_with(".png")) bitmaps.push_back(runs[i][j + 1]);
      }
      bitmaps.push_back(runs[i].back());
    }
    std::vector<std::string> want_bitmaps;
    for (const char* size : {"-96", "-120", "-144", "-192", "-55", "-68", "-80", "-110"}) {
      want_bitmaps.push_back(base + size + ".png");
    }
    std::sort(bitmaps.begin(), bitmaps.end());  // side by side, so in no fixed order
    std::sort(want_bitmaps.begin(), want_bitmaps.end());
    EXPECT_EQ(bitmaps, want_bitmaps) << name;
    // The trim, before the page check and the outputs, reads the source
    // under the name of ours it came in with.
    EXPECT_EQ(runs[runs.size() - 8][2], "svg:work-source.svg") << name;
  }
  Touch("-dash.svg");
  const OrvikRun dash = Run({"--", "-dash.svg"});
  EXPECT_EQ(dash.status, 0);
  EXPECT_NE(dash.out.find("Forrásfájl: -dash.svg\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "-dash-96.png"));
}

TEST_F(CliFakeMagickTest, NeverWritesOverTheSource) {
  const std::string icon = testing_support::FakeSourceFor("logo.ico", "the user's icon");
  const std::string favicon = testing_support::FakeSourceFor("favicon.ico", "the user's favicon");
  Touch("logo.ico", icon);
  Touch("favicon.ico", favicon);
  for (const std::string source : {"logo.ico", "favicon.ico"}) {
    const OrvikRun run = Run({source});
    EXPECT_EQ(run.status, 1) << source;
    EXPECT_EQ(run.out, "Hiba: A(z) '" + source + "' forrásfájlt felülírná a(z) '" + In(source) +
                           "' kimeneti fájl! Adj meg másik kimeneti mappát a -output opcióval.\n");
  }
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "logo.ico"), icon);
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "favicon.ico"), favicon);
  for (const Vector& run : Runs()) EXPECT_EQ(run, Vector{"-version"});  // no image step ran

  // The icon of CASE.ICO is CASE.ico: the same file where names ignore letter
  // case (Windows), another file elsewhere.
  const std::string other = testing_support::FakeSourceFor("CASE.ICO", "the user's other icon");
  Touch("CASE.ICO", other);
  const bool folds_case = std::filesystem::exists(work_.path() / "case.ico");
  const OrvikRun upper = Run({"CASE.ICO"});
  EXPECT_EQ(upper.status, folds_case ? 1 : 0) << upper.out;
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "CASE.ICO"), other);
  EXPECT_EQ(upper.out.find("forrásfájlt felülírná") != std::string::npos, folds_case) << upper.out;

  // Without the application icon the ICO source is safe in its own folder.
  EXPECT_EQ(Run({"-no-ico", "logo.ico"}).status, 0);
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "logo.ico"), icon);
}

TEST_F(CliFakeMagickTest, TwoOutputsWithOneNameStopBeforeAnyImageStep) {
  const std::string picture = testing_support::FakeSourceFor("favicon.png", "the user's picture");
  Touch("favicon.png", picture);
  Touch("favicon.ico", "an older favicon");
  const OrvikRun run = Run({"favicon.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Hiba: A(z) '" + In("favicon.ico") + "' és a(z) '" + In("favicon.ico") +
                         "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat! Hagyd ki a favicont a "
                         "-no-favicon opcióval, vagy nevezd át a forrásfájlt.\n");
  for (const Vector& args : Runs()) EXPECT_EQ(args, Vector{"-version"});  // no image step ran
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "favicon.ico"), "an older favicon");

  // Letter case counts as the file system counts it: FAVICON.ico and
  // favicon.ico are one file on Windows, two elsewhere.
  Touch("FAVICON.svg");
  const bool folds_case = std::filesystem::exists(work_.path() / "favicon.SVG");
  const OrvikRun upper = Run({"-no-wizard", "-no-small", "FAVICON.svg"});
  EXPECT_EQ(upper.status, folds_case ? 1 : 0) << upper.out;
  EXPECT_EQ(upper.out.find("ugyanaz a fájl") != std::string::npos, folds_case) << upper.out;

  const OrvikRun without_favicon = Run({"-no-favicon", "favicon.png"});
  EXPECT_EQ(without_favicon.status, 0);
  EXPECT_NE(without_favicon.out.find("  Létrehozva: " + In("favicon.ico") + "\n"), std::string::npos);
  EXPECT_NE(without_favicon.out.find("Összesen 9 fájl létrehozva."), std::string::npos);
  EXPECT_EQ(testing_support::ReadFile(work_.path() / "favicon.png"), picture);
}

// A source too small for the outputs brings one paragraph before the first
// output section; the rest of the report and the exit status stay.
TEST_F(CliFakeMagickTest, SmallSourceWarningStandsBeforeTheOutputs) {
  Touch("logo.png");
  const std::string first_section = "ICO fájl generálása (Inno Setup alkalmazás ikon)...\n";
  struct Case {
    std::string answer;   // the source's size
    std::string working;  // the size of the working image the trim writes
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      // A working image of 58 px holds a picture of 32 px: the default
      // margin is 41% of it, which the hint says from the working image.
      {"32,32\n", "58x58",
       "Figyelem: a forráskép (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak lesznek.\n\n"
       "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 41%-a; a -margin 5% opció bármekkora "
       "forrásból ugyanazt a kompozíciót adja.\n"},
      {"640,480\n", "326x326", ""},
      {"", "58x58",
       "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 41%-a; a -margin 5% opció bármekkora "
       "forrásból ugyanazt a kompozíciót adja.\n"},  // no answer: no word on the size
  };
  for (const Case& c : cases) {
    ScopedEnv answer("FAKE_MAGICK_SIZE_ANSWER", c.answer);
    ScopedEnv working("FAKE_MAGICK_WRITTEN_SIZE", c.working);
    const OrvikRun run = Run({"logo.png"});
    EXPECT_EQ(run.status, 0) << c.answer;
    EXPECT_EQ(run.err, "") << c.answer;
    const std::string sample = SampleReport("logo.png", work_.str());
    EXPECT_EQ(run.out, c.warning.empty() ? sample : Replace(sample, first_section, c.warning + "\n" + first_section))
        << c.answer;
  }

  // Untrimmed, and without the wizard images: the largest output left is named.
  ScopedEnv answer("FAKE_MAGICK_SIZE_ANSWER", "48,48");
  const OrvikRun run = Run({"-no-trim", "-no-wizard", "logo.png"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Kimeneti mappa: " + work_.str() +
                         "\n\nFigyelem: a forráskép (48x48) kisebb a legnagyobb kimenetnél (256x256); a nagy képek "
                         "elmosódottak lesznek.\n\n" +
                         first_section),
            std::string::npos)
      << run.out;
}

// A vector source: -v shows both probes and the density the trim renders at;
// without the echo lines the report is the usual one.
TEST_F(CliFakeMagickTest, VerboseShowsTheProbesAndTheDensity) {
  Touch("logo.svg");
  ScopedEnv plain("FAKE_MAGICK_PROBE_ANSWER", "32,32,30x29+2+2\n");
  ScopedEnv dense("FAKE_MAGICK_DENSE_PROBE_ANSWER", "187,187,171x171+9+9\n");
  const OrvikRun run = Run({"-v", "logo.svg"});
  EXPECT_EQ(run.status, 0);
  // The usual report, with the hint that the default margin is 13 of the
  // picture's 30 units.
  EXPECT_EQ(WithoutEchoLines(run.out),
            Replace(SampleReport("logo.svg", work_.str()), "ICO fájl generálása",
                    "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 43%-a; a -margin 5% opció "
                    "bármekkora forrásból ugyanazt a kompozíciót adja.\n\nICO fájl generálása"));
  std::vector<std::string> echoes;
  for (size_t at = run.out.find("  Parancs: "); at != std::string::npos; at = run.out.find("  Parancs: ", at + 1)) {
    echoes.push_back(testing_support::WithoutWorkFolder(run.out.substr(at, run.out.find('\n', at) - at)));
  }
  // The eleven of the run (the wizard pictures in four), the page check,
  // and the icons' small entries, each drawn at its own (fractional)
  // density by ImageMagick in one run for both icons, which leaves the
  // favicon no run from the working image.
  ASSERT_EQ(echoes.size(), 12u);
  const std::string source = "svg:work-source.svg";  // as ImageMagick reads the source
  const auto entry = [&](const std::string& density, const std::string& margin, const std::string& side) {
    return "-density " + density + " " + source + " -trim +repage -bordercolor transparent -border " + margin +
           " -gravity center -extent " + side + "x" + side +
           " +gravity -depth 8 -define png:color-type=6 -strip -define png:exclude-chunks=date,time";
  };
  EXPECT_NE(std::find(echoes.begin(), echoes.end(),
                      "  Parancs: magick -background transparent ( " + entry("82.285", "11", "48") +
                          " -write RGBA:entry-48.rgba +delete ) ( " + entry("54.857", "7", "32") +
                          " -write RGBA:entry-32.rgba +delete ) " + entry("27.428", "4", "16") + " RGBA:entry-16.rgba"),
            echoes.end());
  EXPECT_EQ(echoes[0], "  Parancs: magick -list format");
  EXPECT_EQ(echoes[1], "  Parancs: magick -ping " + source + " -format %w,%h,%n\\n info:");
  EXPECT_EQ(echoes[2], "  Parancs: magick -background transparent " + source + " -format %w,%h,%@ info:");
  EXPECT_EQ(echoes[3], "  Parancs: magick -background transparent -density 563 " + source + " -format %w,%h,%@ info:");
  EXPECT_EQ(echoes[4], "  Parancs: magick -background transparent -density 572 " + source +
                           " -trim +repage -bordercolor transparent -border 79 work-processed.png");
  // The probes come before the margin section, the trim inside it.
  const std::string out = testing_support::WithoutWorkFolder(run.out);
  EXPECT_LT(out.find(echoes[3]), out.find("Margó módosítás"));
  EXPECT_GT(out.find(echoes[4]), out.find("Margó módosítás"));
  // The report's margin is the one asked for.
  EXPECT_NE(run.out.find("Margó módosítás: trim + 13 px keret\n"), std::string::npos);
}

}  // namespace
}  // namespace e2e
