#pragma once

#include <string>
#include <vector>

#include "pipeline/reporter.h"

namespace cli {

// One [Setup] directive of a run and the outputs it names, as the steps
// wrote them (the output folder joined with the file's name).
struct SetupDirective {
  std::string name;                // "SetupIconFile", "WizardImageFile", ...
  std::vector<std::string> files;  // one for SetupIconFile, a list for the others
};

// The directives naming the outputs a run made: SetupIconFile for the
// application icon, and a file list for each directive whose bitmaps were
// made (WizardImageFile, WizardSmallImageFile and their DynamicDark twins),
// in the order made. An output that failed is not named.
std::vector<SetupDirective> SetupDirectives(const std::vector<pipeline::StepFile>& made);

// The ready-to-paste Inno Setup [Setup] lines naming the outputs a run made
// by their bare file names; with nothing to name, it is empty.
std::string InnoSetupSnippet(const std::vector<pipeline::StepFile>& made);

}  // namespace cli
