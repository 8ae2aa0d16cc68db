// Finding the source file named on the command line.
#pragma once

#include <string>

namespace cli {

struct ResolvedSource {
  std::string path;  // with ".svg", ".png" or ".ico" appended when it had no extension
  std::string lower_extension;  // the extension in lower case, dot included: ".ico" marks an ICO source
};

// Resolves the first positional argument. On failure prints the "Hiba: ..."
// line and returns false.
bool ResolveSource(const std::string& argument, ResolvedSource* source);

}  // namespace cli
