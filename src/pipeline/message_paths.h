// A tool names the files it was given; a run gives it files of its own
// folder where the user knows other names.
#pragma once

#include <string>

#include "converter/fault.h"

namespace pipeline {

// `message` with every `written` (a path the run gave a tool) replaced by
// `known` (the path the user knows: the source, an output's place).
inline std::string WithKnownPath(std::string message, const std::string& written, const std::string& known) {
  if (written.empty()) return message;
  for (size_t at = message.find(written); at != std::string::npos; at = message.find(written, at + known.size())) {
    message.replace(at, written.size(), known);
  }
  return message;
}

// `fault` with `written` replaced by `known` wherever it names a file: its
// path, the tool's output, the platform's texts, and the faults it wraps.
converter::Fault WithKnownPath(converter::Fault fault, const std::string& written, const std::string& known);

}  // namespace pipeline
