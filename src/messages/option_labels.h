// The words of the options (options/option_table.h), once for both
// programs: the console's help lists each option with its lines, and the
// window's field for the same option carries its label from here, which
// the log's advice then names. A new option's words go into the switches
// of option_labels.cpp, which the compiler checks for completeness.
#pragma once

#include <string>
#include <vector>

#include "options/option_table.h"

namespace messages {

using options::Option;

// One line the help gives an option: the argument it names after the
// option's names ("N" in "-margin N"; empty for a switch) and its label.
struct OptionHelpLine {
  std::string argument;
  std::string label;
};

// The lines the help gives `option`: one, or two for the margin (pixels
// and a share).
std::vector<OptionHelpLine> OptionHelp(Option option);

// The label of the window's field for `option` ("Favicon kihagyása");
// empty for an option the window has no field for.
std::string WindowLabel(Option option);

// The label of the window's `field`: that of the option the table shows in
// it.
std::string FieldLabel(options::WindowField field);

}  // namespace messages
