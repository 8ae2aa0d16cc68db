// What the console program refuses before a run, in place of the value it
// would have settled: the report's error line ("Hiba: ...").
#pragma once

#include <string>

namespace cli {

struct RefusedChoice {
  std::string error_line;
};

}  // namespace cli
