// Finding the source file named on the command line.
#pragma once

#include <string>

namespace cli {

// The source path of the first positional argument: the argument itself, or,
// when it has no extension, the argument with ".svg", ".png" or ".ico"
// appended, whichever exists first. When none does, prints the "Hiba: ..."
// line and returns false. Whether a path with an extension exists is the
// conversion's own first check.
bool ResolveSource(const std::string& argument, std::string* source);

}  // namespace cli
