/*
 * Checks the argument vectors that the image operations hand to ImageMagick, and the faults they
 * return, by running a fake magick in its place. The fixture sends the fake's log to a scratch
 * folder; a case calls operations on the fixture's context, and Runs() then reads back one
 * argument vector per run, in run order. Scoped environment variables steer what the fake prints
 * and when it fails, so they must be set before the operation under test. The cases about a
 * missing program, the resolver and the empty size list build contexts of their own.
 */
#include "converter/operations.h"

#include <gtest/gtest.h>

#include "converter/catalogue.h"
#include "fake_image_tool.h"
#include "messages/faults.h"
#include "messages/stops.h"
#include "test_support.h"

namespace converter {
namespace {

// What the user reads of `fault`.
std::string Said(const Fault& fault) { return messages::FaultText(fault); }

using testing_support::ReadFakeMagickLog;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using Vector = std::vector<std::string>;

// Runs the operations against the fake magick, named by a resolver, inside
// a scratch folder: the relative names of the cases are written there.
class OperationsTest : public ::testing::Test {
 protected:
  OperationsTest()
      : in_dir_(dir_.path()),
        log_env_("FAKE_MAGICK_LOG", dir_.str("runs.log")),
        context_(WindowedContext(ChildProcesses(), [] { return std::string(ORVIK_FAKE_MAGICK); })) {}

  // Reads the log afresh at each call, so the answer covers the runs of this case so far: index 0
  // is the first, back() the latest. GoogleTest builds a new fixture for each case, so no runs
  // carry over.
  std::vector<Vector> Runs() const { return ReadFakeMagickLog(dir_.path() / "runs.log"); }

