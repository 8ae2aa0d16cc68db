/*
 * Frames sentences for the console report. ErrorLine is the common frame; ConsoleStopLines asks
 * StopSentence once for the wording of a stop, then visits the stop's kind to choose the frame,
 * the advice and any extra line. CommandEchoLine stands apart and only joins a program and its
 * arguments.
 */
#include "messages/console_voice.h"

#include "converter/invocation.h"
#include "messages/run_start.h"
#include "messages/sentence_case.h"
#include "messages/stops.h"
#include "messages/what_to_do.h"
#include "platform/overloaded.h"

namespace messages {

// The "!" is added unconditionally, so `sentence` must come without a closing mark: "nincs megadva
// forrásfájl" becomes "Hiba: Nincs megadva forrásfájl!".
std::string ErrorLine(const std::string& sentence) { return "Hiba: " + Capitalised(sentence) + "!"; }

std::string ErrorLine(const std::string& sentence, const std::string& what_to_do) {
  return ErrorLine(sentence) + " " + Capitalised(what_to_do) + ".";
}

// Each element is one printed line. NoImageMagick and NothingMade give two, the other kinds one.
std::vector<std::string> ConsoleStopLines(const pipeline::Stop& stop) {
  using Lines = std::vector<std::string>;
  const std::string sentence = StopSentence(stop);
  // The file system's text ends these sentences as it is.
  const auto as_it_ends = [&sentence] { return Lines{"Hiba: " + Capitalised(sentence)}; };
  const auto error_line = [&sentence] { return Lines{ErrorLine(sentence)}; };
  // Each kind of stop is named, even where several share a frame, so a new kind fails to compile
  // until someone decides how it ends.
  return std::visit(platform::Overloaded{
                        [&](const pipeline::stop::NoImageMagick&) {
                          return Lines{ErrorLine(sentence), std::string("Telepítsd az ImageMagick-et: ") +
                                                                converter::kImageMagickDownloadPage};
                        },
                        [&](const pipeline::stop::FolderNotMade&) { return as_it_ends(); },
                        [&](const pipeline::stop::WorkFolderNotMade&) { return as_it_ends(); },
                        [&](const pipeline::stop::SourceOverwritten&) {
                          // The advice goes through the two-argument ErrorLine, so it stays on the
                          // same line as the error. Voice::kConsole asks for the console program's
                          // wording.
                          return Lines{ErrorLine(sentence, HowToChooseOtherFolder(Voice::kConsole))};
                        },
                        [&](const pipeline::stop::FilesClash&) {
                          return Lines{ErrorLine(sentence, FilesClashWhatToDo(HowToSkipFavicon(Voice::kConsole)))};
                        },
                        // A preparing step's sentence opens with a capital, an output
                        // step's bare error follows "Hiba: ".
                        [&](const pipeline::stop::StepFailed& s) {
                          // Neither form adds a "!", because the text of the failed step ends the
                          // line as it is.
                          return Lines{StepErrorHasWords(s.step) ? Capitalised(sentence) : "Hiba: " + sentence};
                        },
                        [&](const pipeline::stop::NothingMade&) {
                          return Lines{SeparatorLine(), ErrorLine(sentence)};
                        },
                        [&](const pipeline::stop::SourceMissing&) { return error_line(); },
                        [&](const pipeline::stop::SourceNotRegular&) { return error_line(); },
                        [&](const pipeline::stop::SourceNotAPicture&) { return error_line(); },
                        [&](const pipeline::stop::SourceTooLarge&) { return error_line(); },
                        [&](const pipeline::stop::WorkFolderReplaced&) { return error_line(); },
                        [&](const pipeline::stop::Interrupted&) { return error_line(); },
                    },
                    stop);
}

// Arguments are joined by single spaces without quotes, so one argument "my logo.png" reads like
// two. The line is for reading, not for running again.
std::string CommandEchoLine(const std::string& program, const std::vector<std::string>& args) {
  std::string line = "  Parancs: " + program;
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

}  // namespace messages
