#include "messages/console_voice.h"

#include "converter/invocation.h"
#include "messages/run_start.h"
#include "messages/sentence_case.h"
#include "messages/stops.h"
#include "messages/what_to_do.h"

namespace messages {

std::string ErrorLine(const std::string& sentence) { return "Hiba: " + Capitalised(sentence) + "!"; }

std::string ErrorLine(const std::string& sentence, const std::string& what_to_do) {
  return ErrorLine(sentence) + " " + Capitalised(what_to_do) + ".";
}

std::vector<std::string> ConsoleStopLines(const pipeline::Stop& stop) {
  using pipeline::StopReason;
  const std::string sentence = StopSentence(stop);
  switch (stop.reason) {
    case StopReason::kNoImageMagick:
      return {ErrorLine(sentence), std::string("Telepítsd az ImageMagick-et: ") + converter::kImageMagickDownloadPage};
    // The file system's text ends these sentences as it is.
    case StopReason::kFolderNotMade:
    case StopReason::kWorkFolderNotMade: return {"Hiba: " + Capitalised(sentence)};
    case StopReason::kSourceOverwritten: return {ErrorLine(sentence, HowToChooseOtherFolder(Voice::kConsole))};
    case StopReason::kFilesClash: return {ErrorLine(sentence, FilesClashWhatToDo(HowToSkipFavicon(Voice::kConsole)))};
    // A preparing step's sentence opens with a capital, an output step's
    // bare error follows "Hiba: ".
    case StopReason::kStepFailed: return {StepErrorHasWords(stop.step) ? Capitalised(sentence) : "Hiba: " + sentence};
    case StopReason::kNothingMade: return {SeparatorLine(), ErrorLine(sentence)};
    case StopReason::kSourceMissing:
    case StopReason::kSourceNotRegular:
    case StopReason::kMarginOutOfRange:
    case StopReason::kSourceTooLarge:
    case StopReason::kWorkFolderReplaced:
    case StopReason::kInterrupted: break;
  }
  return {ErrorLine(sentence)};
}

std::string CommandEchoLine(const std::string& program, const std::vector<std::string>& args) {
  std::string line = "  Parancs: " + program;
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

}  // namespace messages
