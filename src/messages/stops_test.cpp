/*
 * Pins the exact wording of the stop sentences, first as the functions of stops.h give them and
 * then as the console and the log present them. The stops are built by hand and no run takes
 * place. ConsoleStopLines returns a list of lines and LogStopMessage one string, so the expected
 * values also fix how many lines the console prints. ToolFailed supplies the error for the step
 * tests.
 */
#include "messages/stops.h"

#include <gtest/gtest.h>

#include "messages/console_voice.h"
#include "messages/log_voice.h"
#include "platform/process_status.h"

namespace messages {
namespace {

using pipeline::Step;
namespace stop = pipeline::stop;

// A tool's run that failed as the fake magick fails.
converter::Fault ToolFailed(const std::string& output = "nem megy") {
  // The exit status and the output both show in the text: with the default output it reads "exit
  // status 1: nem megy".
  return converter::fault::ToolFailed{{.output = output, .cause = platform::ExitStatusFailure(1)}};
}

// Each row checks the flag and the sentence of one step together: where has_words is false, the
// message must be the tool's error with nothing before it.
TEST(StopsTest, StepErrors) {
  const struct {
    Step step;
    bool has_words;
    std::string message;
  } cases[] = {
      {Step::kExtractIcon, true, "hiba az ICO feldolgozása során: exit status 1: nem megy"},
      {Step::kDrawVector, true, "hiba az SVG rajzolása során: exit status 1: nem megy"},
      {Step::kMakeTransparent, true, "hiba a transzparencia létrehozása során: exit status 1: nem megy"},
      {Step::kTrim, true, "hiba a margó módosítás során: exit status 1: nem megy"},
      {Step::kAppIcon, false, "exit status 1: nem megy"},
      {Step::kFavicon, false, "exit status 1: nem megy"},
      {Step::kWizardImages, false, "exit status 1: nem megy"},
      {Step::kWizardSmallImages, false, "exit status 1: nem megy"},
  };
  for (const auto& c : cases) {
    // All rows share this line, so the expected sentence is added to the failure's text.
    EXPECT_EQ(StepErrorHasWords(c.step), c.has_words) << c.message;
    EXPECT_EQ(StepError(c.step, ToolFailed()), c.message);
  }
}

// The run's folder replaced under its name: one line, the folder named.
TEST(StopsTest, WorkFolderReplaced) {
  // The variable has the same name as the namespace alias. Before "::" only namespaces, types and
  // templates are looked up, so stop:: still means the alias.
  const pipeline::Stop stop = stop::WorkFolderReplaced{.folder = "/out/.orvik-a1B2c3"};
  const std::string sentence =
      "a futás munkamappáját ('/out/.orvik-a1B2c3') munka közben kicserélték: a futás leállt, és a munkamappán "
      "kívül egyetlen fájlhoz sem nyúlt";
  EXPECT_EQ(StopSentence(stop), sentence);
  // substr(1) drops one byte, which is right because the sentence starts with the plain letter
  // "a"; an accented first letter would take two bytes in UTF-8. The list has one element, so the
  // console adds no line of advice.
  EXPECT_EQ(ConsoleStopLines(stop), std::vector<std::string>{"Hiba: A" + sentence.substr(1) + "!"});
}

TEST(StopsTest, StopSentences) {
  // A step of the dark source says whose it is.
  stop::StepFailed failed{.step = Step::kTrim, .error = ToolFailed("rossz"), .source = "logo-dark.svg"};
  // The role is left at its default, and the sentence does not name the source although one is
  // set.
  EXPECT_EQ(StopStepError(failed), "hiba a margó módosítás során: exit status 1: rossz");
  // The same object is changed from here on, so each check depends on the assignments above it and
  // their order matters.
  failed.role = pipeline::WhichSource::kDarkSource;
  EXPECT_EQ(StopStepError(failed),
            "hiba a sötét forráskép ('logo-dark.svg') feldolgozása során: hiba a margó módosítás során: exit status "
            "1: rossz");
  // The StepFailed turns into a pipeline::Stop at the call, so this also shows that the visit
  // leads to StopStepError.
  EXPECT_EQ(StopSentence(failed), StopStepError(failed));
  // And a step of a background picture's source.
  failed.role = pipeline::WhichSource::kBackSource;
  // The step changes along with the source, so both layers of the sentence differ from the dark
  // source's case.
  failed.source = "photo.png";
  failed.step = Step::kShrink;
  EXPECT_EQ(StopStepError(failed),
            "hiba a háttérkép forrásának ('photo.png') feldolgozása során: hiba a kép kicsinyítése során: exit status "
            "1: rossz");
  // The path goes into the sentence as it is. Each doubled backslash is a single character in both
  // strings.
  EXPECT_EQ(SourceMissing("C:\\img\\x.png"), "a 'C:\\img\\x.png' fájl nem található");
  EXPECT_EQ(ImageMagickNotFound(), "az ImageMagick (magick) nem található");
  // The system's text keeps its own full stop, the one case here where a sentence ends with one.
  EXPECT_EQ(FolderNotMade(converter::Fault::System(platform::Status::Failure(platform::ErrorKind::kPermissionDenied,
                                                                             "Access is denied."))),
            "nem sikerült létrehozni a kimeneti mappát: Access is denied.");
}

// The two stops the user undoes by a choice of his own: the sentence once,
// and each voice's way to the choice.
TEST(StopsTest, WhatToDoInEitherVoice) {
  // Source and output are the same path, so the sentence names it twice.
  const pipeline::Stop overwritten = stop::SourceOverwritten{.source = "out/logo.png", .output = "out/logo.png"};
  // The paths differ in the case of one letter, which makes them one file on a file system that
  // ignores case. The clash is given here, not found on a disk.
  const pipeline::Stop clash = stop::FilesClash{.path = "out/favicon.ico", .other_path = "out/Favicon.ico"};
  // The console ends the sentence with "!" and starts the advice as a new sentence, with a capital
  // and a full stop, on the same line.
  EXPECT_EQ(ConsoleStopLines(overwritten),
            std::vector<std::string>{"Hiba: A(z) 'out/logo.png' forrásfájlt felülírná a(z) 'out/logo.png' kimeneti "
                                     "fájl! Adj meg másik kimeneti mappát a -output opcióval."});
  // The log joins the advice with "; " in lower case and without a full stop, and speaks of
  // choosing a folder, not of an option.
  EXPECT_EQ(LogStopMessage(overwritten),
            "a(z) 'out/logo.png' forrásfájlt felülírná a(z) 'out/logo.png' kimeneti fájl; válassz másik kimeneti "
            "mappát");
  EXPECT_EQ(ConsoleStopLines(clash),
            std::vector<std::string>{"Hiba: A(z) 'out/favicon.ico' és a(z) 'out/Favicon.ico' kimeneti fájl ugyanaz a "
                                     "fájl, az egyik felülírná a másikat! Hagyd ki a favicont a -no-favicon "
                                     "opcióval, vagy nevezd át a forrásfájlt."});
  // The log names the window's control by its label in quotes, where the console names
  // -no-favicon.
  EXPECT_EQ(LogStopMessage(clash),
            "a(z) 'out/favicon.ico' és a(z) 'out/Favicon.ico' kimeneti fájl ugyanaz a fájl, az egyik felülírná a "
            "másikat; kapcsold be a 'Favicon kihagyása' beállítást, vagy nevezd át a forrásfájlt");
}

// The console's forms of the other stops: the file system's text is not
// followed by "!", an output step's error follows "Hiba: ", a run that made
// nothing is set off by the separator, no ImageMagick tells where to get it.
TEST(StopsTest, ConsoleForms) {
  const pipeline::Stop folder =
      stop::FolderNotMade{.folder = "out",
                          .error =
                              converter::Fault::System(platform::Status::Failure(platform::ErrorKind::kPermissionDenied,
                                                                                 "mkdir out: permission denied"))};
  // Only the sentence's first letter is raised. The folder "out" shows up because the error's text
  // has it, not because of the stop's folder field.
  EXPECT_EQ(ConsoleStopLines(folder),
            std::vector<std::string>{"Hiba: Nem sikerült létrehozni a kimeneti mappát: mkdir out: permission "
                                     "denied"});
  const pipeline::Stop output_step = stop::StepFailed{.step = Step::kFavicon, .error = ToolFailed()};
  // A step without words leaves the tool's error unchanged, so it also keeps its lower-case first
  // letter after "Hiba: ".
  EXPECT_EQ(ConsoleStopLines(output_step), std::vector<std::string>{"Hiba: exit status 1: nem megy"});
  const pipeline::Stop nothing = stop::NothingMade{};
  // The outer parentheses keep the comma in the braced list from splitting the macro's arguments;
  // the lists of one element above need none.
  EXPECT_EQ(ConsoleStopLines(nothing),
            (std::vector<std::string>{std::string(50, '='), "Hiba: Egyetlen kimeneti fájl sem készült el!"}));
  const pipeline::Stop no_tool = stop::NoImageMagick{};
  EXPECT_EQ(ConsoleStopLines(no_tool),
            (std::vector<std::string>{"Hiba: Az ImageMagick (magick) nem található!",
                                      "Telepítsd az ImageMagick-et: https://imagemagick.org/script/download.php"}));
  // The log gets the bare sentence; the download address is the console's second line only.
  EXPECT_EQ(LogStopMessage(no_tool), "az ImageMagick (magick) nem található");
}

}  // namespace
}  // namespace messages
