/*
 * Sends lines to standard output; PrintLine ignores the write's result, while PrintLines returns
 * false on kFailed alone.
 */
#include "cli/print.h"

#include "platform/console.h"

namespace cli {

void PrintLine(const std::string& line) { platform::WriteStdout(line + "\n"); }

bool PrintLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return platform::WriteStdout(text) != platform::WriteResult::kFailed;
}

}  // namespace cli
