// A tool names the files it was given; a run gives it files of its own
// folder where the user knows other names.
#pragma once

#include <string>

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

}  // namespace pipeline
