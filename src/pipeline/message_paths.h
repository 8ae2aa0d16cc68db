// A tool names the files it was given; a run gives it files of its own
// folder where the user knows other names.
#pragma once

#include <string>

#include "converter/fault.h"

namespace pipeline {

namespace message_paths {

// Whether `c` may stand in a file's name or before it in a path.
inline bool InPathOrName(char c) {
  return c == '/' || c == '\\' || c == '.' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `message` with every `name` that stands alone (no path before it, no
// more of a name around it) replaced by `known`.
inline std::string WithAloneNameReplaced(std::string message, const std::string& name, const std::string& known) {
  for (size_t at = message.find(name); at != std::string::npos; at = message.find(name, at)) {
    const size_t end = at + name.size();
    // A full stop ends a sentence, unless more of a name follows it.
    const size_t after = end < message.size() && message[end] == '.' ? end + 1 : end;
    if ((at > 0 && InPathOrName(message[at - 1])) || (after < message.size() && InPathOrName(message[after]))) {
      at = end;
      continue;
    }
    message.replace(at, name.size(), known);
    at += known.size();
  }
  return message;
}

}  // namespace message_paths

// `message` with every `written` (a path in the run's own folder) replaced
// by `known` (the path the user knows: the source, an output's place); so
// is its bare name where it stands alone, as a tool started in that folder
// names it ("`work-source.jpg'").
inline std::string WithKnownPath(std::string message, const std::string& written, const std::string& known) {
  if (written.empty()) return message;
  for (size_t at = message.find(written); at != std::string::npos; at = message.find(written, at + known.size())) {
    message.replace(at, written.size(), known);
  }
  const size_t slash = written.find_last_of("/\\");
  if (slash == std::string::npos || slash + 1 == written.size()) return message;
  return message_paths::WithAloneNameReplaced(std::move(message), written.substr(slash + 1), known);
}

// `fault` with `written` replaced by `known` wherever it names a file: its
// path, the tool's output, the platform's texts, and the faults it wraps.
converter::Fault WithKnownPath(converter::Fault fault, const std::string& written, const std::string& known);

}  // namespace pipeline
