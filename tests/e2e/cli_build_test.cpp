// The console program in a build, against the fake magick: the -json
// document, -quiet and -strict, the include file of -iss, -inno FOLDER and
// -inno auto, the settings of -script, options after the source, and the
// values the command line refuses or takes alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "orvik_runner.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;
using Vector = std::vector<std::string>;

// Each test gets its own instance, so it starts with a work folder holding logo.png alone and an
// empty log folder. The log lives apart from the work folder, so the runs add no log file among
// the outputs.
class CliBuildTest : public ::testing::Test {
 protected:
  // PATH is replaced, not extended: the program finds the fake magick there but no rsvg-convert or
  // ISCC.exe of the machine, on which the auto search below depends.
  CliBuildTest()
      : path_env_("PATH", testing_support::ToUtf8(std::filesystem::path(ORVIK_FAKE_MAGICK).parent_path())),
        log_env_("FAKE_MAGICK_LOG", logs_.str("runs.log")) {
    WriteFile(work_.path() / "logo.png", "source");
  }

  // The program starts in the work folder, so relative names in the arguments resolve there; In()
  // gives the full path that reports print for the same file.
  OrvikRun Run(const Vector& args) { return RunOrvik(args, work_.str()); }
  std::string In(const std::string& name) const { return work_.str(name); }

  TempDir work_;
  // Must stay declared before log_env_, whose initializer calls logs_.str(): members are built in
  // declaration order, whatever the constructor's list says.
  TempDir logs_;
  ScopedEnv path_env_;
  ScopedEnv log_env_;
};

TEST_F(CliBuildTest, JsonIsOneDocumentListingEveryOutput) {
  // Makes the fake fail on the run that writes this one picture. Without -strict a failed output
  // leaves the exit status at 0, so the failure has to show in the document itself.
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "logo-small-150.png");
  const OrvikRun run = Run({"-json", "-inno", "6.6", "logo.png"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // parse throws on text before or after the document, so a stray report line on standard output
  // fails the test here.
  const nlohmann::json document = nlohmann::json::parse(run.out);  // all of standard output
  EXPECT_EQ(document["source"], "logo.png");
  EXPECT_EQ(document["target"], "6.6");
  EXPECT_EQ(document["exit_status"], 0);
  ASSERT_EQ(document["outputs"].size(), 16u);  // the icon, the favicon, seven of each wizard picture
  EXPECT_EQ(document["outputs"][0]["directive"], "SetupIconFile");
  EXPECT_EQ(document["outputs"][0]["path"], In("logo.ico"));
  EXPECT_EQ(document["outputs"][0]["format"], "ico");
  EXPECT_EQ(document["outputs"][1]["directive"], "favicon");
  const nlohmann::json& wizard = document["outputs"][2];
  EXPECT_EQ(wizard["directive"], "WizardImageFile");
  EXPECT_EQ(wizard["format"], "png");
  EXPECT_EQ(wizard["width"], 202);
  EXPECT_EQ(wizard["height"], 386);
  EXPECT_EQ(wizard["dpi"], 96);
  EXPECT_EQ(wizard["scaling"], 100);
  EXPECT_EQ(wizard["path"], In("logo-wizard-100.png"));
  // Entries 2 to 8 are the wizard pictures and 9 to 15 the small ones, so 11 is the third small
  // one, at 150 percent.
  const nlohmann::json& failed = document["outputs"][11];
  EXPECT_EQ(failed["path"], In("logo-small-150.png"));
  EXPECT_EQ(failed["made"], false);
  EXPECT_NE(failed["error"].get<std::string>().find("Hiba (97x97)"), std::string::npos);
  ASSERT_FALSE(document["errors"].empty());
  EXPECT_EQ(document["fragment"][0], "Inno Setup használat:");
  EXPECT_EQ(document["fragment"][1], "  [Setup]");
  // The key has to be present and hold null: on a const document, operator[] asserts on a missing
  // key instead of adding a null one.
  EXPECT_EQ(document["include_file"], nullptr);
}

// A run that stops early still prints a document that parses, and its exit_status repeats the
// status of the process.
TEST_F(CliBuildTest, JsonOfARunThatStopsSaysWhy) {
  const OrvikRun run = Run({"-json", "missing.png"});
  EXPECT_EQ(run.status, 1);
  const nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["exit_status"], 1);
  // ASSERT, not EXPECT, because the next check indexes the first element.
  ASSERT_EQ(document["errors"].size(), 1u);
  EXPECT_NE(document["errors"][0].get<std::string>().find("missing.png"), std::string::npos);
  EXPECT_TRUE(document["outputs"].empty());
}

