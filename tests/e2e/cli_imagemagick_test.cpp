// The console program with the real ImageMagick on sources of our own
// making: the files it writes, checked by their bytes and pixels.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>

#include "image_probe.h"
#include "inno_setup_reader.h"
#include "orvik_runner.h"
#include "platform/lookpath.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::CornerAlphas;
using testing_support::IcoEntrySizes;
using testing_support::PngSize;
using testing_support::RunImageMagick;
using testing_support::TempDir;

const char kSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
    "<rect x=\"100\" y=\"50\" width=\"200\" height=\"200\" rx=\"30\" fill=\"#2a6fdb\"/>"
    "<circle cx=\"200\" cy=\"150\" r=\"60\" fill=\"#ffd23f\"/></svg>";

// A favicon-style drawing of 32 units: a rounded rectangle and a disc.
const char kSmallSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
    "<rect x=\"3\" y=\"5\" width=\"26\" height=\"22\" rx=\"4\" fill=\"#1f6fb2\"/>"
    "<circle cx=\"16\" cy=\"16\" r=\"7\" fill=\"#f2b705\"/></svg>";

// A blue square on a white page, in the format named by `name`: as a
// raster, 241 px wide, large enough for every output (the wizard's 328 px
// enlarge it with its margin 1.23 times, no warning).
void MakeSource(const TempDir& folder, const std::string& name) {
  if (name.ends_with(".svg")) {
    testing_support::WriteFile(folder.path() / testing_support::FromUtf8(name), kSvg);
  } else {
    RunImageMagick({"-size", "600x400", "xc:white", "-fill", "#2a6fdb", "-draw", "rectangle 180,80 420,320",
                    folder.str(name)});
  }
}

// The commands of a vector source's whole run: 15 less the favicon's own,
// the page check of the wizard pictures, and the three icon entries drawn
// at their own size once for the icon and the favicon: one run of
// ImageMagick (Windows, whose ImageMagick draws SVG itself), or three
// drawings by rsvg-convert and one run of ImageMagick; the eight wizard
// pictures take four runs (the small ones of a step share one).
#ifdef _WIN32
constexpr size_t kCommandsOfAVectorRun = 15 - 1 + 1 + 1 - 4;
#else
constexpr size_t kCommandsOfAVectorRun = 15 - 1 + 1 + 3 + 1 - 4;
#endif

class CliImageMagickTest : public ::testing::Test {
 protected:
  void MakeSource(const std::string& name) { e2e::MakeSource(work_, name); }

  // Everything a full run must leave, and nothing else besides the source.
  static void ExpectCompleteOutputs(const TempDir& work, const std::string& base, const std::string& source) {
    const auto at = [&](const std::string& name) { return work.path() / testing_support::FromUtf8(name); };
    EXPECT_EQ(IcoEntrySizes(at(base + ".ico")), (std::vector<int>{256, 128, 64, 48, 32, 16}));
    EXPECT_EQ(IcoEntrySizes(at("favicon.ico")), (std::vector<int>{48, 32, 16}));
    const std::pair<std::string, std::pair<int, int>> pngs[] = {
        {"-96", {164, 314}}, {"-120", {205, 392}}, {"-144", {246, 471}}, {"-192", {328, 628}},
        {"-55", {55, 55}},   {"-68", {68, 68}},    {"-80", {80, 80}},    {"-110", {110, 110}},
    };
    for (const auto& [suffix, size] : pngs) {
      const auto file = at(base + suffix + ".png");
      EXPECT_EQ(PngSize(file), size) << suffix;
      EXPECT_EQ(CornerAlphas(file), "0,0,0,0") << suffix;
    }
    std::vector<std::string> want = {"favicon.ico", base + ".ico", source};
    for (const auto& [suffix, size] : pngs) want.push_back(base + suffix + ".png");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(testing_support::ListFolder(work.path()), want);
  }

  TempDir work_;
};

TEST_F(CliImageMagickTest, PngSvgAndJpegSourcesGiveTheWholeSet) {
  for (const std::string ext : {".png", ".svg", ".jpg"}) {
    TempDir work;
    const std::string source = "logo" + ext;
    e2e::MakeSource(work, source);
    const OrvikRun run = RunOrvik({source}, work.str());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, SampleReport(source, work.str()));
    EXPECT_EQ(run.err, "");
    ExpectCompleteOutputs(work, "logo", source);
  }
}

