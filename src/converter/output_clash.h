// Two files of one run that are the same file: a source named favicon.png
// makes the application icon favicon.ico, which the favicon would then
// overwrite, and the report would name a file that is lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace converter {

struct OutputClash {
  std::string first;  // the earlier of the two in the run's order
  std::string second;
};

// The first pair of `files` (a run's planned files, RunFiles::All()) that
// name one file (platform::NameOneEntry: spelt alike by the file system's
// letter-case rule, or two existing paths of one file that are no links).
// Two links under two names, to one file or not, are two files: each output
// replaces its own link and writes nothing through it. Nothing when every
// file is its own.
std::optional<OutputClash> FindOutputClash(const std::vector<std::string>& files);

}  // namespace converter
