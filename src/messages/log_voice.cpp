#include "messages/log_voice.h"

#include "messages/stops.h"
#include "messages/what_to_do.h"

namespace messages {

std::string LogStopMessage(const pipeline::Stop& stop) {
  const std::string sentence = StopSentence(stop);
  switch (stop.reason) {
    case pipeline::StopReason::kSourceOverwritten: return sentence + "; " + HowToChooseOtherFolder(Voice::kLog);
    case pipeline::StopReason::kFilesClash: return sentence + "; " + FilesClashWhatToDo(HowToSkipFavicon(Voice::kLog));
    default: return sentence;
  }
}

}  // namespace messages