// The outputs render side by side; the report is byte for byte the one of a
// run made one step at a time (-v, without its echo lines), also with an
// output in the middle that ImageMagick cannot write (a folder in its way).
TEST_F(CliImageMagickTest, ReportSideBySideEqualsTheReportOneStepAtATime) {
  MakeSource("logo.svg");
  std::filesystem::create_directory(work_.path() / "logo-120.png");
  const OrvikRun side_by_side = RunOrvik({"logo.svg"}, work_.str());
  const OrvikRun one_by_one = RunOrvik({"-v", "logo.svg"}, work_.str());
  EXPECT_EQ(side_by_side.status, 0) << side_by_side.out;
  EXPECT_EQ(one_by_one.status, 0) << one_by_one.out;
  size_t echoes = 0;
  EXPECT_EQ(WithoutEchoLines(one_by_one.out, &echoes), side_by_side.out);
  // The size query; then, drawn by rsvg-convert: the drawing, the probe, the
  // drawing at the density needed; or by an ImageMagick that draws SVG
  // itself: its format list, two probes. Then the trim and ten outputs, and
  // the icons' entries of 48, 32 and 16 px drawn each at its own size (by
  // rsvg-convert and then ImageMagick, or by ImageMagick alone), which
  // leaves the favicon no run from the working image.
  EXPECT_EQ(echoes, kCommandsOfAVectorRun);
  const std::string sample = SampleReport("logo.svg", work_.str());
  const std::string failed_row = "  205x392 @ 120 DPI: logo-120.png\n";
  const size_t row = sample.find(failed_row);
  ASSERT_NE(row, std::string::npos);
  // The folder in the output's place stays; the output is made and not
  // moved there, and the fragment does not name it.
  EXPECT_EQ(side_by_side.out.substr(0, row + 18), sample.substr(0, row) + "  Hiba (205x392): ");
  EXPECT_NE(side_by_side.out.find("  Hiba (205x392): a(z) '" + Join(work_.str(), "logo-120.png") +
                                  "' nem tehető a helyére: "),
            std::string::npos)
      << side_by_side.out;
  std::string after = sample.substr(row + failed_row.size());
  after.erase(after.find("    logo-120.png, \\\n"), std::string("    logo-120.png, \\\n").size());
  const std::string rest = side_by_side.out.substr(side_by_side.out.find("\n  246x471 @ 144 DPI") + 1);
  EXPECT_EQ(rest, after.substr(0, after.find("Összesen 10")) + "Összesen 9" +
                      after.substr(after.find("Összesen 10") + std::string("Összesen 10").size()));
  EXPECT_TRUE(std::filesystem::is_directory(work_.path() / "logo-120.png"));
  EXPECT_EQ(testing_support::ListFolder(work_.path()).size(), 11u);  // nine outputs, the folder, the source
}

