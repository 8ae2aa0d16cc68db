#pragma once

#include <string>

#include "converter/output_paths.h"

namespace cli {

// The ready-to-paste Inno Setup [Setup] lines naming every output of
// `selection` by its bare file name, whichever sections ran: the
// application icon, the wizard bitmaps of the four-size set or of the
// target (in the format of the selection), and the dark pages' bitmaps when
// the selection has them.
std::string InnoSetupSnippet(const std::string& base_name, const converter::OutputSelection& selection);

}  // namespace cli
