// The console program's help: the option table laid out as the help lists
// it, within the help's own lines.
#pragma once

namespace cli {

void printHelp();

}  // namespace cli