TEST_F(CliImageMagickTest, PrintedInnoSetupFragmentCompilesAndNamesTheWrittenFiles) {
  MakeSource("logo.png");
  const OrvikRun run = RunOrvik({"logo.png"}, work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const size_t fragment = run.out.find("  [Setup]\n");
  ASSERT_NE(fragment, std::string::npos) << run.out;
  // The note on the Inno Setup that PNG needs follows after an empty line.
  const size_t note = run.out.find("\n\nMegjegyzés: ", fragment);
  ASSERT_NE(note, std::string::npos) << run.out;

  std::map<std::string, std::string> directives;
  std::string err;
  ASSERT_TRUE(testing_support::ReadInnoSetupSection(run.out.substr(fragment, note + 1 - fragment), &directives, &err))
      << err;
  EXPECT_EQ(directives.size(), 3u);
  EXPECT_EQ(directives["SetupIconFile"], "logo.ico");
  const auto wizard = testing_support::SplitInnoFileList(directives["WizardImageFile"]);
  const auto small = testing_support::SplitInnoFileList(directives["WizardSmallImageFile"]);
  EXPECT_EQ(wizard, (std::vector<std::string>{"logo-96.png", "logo-120.png", "logo-144.png", "logo-192.png"}));
  EXPECT_EQ(small, (std::vector<std::string>{"logo-55.png", "logo-68.png", "logo-80.png", "logo-110.png"}));
  for (const auto* list : {&wizard, &small}) {
    for (const std::string& name : *list) EXPECT_TRUE(std::filesystem::exists(work_.path() / name)) << name;
  }

  // The reader refuses what the compiler refuses: list lines that end in a
  // comma are not continued.
  std::map<std::string, std::string> old_form;
  EXPECT_FALSE(testing_support::ReadInnoSetupSection("[Setup]\nWizardImageFile=\\\n  a.png,\n  b.png\n", &old_form,
                                                     &err));
}

// -bmp writes each bitmap as the PNG of a default run laid onto white (the
// wizard's window colour), as a 24-bit uncompressed BMP with the plain info
// header: the form every Inno Setup draws as it is. Its transparent corners
// come out white; the icons do not change.
TEST_F(CliImageMagickTest, BmpBitmapsAreThePngPicturesOnWhite) {
  for (const std::string source : {"logo.png", "logo.svg"}) {
    TempDir work;
    e2e::MakeSource(work, source);
    const OrvikRun png = RunOrvik({"-output", "png", source}, work.str());
    const OrvikRun bmp = RunOrvik({"-bmp", "-output", "bmp", source}, work.str());
    ASSERT_EQ(png.status, 0) << png.out;
    ASSERT_EQ(bmp.status, 0) << bmp.out;
    EXPECT_EQ(bmp.out.find("Megjegyzés"), std::string::npos) << bmp.out;
    const std::tuple<std::string, int, int> bitmaps[] = {
        {"-96", 164, 314}, {"-120", 205, 392}, {"-144", 246, 471}, {"-192", 328, 628},
        {"-55", 55, 55},   {"-68", 68, 68},    {"-80", 80, 80},    {"-110", 110, 110},
    };
    for (const auto& [suffix, width, height] : bitmaps) {
      SCOPED_TRACE(source + suffix);
      const auto as_bmp = work.path() / "bmp" / ("logo" + suffix + ".bmp");
      const auto as_png = work.path() / "png" / ("logo" + suffix + ".png");
      EXPECT_EQ(testing_support::BmpForm(as_bmp),
                std::to_string(width) + "x" + std::to_string(height) + ", 24 bit, compression 0, header 40");
      // Within the rounding of 16-bit vector pixels to the PNG's 8 bits.
      EXPECT_LE(testing_support::DifferenceFromPictureOnWhite(as_bmp, as_png), 3.0 / 255);
      EXPECT_EQ(RunImageMagick({testing_support::ToUtf8(as_bmp), "-format",
                                "%[fx:p{0,0}.r*p{0,0}.g*p{0,0}.b*p{w-1,h-1}.r*p{w-1,h-1}.g*p{w-1,h-1}.b]", "info:"}),
                "1");
    }
    EXPECT_EQ(testing_support::IcoEntryFormats(work.path() / "bmp" / "logo.ico"),
              testing_support::IcoEntryFormats(work.path() / "png" / "logo.ico"));
    EXPECT_EQ(IcoEntrySizes(work.path() / "bmp" / "favicon.ico"), (std::vector<int>{48, 32, 16}));
    std::vector<std::string> names = testing_support::ListFolder(work.path() / "bmp");
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".bmp"); }), 8);
    EXPECT_EQ(names.size(), 10u);
  }
}

