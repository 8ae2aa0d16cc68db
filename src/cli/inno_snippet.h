#pragma once

#include <string>
#include <vector>

#include "pipeline/reporter.h"

namespace cli {

// The ready-to-paste Inno Setup [Setup] lines naming the outputs a run made
// by their bare file names: SetupIconFile for the application icon, and a
// file list for each directive whose bitmaps were made (WizardImageFile,
// WizardSmallImageFile and their DynamicDark twins), in the order made.
// An output that failed is not named; with nothing to name, it is empty.
// A `comment` goes first, as an Inno Setup comment line ("; ...").
std::string InnoSetupSnippet(const std::vector<pipeline::StepFile>& made, const std::string& comment = "");

}  // namespace cli
