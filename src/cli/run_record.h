// What a run did, for the -json document: the outputs with their
// directives, sizes and paths, and the fragment's lines. The warnings and
// errors are the console's (ConsoleOut).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct OutputRecord {
  std::string directive;  // "SetupIconFile", "WizardImageFile", ...; "favicon" for the web icon
  std::string path;
  std::string format;  // "ico", "png", "bmp"
  int64_t width = 0;   // a bitmap's; 0 for an icon
  int64_t height = 0;
  int64_t dpi = 0;
  int64_t scaling = 0;  // a target's picture: the Windows scaling in percent; 0 otherwise
  bool made = false;
  std::string error;  // the failure line of an output not made
};

struct RunRecord {
  std::string source;
  std::optional<std::string> target;             // the Inno Setup version the pictures are for
  std::optional<std::string> inno_setup_folder;  // where -inno auto or FOLDER found it
  std::vector<OutputRecord> outputs;
  std::vector<std::string> fragment;  // the [Setup] lines, as the report prints them
  std::string include_file;           // -iss: the file written; empty without one
};

}  // namespace cli