TEST_F(CliImageMagickTest, TrimAndMarginShapeTheImage) {
  // The 241x241 square trimmed, then 20 px of transparency on every side.
  MakeSource("logo.png");
  const OrvikRun run = RunOrvik({"-margin", "20", "-no-ico", "-no-favicon", "-no-wizard", "logo.png"}, work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string inside = RunImageMagick({work_.str("logo-110.png"), "-format", "%[fx:p{55,55}.a]", "info:"});
  EXPECT_EQ(inside, "1");  // the square itself stays opaque
  // With no trim the white page stays: its left edge is opaque white.
  const OrvikRun untrimmed = RunOrvik({"-no-trim", "-no-ico", "-no-favicon", "-no-small", "logo.png"}, work_.str());
  ASSERT_EQ(untrimmed.status, 0) << untrimmed.out;
  EXPECT_EQ(RunImageMagick({work_.str("logo-96.png"), "-format", "%[fx:p{0,157}.a]", "info:"}), "1");
}

TEST_F(CliImageMagickTest, EveryOutputIsEightBitRgbaWhateverTheSourceDepth) {
  // SVG renders at 16 bits per channel; the PNG is 16-bit too.
  MakeSource("vector.svg");
  RunImageMagick({"-size", "600x400", "xc:white", "-fill", "#2a6fdb", "-draw", "rectangle 180,80 420,320", "-depth",
                  "16", "PNG64:" + work_.str("deep.png")});
  ASSERT_EQ(testing_support::PngDepthAndColourType(work_.path() / "deep.png").substr(0, 3), "16/");
  for (const std::string base : {"vector", "deep"}) {
    const std::string source = base + (base == "vector" ? ".svg" : ".png");
    const OrvikRun run = RunOrvik({"-output", base, source}, work_.str());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto folder = work_.path() / base;
    // Windows reads an icon entry as an 8-bit RGBA PNG or as a 32-bit BGRA
    // bitmap with its mask; which of the two ImageMagick writes for which
    // size changes between its builds and updates.
    for (const auto& [name, sizes] : {std::pair{base + ".ico", std::vector<int>{256, 128, 64, 48, 32, 16}},
                                      std::pair{std::string("favicon.ico"), std::vector<int>{48, 32, 16}}}) {
      EXPECT_EQ(IcoEntrySizes(folder / name), sizes) << source << " " << name;
      for (const std::string& form : testing_support::IcoEntryFormats(folder / name)) {
        EXPECT_TRUE(form == "png 8/6" || form == "bmp 32+mask") << source << " " << name << ": " << form;
      }
      // Every entry keeps the transparency around the picture.
      EXPECT_EQ(CornerAlphas(folder / (name + "[0]")), "0,0,0,0") << source << " " << name;
      for (size_t entry = 0; entry < sizes.size(); ++entry) {
        // ImageMagick 6 answers "false", 7 "False".
        std::string opaque = RunImageMagick({(folder / name).string() + "[" + std::to_string(entry) + "]", "-format",
                                             "%[opaque]", "info:"});
        for (char& c : opaque) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(opaque, "false") << source << " " << name << " entry " << entry;
      }
    }
    for (const std::string suffix : {"-96", "-120", "-144", "-192", "-55", "-68", "-80", "-110"}) {
      EXPECT_EQ(testing_support::PngDepthAndColourType(folder / (base + suffix + ".png")), "8/6") << source << suffix;
    }
  }
}

TEST_F(CliImageMagickTest, IcoSourceRendersFromItsLargestImage) {
  // A red 16x16 picture and a blue 64x64 one in one icon, stored in both
  // orders: the outputs are blue.
  RunImageMagick({"-size", "16x16", "xc:red", work_.str("red.png")});
  RunImageMagick({"-size", "64x64", "xc:blue", work_.str("blue.png")});
  for (const auto& [name, first, second] :
       {std::tuple{"small-first.ico", "red.png", "blue.png"}, std::tuple{"large-first.ico", "blue.png", "red.png"}}) {
    RunImageMagick({work_.str(first), work_.str(second), work_.str(name)});
    const OrvikRun run =
        RunOrvik({"-no-trim", "-no-ico", "-no-favicon", "-no-wizard", "-output", "colours", name}, work_.str());
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string base = std::string(name).substr(0, std::string(name).size() - 4);
    EXPECT_EQ(RunImageMagick({work_.str("colours/" + base + "-110.png"), "-format", "%[fx:p{55,55}.r],%[fx:p{55,55}.b]",
                              "info:"}),
              "0,1")
        << name;
  }

  RunImageMagick({"-size", "64x64", "xc:white", "-fill", "red", "-draw", "rectangle 16,16 47,47", "-define",
                  "icon:auto-resize=16,48,64", work_.str("app.ico")});
  ASSERT_EQ(IcoEntrySizes(work_.path() / "app.ico"), (std::vector<int>{16, 48, 64}));
  const OrvikRun run = RunOrvik({"-no-trim", "-output", "out", "app.ico"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(IcoEntrySizes(work_.path() / "out" / "app.ico"), (std::vector<int>{256, 128, 64, 48, 32, 16}));
  EXPECT_EQ(PngSize(work_.path() / "out" / "app-110.png"), (std::pair<int, int>{110, 110}));
  EXPECT_FALSE(std::filesystem::exists(work_.path() / "out" / "app-ico-temp.png"));
  EXPECT_EQ(testing_support::ListFolder(work_.path() / "out").size(), 10u);
}

// ImageMagick's words reach the report, naming the source as the user gave
// it; a folder is no source and is refused before anything reads it.
TEST_F(CliImageMagickTest, ImageMagicksOwnErrorReachesTheReport) {
  // A JPEG by its first bytes, and nothing of one after them: ImageMagick
  // cannot read its header, and the run stops there, before any pixel step.
  testing_support::WriteFile(work_.path() / "notes.jpg", "\xff\xd8\xffthis is not a picture\n");
  const OrvikRun run = RunOrvik({"notes.jpg"}, work_.str());
  EXPECT_EQ(run.status, 1);
  const size_t at = run.out.find("Hiba a forrásfájl előkészítése során: exit status 1: ");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("notes.jpg", at), std::string::npos) << "the tool's message names the file: " << run.out;
  EXPECT_EQ(run.out.find("Margó módosítás"), std::string::npos) << run.out;

  std::filesystem::create_directory(work_.path() / "folder.png");
  const OrvikRun folder = RunOrvik({"folder.png"}, work_.str());
  EXPECT_EQ(folder.status, 1);
  EXPECT_TRUE(folder.out.ends_with("Hiba: A(z) 'folder.png' nem fájl, hanem mappa, cső vagy eszköz!\n")) << folder.out;
  EXPECT_EQ(testing_support::ListFolder(work_.path()), (std::vector<std::string>{"folder.png", "notes.jpg"}));
}

// A source the run cannot read is named before any tool runs.
TEST_F(CliImageMagickTest, UnreadableSourceIsNamedBeforeAnyStep) {
  MakeSource("logo.png");
  const auto source = work_.path() / "logo.png";
  std::filesystem::permissions(source, std::filesystem::perms::none);
  std::vector<std::string> launcher;
  std::string program;
  if (!testing_support::ReadFile(source).empty()) {
    // Root reads every file whatever its permissions: run the program as an
    // ordinary user instead, from a copy that user can reach.
    if (!platform::LookPath("setpriv")) GTEST_SKIP() << "files stay readable for this user and setpriv is missing";
    launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    program = work_.str("orvik-copy");
    std::filesystem::copy_file(testing_support::FromUtf8(OrvikPath()), testing_support::FromUtf8(program));
    std::filesystem::permissions(work_.path(), std::filesystem::perms::all);
  }
  const OrvikRun run = RunOrvik({"logo.png"}, work_.str(), launcher, program);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(run.out
                  .ends_with("Hiba a forrásfájl előkészítése során: a(z) 'logo.png' fájl nem olvasható: open "
                             "logo.png: Permission denied\n"))
      << run.out;
}

TEST_F(CliImageMagickTest, NamesImageMagickWouldReadOtherwiseMeanTheirFiles) {
  // A leading "@" (a list of files), "%" escapes in written names, and a
  // format prefix before a colon (not a file-name character on Windows).
  std::vector<std::string> names = {"@logo.png", "100%.png", "a%d.png"};
#ifndef _WIN32
  names.push_back("png:logo.png");
#endif
  TempDir sources;
  e2e::MakeSource(sources, "logo.png");
  for (const std::string& name : names) {
    std::filesystem::copy_file(sources.path() / "logo.png", work_.path() / testing_support::FromUtf8(name));
    const OrvikRun run = RunOrvik({"-no-wizard", "-no-small", name}, work_.str());
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string base = name.substr(0, name.size() - 4);
    EXPECT_EQ(IcoEntrySizes(work_.path() / testing_support::FromUtf8(base + ".ico")),
              (std::vector<int>{256, 128, 64, 48, 32, 16}))
        << name;
    EXPECT_FALSE(std::filesystem::exists(work_.path() / testing_support::FromUtf8(base + "-processed.png"))) << name;
  }
#ifndef _WIN32
  // An output folder that looks like a format: ICO files in it, no PNG data
  // in them, and no intermediate file left.
  MakeSource("logo.png");
  const OrvikRun run = RunOrvik({"-output", "png:out", "logo.png"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  const auto out = work_.path() / "png:out";
  EXPECT_EQ(IcoEntrySizes(out / "logo.ico"), (std::vector<int>{256, 128, 64, 48, 32, 16}));
  EXPECT_EQ(IcoEntrySizes(out / "favicon.ico"), (std::vector<int>{48, 32, 16}));
  EXPECT_EQ(testing_support::ListFolder(out).size(), 10u);
#endif
}

TEST_F(CliImageMagickTest, BlanksAccentsAndLeadingDashInNames) {
  for (const std::string name : {"my ünnepi logó.png", "-logo.png"}) {
    MakeSource(name);
    const OrvikRun run = RunOrvik({"-no-ico", "-no-favicon", "-no-wizard", "--", name}, work_.str());
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string base = name.substr(0, name.size() - 4);
    EXPECT_EQ(PngSize(work_.path() / testing_support::FromUtf8(base + "-55.png")), (std::pair<int, int>{55, 55}));
    EXPECT_FALSE(std::filesystem::exists(work_.path() / testing_support::FromUtf8(base + "-processed.png")));
  }
}

// A favicon-style SVG of 32 units: rendered at the density its largest
// output needs, the 256 px icon entry and the 192 DPI wizard image have hard
// edges where the render of 32 px blown up has a band of soft ones, and the
// picture sits where it sat, as large as it was, within two pixels at 256 px.
TEST_F(CliImageMagickTest, SmallVectorSourceGivesSharpOutputsInTodaysProportions) {
  testing_support::WriteFile(work_.path() / "logo.svg", kSmallSvg);
  std::filesystem::create_directory(work_.path() / "sharp");
  const OrvikRun run = RunOrvik({"-v", "-output", "sharp", "logo.svg"}, work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  // No warning, and the hint that the default margin is half the picture.
  const std::string first_section = "ICO fájl generálása (Inno Setup alkalmazás ikon)...\n";
  const std::string sample = SampleReport("logo.svg", "sharp");
  EXPECT_EQ(WithoutEchoLines(run.out),
            sample.substr(0, sample.find(first_section)) +
                "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 50%-a; a -margin 5% opció "
                "bármekkora forrásból ugyanazt a kompozíciót adja.\n\n" +
                sample.substr(sample.find(first_section)));
  const std::vector<std::string> commands = EchoedCommands(run.out);
  ASSERT_EQ(commands.size(), kCommandsOfAVectorRun) << run.out;
#ifdef _WIN32
  // The Windows ImageMagick draws SVG with librsvg: it renders the source.
  EXPECT_EQ(commands[0].substr(commands[0].find(' ')), " -list format");
  EXPECT_EQ(commands[1].substr(commands[1].find(' ')), " -ping svg:work-source.svg -format %w,%h,%n\\n info:");
  EXPECT_NE(commands[3].find(" -density "), std::string::npos) << commands[3];
  EXPECT_NE(commands[4].find(" -density "), std::string::npos) << commands[4];
#else
  // rsvg-convert draws it for the probe as large as the outputs need were
  // the picture the whole document (5% to spare: 193 px for 32 units), then,
  // the picture being smaller than its page, at the density the outputs
  // need; the trim reads that drawing. Each starts in the run's own folder:
  // its files by their bare names, the source by its full path.
  const std::string drawing = "work-svg-temp.png";
  EXPECT_EQ(commands[1],
            "rsvg-convert -w 193 -h 193 --keep-aspect-ratio --output " + drawing + " " + Join(work_.str(), "logo.svg"));
  EXPECT_TRUE(commands[3].starts_with("rsvg-convert -w ")) << commands[3];
  EXPECT_NE(commands[4].find(" png:" + drawing + " -trim "), std::string::npos) << commands[4];
#endif

  // The same picture the way it was made before: the drawing at its own
  // size (by the renderer that drew it above), trimmed, 13 px of margin,
  // then enlarged.
  std::filesystem::create_directory(work_.path() / "before");
  const std::string processed = work_.str("before/processed.png");
#ifdef _WIN32
  const std::string drawn = work_.str("logo.svg");
#else
  const std::string drawn = work_.str("before/drawn.png");
  testing_support::RunTool("rsvg-convert", {"--output", drawn, work_.str("logo.svg")});
#endif
  RunImageMagick({"-background", "transparent", drawn, "-trim", "+repage", "-bordercolor", "transparent", "-border",
                  "13", processed});
  for (const auto& [geometry, name] : {std::pair{"256x256", "256.png"}, std::pair{"328x628", "192.png"}}) {
    RunImageMagick({"-background", "transparent", processed, "-resize", geometry, "-gravity", "center", "-extent",
                    geometry, work_.str("before/" + std::string(name))});
  }

  const std::string icon = work_.str("sharp/logo.ico") + "[0]";
  ASSERT_EQ(IcoEntrySizes(work_.path() / "sharp" / "logo.ico").front(), 256);
  const double band_256 = testing_support::EdgeBand(icon);
  const double band_256_before = testing_support::EdgeBand(work_.str("before/256.png"));
  const double band_192 = testing_support::EdgeBand(work_.str("sharp/logo-192.png"));
  const double band_192_before = testing_support::EdgeBand(work_.str("before/192.png"));
  std::printf(
      "edge band (partial / opaque pixels): 256 px icon %.3f (before %.3f), "
      "192 DPI wizard %.3f (before %.3f)\n",
      band_256, band_256_before, band_192, band_192_before);
  EXPECT_LT(band_256, band_256_before / 2);
  EXPECT_LT(band_192, band_192_before / 2);

  const testing_support::Box box = testing_support::HalfOpaqueBox(icon);
  const testing_support::Box before = testing_support::HalfOpaqueBox(work_.str("before/256.png"));
  std::printf("picture at 256 px: %dx%d+%d+%d (before %dx%d+%d+%d)\n", box.width, box.height, box.x, box.y,
              before.width, before.height, before.x, before.y);
  EXPECT_NEAR(box.width, before.width, 2);
  EXPECT_NEAR(box.height, before.height, 2);
  EXPECT_NEAR(box.x, before.x, 2);
  EXPECT_NEAR(box.y, before.y, 2);
  EXPECT_EQ(PngSize(work_.path() / "sharp" / "logo-192.png"), (std::pair<int, int>{328, 628}));
  EXPECT_EQ(testing_support::ListFolder(work_.path() / "sharp").size(), 10u);  // the outputs only
}

// A raster source within the bound runs the commands it always ran; its
// size is read from its header, without a run of its own.
TEST_F(CliImageMagickTest, RasterSourceKeepsItsCommands) {
  MakeSource("logo.png");
  const OrvikRun run = RunOrvik({"-v", "logo.png"}, work_.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> commands = EchoedCommands(run.out);
  // With the page check; the eight wizard pictures in four runs.
  ASSERT_EQ(commands.size(), 8u) << run.out;
  const std::string program = commands[0].substr(0, commands[0].find(' '));
  const std::string processed = "work-processed.png";
  // The source is read under the name the run's own folder gives it, where
  // every command starts.
  EXPECT_EQ(commands[0], program +
                             " -background transparent png:work-source.png -trim +repage -bordercolor "
                             "transparent -border 13 " +
                             processed);
  const std::string icon = "logo.ico";
  EXPECT_EQ(commands[1].substr(commands[1].size() - 6), " info:");  // the page check
  EXPECT_EQ(commands[2], program + " -background transparent png:" + processed +
                             " -resize 256x256 -gravity center -extent 256x256 -depth 8 -define png:color-type=6 "
                             "-strip -define png:exclude-chunks=date,time ( +clone -resize 256x256 -write PNG32:" +
                             icon + "-256.png +delete ) ( +clone -resize 128x128 -write PNG32:" + icon +
                             "-128.png +delete ) ( +clone -resize 64x64 -write PNG32:" + icon +
                             "-64.png +delete ) ( +clone -resize 48x48 -write RGBA:" + icon +
                             "-48.rgba +delete ) ( +clone -resize 32x32 -write RGBA:" + icon +
                             "-32.rgba +delete ) -resize 16x16 RGBA:" + icon + "-16.rgba");
  for (const std::string& command : commands) EXPECT_EQ(command.find("-density"), std::string::npos) << command;
}

// A source too small for the large outputs: the run says so once, before the
// outputs, and goes on to make them all.
TEST_F(CliImageMagickTest, SmallRasterSourceBringsTheWarning) {
  RunImageMagick({"-size", "32x32", "xc:none", "-fill", "#2a6fdb", "-draw", "circle 16,16 16,2",
                  work_.str("logo.png")});
  const OrvikRun run = RunOrvik({"logo.png"}, work_.str());
  EXPECT_EQ(run.status, 0) << run.out;
  const std::string warning =
      "Figyelem: a forráskép (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak lesznek.\n\n"
      "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 45%-a; a -margin 5% opció bármekkora "
      "forrásból ugyanazt a kompozíciót adja.\n\n";
  const std::string first_section = "ICO fájl generálása (Inno Setup alkalmazás ikon)...\n";
  const std::string sample = SampleReport("logo.png", work_.str());
  const size_t at = sample.find(first_section);
  EXPECT_EQ(run.out, sample.substr(0, at) + warning + sample.substr(at));
  ExpectCompleteOutputs(work_, "logo", "logo.png");
}

}  // namespace
}  // namespace e2e
