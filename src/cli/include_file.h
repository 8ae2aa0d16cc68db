// Writing the include file of -iss (inno_include.h) for a run that is over.
#pragma once

#include <optional>
#include <string>

#include "cli/console_reporter.h"
#include "platform/status.h"

namespace cli {

// What the include file's comment and checks tell of the run.
struct IncludeFacts {
  std::optional<std::string> target;  // the Inno Setup version the pictures are for
  std::string style;                  // WizardStyle; empty: Setup's default
  std::string size_percent;           // WizardSizePercent; empty: Setup's default
};

// Writes the include file naming the outputs the reporter heard of at
// `path`, its folder created when missing. The file is written whole under
// a name of the run's own in that folder and then moved to `path` in one
// step, so that an earlier file is replaced only by a whole one. A file at
// `path` that is not an include file of Orvik's (its first line) is left
// as it is: kExists.
platform::Status WriteIncludeFile(const std::string& path, const ConsoleReporter& reporter, const IncludeFacts& facts);

}  // namespace cli
