// The lines a run starts with, once its source, tool and folder are
// settled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pipeline/reporter.h"

namespace messages {

// "Forrásfájl: <source>", "Sötét forrásfájl: <dark source>" when there is
// one, "Kimeneti mappa: <folder>".
std::vector<std::string> StartLines(const pipeline::RunStart& run);

// "Kimeneti mappa: <folder>": also the preview's line of the folder it shows.
std::string OutputFolderLine(const std::string& folder);

// The console report's banner above them: the product title of `version`
// and the separator line.
std::vector<std::string> ConsoleBanner(std::string_view version);

// The console report's line of fifty "=": under the banner, above the
// summary and above a run that made nothing.
std::string SeparatorLine();

}  // namespace messages
