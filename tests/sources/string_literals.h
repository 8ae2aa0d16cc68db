// The string literals of a C++ source file, found as the compiler finds
// them: not inside comments or character literals, a raw string whole, and
// a "'" between digits taken for the digit separator it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace source_checks {

struct StringLiteral {
  int line = 0;      // where it begins, from 1
  std::string text;  // between its quotes, escapes as written
};

std::vector<StringLiteral> StringLiterals(std::string_view source);

}  // namespace source_checks
