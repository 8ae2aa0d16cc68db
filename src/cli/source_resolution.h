// Finding the source file named on the command line.
#pragma once

#include <string>

#include "cli/console_out.h"

namespace cli {

// The source path of the first positional argument: the argument itself, or,
// when it has no extension, the argument with ".svg", ".png" or ".ico"
// appended, whichever exists first. When none does, says the "Hiba: ..."
// line on `out` and returns false. Whether a path with an extension exists is the
// conversion's own first check.
bool ResolveSource(const std::string& argument, ConsoleOut& out, std::string* source);

}  // namespace cli
