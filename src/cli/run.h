// The console program's run: one invocation converts one source image.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs the program with its arguments (without the program name) and returns
// the process exit status: 0, 1 or 2.
int RunMain(const std::vector<std::string>& args);

}  // namespace cli
