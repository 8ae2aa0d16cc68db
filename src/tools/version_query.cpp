#include "tools/version_query.h"

namespace tools {

platform::ProcessResult RunVersionQuery(const std::string& program, const VersionQuery& query) {
  platform::ProcessOptions options;
  options.hidden_window = query.hidden_window;
  options.capture_output = query.capture_output;
  options.timeout = query.time_limit;
  return platform::RunProcess(program, {"-version"}, options);
}

// An empty path and "magick" (letter for letter) mean the bare name, which
// the query resolves by the rules every image step's run goes through too,
// so what this approves is what the conversion starts.
bool TestMagick(const std::string& path) {
  return RunVersionQuery(path.empty() ? "magick" : path, {.hidden_window = true}).succeeded();
}

}  // namespace tools
