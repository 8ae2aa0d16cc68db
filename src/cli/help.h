// The console program's help: the option table laid out as the help lists
// it, within the help's own lines.
#pragma once

namespace cli {

// False when standard output did not take it (a full disk, a device error).
bool printHelp();

}  // namespace cli
