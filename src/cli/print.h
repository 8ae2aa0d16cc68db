// The console program's output: every line of its report, help and errors
// goes to standard output, ended by a line feed.
#pragma once

#include <string>
#include <vector>

namespace cli {

void PrintLine(const std::string& line);

// Several lines written at once; false when standard output did not take
// them for another reason than a reader that has gone.
bool PrintLines(const std::vector<std::string>& lines);

}  // namespace cli
