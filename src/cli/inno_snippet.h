#pragma once

#include <string>

namespace cli {

// The ready-to-paste Inno Setup [Setup] lines naming every output by its
// bare file name, whichever sections ran.
std::string InnoSetupSnippet(const std::string& base_name);

}  // namespace cli