TEST_F(CliBuildTest, QuietPrintsWarningsAndErrorsAloneAndStrictCountsFailures) {
  const OrvikRun clean = Run({"-quiet", "logo.png"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");

  // Stays set to the end of the test, so the -strict runs below meet the same failure.
  ScopedEnv fail("FAKE_MAGICK_FAIL_ON", "logo-120.png");
  const OrvikRun failing = Run({"-quiet", "logo.png", "-v"});
  EXPECT_EQ(failing.status, 0);  // outputs failed, the run reached its end
  // The whole output is compared: the banner and result lines are gone, the warning and the error
  // stay. The late -v is only warned about, so no command echo appears either.
  EXPECT_EQ(failing.out,
            "Figyelem: a forrásfájl után álló '-v' argumentum nem opció, ezért a program nem veszi figyelembe; az "
            "opciókat a forrásfájl elé írd.\n"
            "  Hiba (205x392): exit status 1: fake magick: failed\n\n");  // the tool's own line end, then ours
  EXPECT_EQ(Run({"-quiet", "-strict", "logo.png"}).status, 1);
  EXPECT_EQ(Run({"-strict", "-no-wizard", "logo.png"}).status, 0);  // the failing output was not asked for
}

TEST_F(CliBuildTest, OptionsAfterTheSourceAreNamedInOneWarning) {
  // Only the arguments that look like options are named: "dist" and "extra" have no dash, and
  // "-margin=4" is quoted with its value.
  const OrvikRun run = Run({"logo.png", "-output", "dist", "-margin=4", "extra"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "Figyelem: a forrásfájl után álló '-output', '-margin=4' argumentumok nem opciók, ezért a program nem "
            "veszi figyelembe; az opciókat a forrásfájl elé írd.");
  // The late -output had no effect, so its folder was never created.
  EXPECT_FALSE(std::filesystem::exists(work_.path() / "dist"));
  // Neither a plain word nor a lone dash counts as an option, so there is no warning.
  EXPECT_EQ(Run({"logo.png", "extra", "-"}).out.find("Figyelem"), std::string::npos);
}

TEST_F(CliBuildTest, DecimalCommaAndBlankValues) {
  // Both runs use the same folder and source, so their reports must match in full, whichever
  // decimal sign is used.
  const OrvikRun comma = Run({"-margin", "7,5%", "logo.png"});
  EXPECT_EQ(comma.status, 0);
  EXPECT_EQ(comma.out, Run({"-margin", "7.5%", "logo.png"}).out);
  struct Case {
    Vector args;
    const char* line;
  };
  // An empty value is refused whether it is an argument of its own or follows the equals sign.
  // Spaces at either end are refused rather than trimmed, and the message quotes the value so that
  // they can be seen.
  const Case cases[] = {
      {{"-inno", "", "logo.png"}, "Hiba: A -inno értéke üres!\n"},
      {{"-inno=", "logo.png"}, "Hiba: A -inno értéke üres!\n"},
      {{"-ico-sizes", "", "logo.png"}, "Hiba: A -ico-sizes értéke üres!\n"},
      {{"-inno", " 6.6", "logo.png"}, "Hiba: A -inno értéke (' 6.6') szóközzel kezdődik vagy végződik!\n"},
      {{"-ico-sizes", " 16", "logo.png"}, "Hiba: A -ico-sizes értéke (' 16') szóközzel kezdődik vagy végződik!\n"},
      {{"-ico-sizes", "16 ", "logo.png"}, "Hiba: A -ico-sizes értéke ('16 ') szóközzel kezdődik vagy végződik!\n"},
  };
  for (const Case& c : cases) {
    const OrvikRun run = Run(c.args);
    // A refused value ends with 2, while a run that stops later, as on a missing source, ends with
    // 1.
    EXPECT_EQ(run.status, 2) << c.args[1];
    EXPECT_EQ(run.out, c.line) << c.args[1];
  }
}

TEST_F(CliBuildTest, IncludeFileNamesTheOutputsFromItsOwnFolder) {
  // The include file and the pictures go to sibling folders, neither of which exists yet, so each
  // path has to climb out of build: ..\dist\logo.ico.
  const OrvikRun run = Run({"-bmp", "-no-favicon", "-iss", "build/pictures.iss", "-output", "dist", "logo.png"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\nInno Setup include fájl: build/pictures.iss\n"), std::string::npos);
  const std::string text = ReadFile(work_.path() / "build" / "pictures.iss");
  // The file starts with the UTF-8 byte order mark.
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(text.find("\r\n[Setup]\r\nSetupIconFile={#OrvikPictures}\\..\\dist\\logo.ico\r\n"), std::string::npos);
  EXPECT_NE(
      text.find("WizardImageFile={#OrvikPictures}\\..\\dist\\logo-96.bmp,{#OrvikPictures}\\..\\dist\\logo-120.bmp,"),
      std::string::npos);
  EXPECT_EQ(text.find("EncodeVer(6,5,2)"), std::string::npos);  // BMP: any Inno Setup 6 reads them
  // Only the include file is left in its folder.
  EXPECT_EQ(testing_support::ListFolder(work_.path() / "build"), Vector{"pictures.iss"});

  // A run that stops writes none and keeps the earlier one.
  EXPECT_EQ(Run({"-iss", "build/pictures.iss", "missing.png"}).status, 1);
  EXPECT_EQ(ReadFile(work_.path() / "build" / "pictures.iss"), text);
  // An include file of ours is replaced, any other file is not: the
  // user's script, the source.
  EXPECT_EQ(Run({"-bmp", "-iss", "build/pictures.iss", "logo.png"}).status, 0);
  // This run has no -output, so the pictures land beside the source and the paths lose their dist
  // part; the text must differ from the first one.
  EXPECT_NE(ReadFile(work_.path() / "build" / "pictures.iss"), text);
  WriteFile(work_.path() / "setup.iss", "[Setup]\r\nAppName=Mine\r\n");
  for (const char* named : {"setup.iss", "logo.png"}) {
    const std::string before = ReadFile(work_.path() / named);
    // With -quiet the refusal is the only output, so it can be compared whole.
    const OrvikRun refused = Run({"-quiet", "-iss", named, "logo.png"});
    EXPECT_EQ(refused.status, 1) << named;
    EXPECT_EQ(refused.out, std::string("Hiba: A(z) '") + named +
                               "' fájl már létezik, és nem az Orvik include fájlja, ezért nem írom felül! Adj meg "
                               "másik fájlt a -iss opcióval.\n");
    EXPECT_EQ(ReadFile(work_.path() / named), before) << named;
  }
}

TEST_F(CliBuildTest, InnoSetupFolderAndAuto) {
  const std::filesystem::path inno = work_.path() / "Inno Setup 6";
  std::filesystem::create_directory(inno);
  WriteFile(inno / "ISCC.exe", "MZ");
  // The explicit length keeps the zero bytes; without it the string would end after "MZ". It is 4
  // bytes up to the text, 39 of text, the written zero and the literal's own terminator: 45.
  WriteFile(inno / "Setup.e32", std::string("MZ\0\0Setup version: Inno Setup version 6.4.1\0", 45));
  const std::string folder = testing_support::ToUtf8(inno);
  // The folder and the path of its ISCC.exe must lead to the same installation, and the report
  // names the folder in both cases.
  for (const std::string& named : {folder, Join(folder, "ISCC.exe")}) {
    const OrvikRun run = Run({"-inno", named, "-no-ico", "-no-favicon", "-no-small", "logo.png"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\nInno Setup: 6.4.1 (" + folder + "; a megadott mappa)\n"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(work_.path() / "logo-wizard-100.bmp"));  // 6.4 reads BMP
  }
  // The work folder holds the Inno Setup folder one level down, but ISCC.exe is looked for only in
  // the folder named.
  const OrvikRun no_setup = Run({"-inno", work_.str(), "logo.png"});
  EXPECT_EQ(no_setup.status, 1);
  EXPECT_EQ(no_setup.out, "Hiba: A(z) '" + work_.str() +
                              "' nem Inno Setup verzió, és nem is ISCC.exe-t tartalmazó mappa! Adj meg verziót "
                              "(például -inno 6.6), Inno Setup mappát vagy -inno auto-t.\n");
  // No uninstall key and no ISCC.exe on the search path here.
  const OrvikRun none = Run({"-inno", "auto", "logo.png"});
  EXPECT_EQ(none.status, 1);
  // rfind from position 0 tests the beginning alone; what follows the bracket is not compared.
  EXPECT_EQ(none.out.rfind("Hiba: Nem találtam telepített Inno Setupot (", 0), 0u) << none.out;
}

TEST_F(CliBuildTest, ScriptSettingsAndWhereTheyCameFrom) {
  WriteFile(work_.path() / "setup.iss",
            "\xEF\xBB\xBF[Setup]\r\nAppName=X\r\n;WizardStyle=classic\r\nwizardstyle = modern\r\n"
            "WizardSizePercent={#Size}\r\n[Files]\r\nWizardImageStretch=no\r\n");
  const OrvikRun run = Run({"-script", "setup.iss", "logo.png"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\n\nA varázsló beállításai:\n"
                         "  WizardStyle=modern (setup.iss, 4. sor)\n"
                         "  WizardSizePercent={#Size} (setup.iss, 5. sor): előfeldolgozó-kifejezés, az értékét csak "
                         "a fordító ismeri; az alapértelmezettet használom\n"
                         "  WizardImageStretch: nincs megadva (alapértelmezett)\n\n"),
            std::string::npos)
      << run.out;
  const OrvikRun missing = Run({"-script", "none.iss", "logo.png"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out.rfind("Hiba: Nem sikerült beolvasni a(z) 'none.iss' Inno Setup szkriptet: ", 0), 0u);
}

}  // namespace
}  // namespace e2e