  // Declared first because in_dir_ and log_env_ are built from its path. Members are destroyed in
  // reverse order, so both are gone before the folder is; Windows, for one, refuses to remove a
  // folder that is a process's current one.
  TempDir dir_;
  testing_support::ScopedCurrentFolder in_dir_;
  ScopedEnv log_env_;
  InvocationContext context_;
};

// The parts of an argument vector, one after another.
Vector Concat(std::initializer_list<Vector> parts) {
  Vector args;
  for (const Vector& part : parts) args.insert(args.end(), part.begin(), part.end());
  return args;
}

// One icon entry's picture written from the square of the largest.
Vector Entry(const std::string& coder, const std::string& path, const std::string& size) {
  // The parentheses work on a clone, which is resized, written and deleted, so the large square is
  // the current image again when the next entry begins. The smallest size needs no clone: nothing
  // follows it, so its expected vector resizes the square itself and ends with the output name.
  return {"(", "+clone", "-resize", size, "-write", coder + path, "+delete", ")"};
}

// Each call pairs with the vector at the same place in `want`, so a new call needs its vector in
// the same position. Several calls reuse one output path, which does not matter here: the log is
// compared, not the files.
TEST_F(OperationsTest, ExactArgumentVectors) {
  ASSERT_TRUE(extractLargestFromICO(context_, "in.ico", dir_.str("x.png")).ok());
  // The space shows that a path travels as one argument, with no quotes added.
  ASSERT_TRUE(makeTransparent(context_, "in put.png", dir_.str("t.png")).ok());
  ASSERT_TRUE(trimAndAddMargin(context_, "t.png", dir_.str("p.png"), 13).ok());
  ASSERT_TRUE(trimAndAddMargin(context_, "t.png", dir_.str("p.png"), 0).ok());
  // The margin is passed on as it is, neither clamped nor refused: -5 arrives as "-border", "-5".
  ASSERT_TRUE(trimAndAddMargin(context_, "t.png", dir_.str("p.png"), -5).ok());
  // One run makes all six pictures. The expected vector squares the source at the largest size,
  // 256, then writes 256, 128 and 64 as PNG32 files and 48, 32 and 16 as raw RGBA files, named
  // after the icon: a.ico-256.png, a.ico-48.rgba.
  ASSERT_TRUE(createICO(context_, "p.png", dir_.str("a.ico"), appIconSizes).ok());
  ASSERT_TRUE(createICO(context_, "p.png", dir_.str("favicon.ico"), faviconSizes).ok());
  // Unequal sides tell width from height: 164 and 314 must arrive as "164x314" in both -resize,
  // which fits the picture inside the canvas, and -extent, which fills the canvas out around it.
  ASSERT_TRUE(createPNG(context_, "p.png", dir_.str("logo-96.png"), 164, 314).ok());
  ASSERT_TRUE(createPNG(context_, "p.png", dir_.str("logo-55.png"), 55, 55).ok());
  // A vector source rendered at a density by whichever step reads it first.
  ASSERT_TRUE(makeTransparent(context_, "logo.svg", dir_.str("t.png"), 579, /*input_is_vector=*/true).ok());
  // Drawn at ImageMagick's own density, a vector is drawn on transparent all the same.
  ASSERT_TRUE(makeTransparent(context_, "logo.svg", dir_.str("t.png"), 0, /*input_is_vector=*/true).ok());
  // The last two numbers are the margin and the density: 78 ends up after -border, 579 after
  // -density.
  ASSERT_TRUE(trimAndAddMargin(context_, "logo.svg", dir_.str("p.png"), 78, 579).ok());
  // A fractional density keeps its decimals: 1.857 arrives as "1.857".
  ASSERT_TRUE(createICO(context_, "logo.svg", dir_.str("b.ico"), faviconSizes, 1.857).ok());
  ASSERT_TRUE(createPNG(context_, "logo.svg", dir_.str("logo-55.png"), 55, 55, 996).ok());
  // A large source's working image, shrunk to the bound when trimmed or on its own.
  ASSERT_TRUE(trimAndAddMargin(context_, "big.png", dir_.str("p.png"), 13, 0, 1256).ok());
  // The same bound as in the call before, without trim or border. The ">" in "1256x1256>" shrinks
  // a larger picture and leaves a smaller one at its size.
  ASSERT_TRUE(shrinkToSide(context_, "big.png", dir_.str("p.png"), 1256).ok());
  // The bitmap ends up without transparency: the canvas is laid out on transparent first, and only
  // then is the background set to white and the alpha removed over it.
  ASSERT_TRUE(createBMP(context_, "p.png", dir_.str("logo-96.bmp"), 164, 314).ok());
  ASSERT_TRUE(createBMP(context_, "logo.svg", dir_.str("logo-55.bmp"), 55, 55, 996).ok());

  // Order inside a vector matters as much as content: ImageMagick applies settings such as
  // -background and -density to what comes after them, so they must stand before the source to
  // affect how it is read.
  const std::vector<Vector> want = {
      {"ico:in.ico[0]", dir_.str("x.png")},
      {"png:in put.png", "-fuzz", "20%", "-compose", "copy", "-bordercolor", "white", "-border", "1", "-fill", "none",
       "-draw", "color 0,0 floodfill", "-shave", "1x1", dir_.str("t.png")},
      {"-background", "transparent", "png:t.png", "-trim", "+repage", "-bordercolor", "transparent", "-border", "13",
       dir_.str("p.png")},
      {"-background", "transparent", "png:t.png", "-trim", "+repage", "-bordercolor", "transparent", "-border", "0",
       dir_.str("p.png")},
      {"-background", "transparent", "png:t.png", "-trim", "+repage", "-bordercolor", "transparent", "-border", "-5",
       dir_.str("p.png")},
      Concat({{"-background", "transparent", "png:p.png", "-resize", "256x256", "-gravity", "center", "-extent",
               "256x256", "-depth", "8", "-define", "png:color-type=6", "-strip", "-define",
               "png:exclude-chunks=date,time"},
              Entry("PNG32:", dir_.str("a.ico-256.png"), "256x256"),
              Entry("PNG32:", dir_.str("a.ico-128.png"), "128x128"),
              Entry("PNG32:", dir_.str("a.ico-64.png"), "64x64"),
              Entry("RGBA:", dir_.str("a.ico-48.rgba"), "48x48"),
              Entry("RGBA:", dir_.str("a.ico-32.rgba"), "32x32"),
              {"-resize", "16x16", "RGBA:" + dir_.str("a.ico-16.rgba")}}),
      Concat({{"-background", "transparent", "png:p.png", "-resize", "48x48", "-gravity", "center", "-extent", "48x48",
               "-depth", "8", "-define", "png:color-type=6", "-strip", "-define", "png:exclude-chunks=date,time"},
              Entry("RGBA:", dir_.str("favicon.ico-48.rgba"), "48x48"),
              Entry("RGBA:", dir_.str("favicon.ico-32.rgba"), "32x32"),
              {"-resize", "16x16", "RGBA:" + dir_.str("favicon.ico-16.rgba")}}),
      {"-background", "transparent", "png:p.png", "-resize", "164x314", "-gravity", "center", "-extent", "164x314",
       "-depth", "8", "-define", "png:color-type=6", "-strip", "-define", "png:exclude-chunks=date,time",
       dir_.str("logo-96.png")},
      {"-background", "transparent", "png:p.png", "-resize", "55x55", "-gravity", "center", "-extent", "55x55",
       "-depth", "8", "-define", "png:color-type=6", "-strip", "-define", "png:exclude-chunks=date,time",
       dir_.str("logo-55.png")},
      {"-background",
       "transparent",
       "-density",
       "579",
       "svg:logo.svg",
       "-fuzz",
       "20%",
       "-compose",
       "copy",
       "-bordercolor",
       "white",
       "-border",
       "1",
       "-fill",
       "none",
       "-draw",
       "color 0,0 floodfill",
       "-shave",
       "1x1",
       dir_.str("t.png")},
      {"-background", "transparent", "svg:logo.svg", "-fuzz", "20%", "-compose", "copy", "-bordercolor", "white",
       "-border", "1", "-fill", "none", "-draw", "color 0,0 floodfill", "-shave", "1x1", dir_.str("t.png")},
      {"-background", "transparent", "-density", "579", "svg:logo.svg", "-trim", "+repage", "-bordercolor",
       "transparent", "-border", "78", dir_.str("p.png")},
      Concat({{"-background", "transparent", "-density", "1.857", "svg:logo.svg", "-resize", "48x48", "-gravity",
               "center", "-extent", "48x48", "-depth", "8", "-define", "png:color-type=6", "-strip", "-define",
               "png:exclude-chunks=date,time"},
              Entry("RGBA:", dir_.str("b.ico-48.rgba"), "48x48"),
              Entry("RGBA:", dir_.str("b.ico-32.rgba"), "32x32"),
              {"-resize", "16x16", "RGBA:" + dir_.str("b.ico-16.rgba")}}),
      {"-background", "transparent", "-density", "996", "svg:logo.svg", "-resize", "55x55", "-gravity", "center",
       "-extent", "55x55", "-depth", "8", "-define", "png:color-type=6", "-strip", "-define",
       "png:exclude-chunks=date,time", dir_.str("logo-55.png")},
      {"-background", "transparent", "png:big.png", "-trim", "+repage", "-bordercolor", "transparent", "-compose",
       "copy", "-border", "13", "-resize", "1256x1256>", "-depth", "8", "-define", "png:compression-level=1",
       dir_.str("p.png")},
      {"-background", "transparent", "png:big.png", "-resize", "1256x1256>", "-depth", "8", "-define",
       "png:compression-level=1", dir_.str("p.png")},
      {"-background", "transparent", "png:p.png",   "-resize", "164x314",         "-gravity", "center",
       "-extent",     "164x314",     "-background", "white",   "-alpha",          "remove",   "-alpha",
       "off",         "-type",       "TrueColor",   "-define", "bmp:format=bmp3", "-strip",   dir_.str("logo-96.bmp")},
      {"-background",
       "transparent",
       "-density",
       "996",
       "svg:logo.svg",
       "-resize",
       "55x55",
       "-gravity",
       "center",
       "-extent",
       "55x55",
       "-background",
       "white",
       "-alpha",
       "remove",
       "-alpha",
       "off",
       "-type",
       "TrueColor",
       "-define",
       "bmp:format=bmp3",
       "-strip",
       dir_.str("logo-55.bmp")},
  };
  // Compares the whole log at once, so a run too many, one missing or two swapped fails just as a
  // wrong argument does.
  EXPECT_EQ(Runs(), want);
}

// The probe writes no file: its answer is what the tool printed on standard
// output, and a failure carries the tool's messages as any step's does.
TEST_F(OperationsTest, ProbesAnswerWithoutWritingAFile) {
  // The two answers differ so that the case can tell which one came back: the probe without a
  // density gets the first, the one at density 563 the second.
  ScopedEnv plain("FAKE_MAGICK_PROBE_ANSWER", "32,32,30x29+2+2\n");
  ScopedEnv dense("FAKE_MAGICK_DENSE_PROBE_ANSWER", "187,187,171x171+9+9\n");
  std::string answer;
  ASSERT_TRUE(ProbeImage(context_, "logo.svg", &answer).ok());
  EXPECT_EQ(answer, "32,32,30x29+2+2\n");
  ASSERT_TRUE(ProbeImage(context_, "-logo.svg", &answer, 563).ok());
  EXPECT_EQ(answer, "187,187,171x171+9+9\n");
  ScopedEnv size("FAKE_MAGICK_SIZE_ANSWER", "4096,4096\n");
  ASSERT_TRUE(QueryImageSize(context_, "-big.png", &answer).ok());
  EXPECT_EQ(answer, "4096,4096\n");
  // The probe asks for width, height and the box that trimming would keep (%@): "32,32,30x29+2+2"
  // is a 30 by 29 picture at offset 2,2 on a 32 by 32 canvas. The size query uses -ping, which
  // avoids reading the pixels, and asks for the image count (%n) in place of the box.
  EXPECT_EQ(Runs(),
            (std::vector<Vector>{
                {"-background", "transparent", "svg:logo.svg", "-format", "%w,%h,%@", "info:"},
                {"-background", "transparent", "-density", "563", "svg:./-logo.svg", "-format", "%w,%h,%@", "info:"},
                {"-ping", "png:./-big.png", "-format", "%w,%h,%n\\n", "info:"},
            }));
  EXPECT_EQ(testing_support::ListFolder(dir_.path()), (std::vector<std::string>{"runs.log"}));

  // A probe's last argument is "info:", so this makes the next one fail.
  ScopedEnv fail_on("FAKE_MAGICK_FAIL_ON", "info:");
  const Fault failed = ProbeImage(context_, "logo.svg", &answer);
  EXPECT_EQ(Said(failed), "exit status 1: fake magick: failed\n");
  // `answer` still held the size query's text before this call; a failed probe must leave it
  // empty, not stale.
  EXPECT_EQ(answer, "");
}

// ImageMagick would take a name with a leading dash for an option. Input and output both gain
// "./", which names the same file; only the input also gains a coder.
TEST_F(OperationsTest, PathsThatLookLikeOptionsStillNameFiles) {
  // Only the recorded vectors matter here, not whether the fake could write.
  (void)createPNG(context_, "-logo.png", "-out/logo-55.png", 55, 55);
  (void)extractLargestFromICO(context_, "-app.ico", dir_.str("x.png"));
  const std::vector<Vector> runs = Runs();
  // The source is at index 2, after "-background" and "transparent". The extraction has no such
  // pair, so its source is at index 0.
  EXPECT_EQ(runs[0][2], "png:./-logo.png");
  EXPECT_EQ(runs[0].back(), "./-out/logo-55.png");
  EXPECT_EQ(runs[1][0], "ico:./-app.ico[0]");
}

TEST_F(OperationsTest, PathsImageMagickWouldReadOtherwiseNameTheirFiles) {
#ifdef _WIN32
  const std::string kOneLetterPrefix = "R:a.png";  // a drive
#else
  const std::string kOneLetterPrefix = "./R:a.png";  // a one-letter channel format
#endif
  struct Case {
    std::string input, output;
    std::string want_input, want_output;
  };
  // The percent sign is doubled only in output names: "a%d%%.png" holds three and becomes
  // "a%%d%%%%.png" with six, while the input "100%.png" keeps its one. An output may gain "./" but
  // no coder.
  const std::vector<Case> cases = {
      {"@list.png", "@out.png", "png:./@list.png", "./@out.png"},              // a list of files to read
      {"png:in.png", "png:out/a.ico", "png:./png:in.png", "./png:out/a.ico"},  // a format prefix
      {"sub/png:in.png", "R:a.png", "png:./sub/png:in.png", kOneLetterPrefix},
      {"100%.png", "100%-55.png", "png:100%.png", "100%%-55.png"},  // "%" escapes in written names
      {"in.png", "a%d%%.png", "png:in.png", "a%%d%%%%.png"},
      {"plain.png", "out/plain-55.png", "png:plain.png", "out/plain-55.png"},  // the rest as given
      // An input of no format read here gets no coder.
      {"notes.txt", "out/n-55.png", "notes.txt", "out/n-55.png"},
  };
  // Results are dropped because some outputs lie in folders this case does not create, such as
  // out/; the vectors are logged either way.
  for (const Case& c : cases) (void)createPNG(context_, c.input, c.output, 55, 55);
  const std::vector<Vector> runs = Runs();
  // Must hold before the loop, which indexes `runs` by position in `cases`.
  ASSERT_EQ(runs.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(runs[i][2], cases[i].want_input) << cases[i].input;
    EXPECT_EQ(runs[i].back(), cases[i].want_output) << cases[i].output;
  }
  // An absolute path needs no "./": with the coder in front, the "png:" inside the file name stays
  // part of the path.
  const std::string absolute = dir_.str("png:x.png");
  (void)createPNG(context_, absolute, absolute, 55, 55);
  EXPECT_EQ(Runs().back()[2], "png:" + absolute);  // ImageMagick takes the first prefix alone
}

TEST_F(OperationsTest, FailureCarriesStatusTextAndCapturedOutputVerbatim) {
  // The run below names p.png as its source, which is what makes the fake fail.
  ScopedEnv fail_on("FAKE_MAGICK_FAIL_ON", "p.png");
  ScopedEnv status("FAKE_MAGICK_FAIL_STATUS", "3");
  ScopedEnv output("FAKE_MAGICK_FAIL_OUTPUT", "magick: unable to open image\nsecond line\n");
  const Fault result = createPNG(context_, "p.png", dir_.str("o.png"), 55, 55);
  EXPECT_FALSE(result.ok());
  // Ends the case here if the fault is of another type, before the pointer from ToolRunOf is
  // dereferenced.
  ASSERT_TRUE(std::holds_alternative<fault::ToolFailed>(result));
  const fault::ToolRun& run = *ToolRunOf(result);
  EXPECT_EQ(run.cause.kind(), platform::ErrorKind::kExitStatus) << "the run's kind stays with the fault";
  EXPECT_EQ(run.cause.exit_status(), 3);
  EXPECT_EQ(run.output, "magick: unable to open image\nsecond line\n");
  EXPECT_EQ(Said(result), "exit status 3: magick: unable to open image\nsecond line\n");
  // The step's sentence goes in front of the very text that FaultText gives, so both messages
  // share one form.
  EXPECT_EQ(messages::StepError(pipeline::Step::kTrim, result),
            "hiba a margó módosítás során: exit status 3: magick: unable to open image\nsecond line\n");
}

// A program that cannot be found gives a fault type of its own, ToolNotFound, yet it still carries
// a ToolRun with the cause and the program's name, as a failed run does.
TEST_F(OperationsTest, MissingProgramIsAFailureInTheSameForm) {
  const InvocationContext missing =
      WindowedContext(ChildProcesses(), [] { return std::string("orvik-no-such-magick"); });
  const Fault result = createPNG(missing, "p.png", dir_.str("o.png"), 55, 55);
  ASSERT_TRUE(std::holds_alternative<fault::ToolNotFound>(result));
  EXPECT_EQ(ToolRunOf(result)->cause.kind(), platform::ErrorKind::kNotFound);
  EXPECT_EQ(ToolRunOf(result)->program, "orvik-no-such-magick");
  // The text is the cause, then ": ", then the captured output. Nothing ran, so the output part is
  // empty and the separator ends the text.
  EXPECT_EQ(Said(result).substr(Said(result).size() - 2), ": ");
  EXPECT_EQ(Said(result), "a(z) \"orvik-no-such-magick\" program nem található a keresési útvonalon: ");
}

TEST_F(OperationsTest, ResolverIsAskedAnewForEveryRun) {
  int calls = 0;
  const InvocationContext counting = WindowedContext(ChildProcesses(), [&calls] {
    ++calls;
    return std::string(ORVIK_FAKE_MAGICK);
  });
  ASSERT_TRUE(createPNG(counting, "p.png", dir_.str("a.png"), 55, 55).ok());
  ASSERT_TRUE(createPNG(counting, "p.png", dir_.str("b.png"), 55, 55).ok());
  // One call for each run; a context that kept the first answer would give 1.
  EXPECT_EQ(calls, 2);
}

// Needs no fixture, since no process should start. The program named here does not exist, so an
// attempt to start it would give a not-found fault; getting the message about sizes instead shows
// that the list is checked first.
TEST(OperationsPreconditionTest, CreateIcoRefusesAnEmptySizeList) {
  const Fault result =
      createICO(ConsoleContext(ChildProcesses(), "orvik-no-such-magick"), "p.png", "a.ico", std::span<const int64_t>());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(Said(result), "az ICO fájlhoz legalább egy méret kell");
}

}  // namespace
}  // namespace converter
