// The console program's output: every line of its report, help and errors
// goes to standard output, ended by a line feed.
#pragma once

#include <initializer_list>
#include <string>

namespace cli {

void PrintLine(const std::string& line);

// Several lines written at once.
void PrintLines(std::initializer_list<std::string> lines);

}  // namespace cli
