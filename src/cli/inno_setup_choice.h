// -inno auto and -inno FOLDER: the installed Inno Setup whose version the
// run's pictures are made for.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/refused_choice.h"
#include "converter/inno_setup_install.h"
#include "tools/find_inno_setup.h"

namespace cli {

// What the -inno text asks for, once settled.
struct InnoSetupChoice {
  std::string version;  // the version text the pictures are made for ("6.6", "6.4.1"); empty: none
  std::optional<converter::InstalledInnoSetup> found;  // where auto or a folder found it
};

// "auto" finds the installed Inno Setup (tools::FindInstalledInnoSetup); a
// text that reads as a version (converter::ParseInnoSetupVersion) stays as
// it is, and so does any other that holds no path separator and names
// nothing that exists (SettleOutputChoice refuses it); any other text names
// an Inno Setup folder or its ISCC.exe. Refused with the report's error
// line when none is found there.
std::variant<InnoSetupChoice, RefusedChoice> SettleInnoSetupChoice(const std::string& inno,
                                                                   const tools::InnoSetupPlaces& places);

}  // namespace cli
