/*
 * Words the error that stopped a run for the window's log. StopSentence supplies the sentence, and
 * a visit over the stop's kind decides whether advice follows it. Unlike the console form, the
 * result is a single string with no opening word, capital or closing mark added.
 */
#include "messages/log_voice.h"

#include "messages/stops.h"
#include "messages/what_to_do.h"
#include "platform/overloaded.h"

namespace messages {

std::string LogStopMessage(const pipeline::Stop& stop) {
  const std::string sentence = StopSentence(stop);
  const auto as_it_is = [&sentence] { return sentence; };
  // Only an overwritten source and clashing files get advice. The other kinds are still listed one
  // by one, so that a new kind does not compile until it is placed in one group or the other.
  return std::visit(platform::Overloaded{
                        [&](const pipeline::stop::SourceOverwritten&) {
                          // Voice::kLog picks the window's wording, which names no command-line
                          // option.
                          return sentence + "; " + HowToChooseOtherFolder(Voice::kLog);
                        },
                        [&](const pipeline::stop::FilesClash&) {
                          return sentence + "; " + FilesClashWhatToDo(HowToSkipFavicon(Voice::kLog));
                        },
                        [&](const pipeline::stop::SourceMissing&) { return as_it_is(); },
                        [&](const pipeline::stop::SourceNotRegular&) { return as_it_is(); },
                        [&](const pipeline::stop::SourceNotAPicture&) { return as_it_is(); },
                        [&](const pipeline::stop::NoImageMagick&) { return as_it_is(); },
                        [&](const pipeline::stop::FolderNotMade&) { return as_it_is(); },
                        [&](const pipeline::stop::StepFailed&) { return as_it_is(); },
                        [&](const pipeline::stop::SourceTooLarge&) { return as_it_is(); },
                        [&](const pipeline::stop::WorkFolderNotMade&) { return as_it_is(); },
                        [&](const pipeline::stop::WorkFolderReplaced&) { return as_it_is(); },
                        [&](const pipeline::stop::NothingMade&) { return as_it_is(); },
                        [&](const pipeline::stop::Interrupted&) { return as_it_is(); },
                    },
                    stop);
}

}  // namespace messages
