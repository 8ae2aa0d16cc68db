#include "cli/inno_setup_choice.h"

#include "converter/inno_target.h"
#include "messages/build_lines.h"
#include "platform/files.h"

namespace cli {

std::variant<InnoSetupChoice, RefusedChoice> SettleInnoSetupChoice(const std::string& inno,
                                                                   const tools::InnoSetupPlaces& places) {
  InnoSetupChoice choice;
  // A text that names no path and holds no separator is a version, and
  // whether it is one is the target's question.
  const bool path = inno.find_first_of("/\\") != std::string::npos || platform::StatPath(inno).exists;
  if (inno.empty() || converter::ParseInnoSetupVersion(inno) || (inno != "auto" && !path)) {
    choice.version = inno;
    return choice;
  }
  if (inno == "auto") {
    choice.found = tools::FindInstalledInnoSetup(places);
    if (!choice.found) return RefusedChoice{messages::NoInnoSetupFoundLine()};
  } else {
    converter::InstalledInnoSetup found;
    const platform::Status status = tools::InnoSetupAt(inno, places, &found);
    if (!status.ok()) return RefusedChoice{messages::NotInnoSetupFolderLine(inno, status)};
    choice.found = found;
  }
  choice.version = choice.found->version;
  return choice;
}

}  // namespace cli
