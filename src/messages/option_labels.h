// The labels of the choices a run takes, once for both programs: the
// console's help lists each option with its label, and the window's control
// for the same choice carries its own label from here, which the log's
// advice then names.
#pragma once

#include <string>
#include <vector>

namespace messages {

enum class Option {
  kHelp,
  kMargin,
  kMarginShare,
  kNoTrim,
  kOutput,
  kNoIco,
  kNoFavicon,
  kNoWizard,
  kNoSmall,
  kBmp,
  kInno,
  kDark,
  kIcoSizes,
  kIss,
  kScript,
  kQuiet,
  kJson,
  kStrict,
  kVerbose,
};

struct OptionLabel {
  Option option;
  std::string usage;   // the option as the help names it: "-margin N", "-help, -h"
  std::string help;    // its label in the help
  std::string window;  // the label of the window's control for it; empty: the window has none
};

// Every option, in the order the help lists them.
const std::vector<OptionLabel>& OptionLabels();

// The label of the window's control for `option` ("Favicon kihagyása");
// empty for an option the window has no control for.
const std::string& WindowLabel(Option option);

}  // namespace messages
