// The console program's help: the option table laid out as the help lists
// it, within the help's own lines.
#pragma once

#include <string>
#include <vector>

#include "options/option_table.h"

namespace cli {

// The help's lines under "Opciók:": for each row of `table`, in its order,
// a line for each line the option's words (messages::OptionHelp) give it,
// its names and argument ("-margin N") in front of its label.
std::vector<std::string> HelpOptionLines(const std::vector<options::OptionRow>& table);

// The help, line by line, with the lines of options::OptionTable().
std::vector<std::string> HelpTextLines();

// False when standard output did not take it (a full disk, a device error).
bool printHelp();

}  // namespace cli
