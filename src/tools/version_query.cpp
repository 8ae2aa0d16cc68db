#include "tools/version_query.h"

namespace tools {

platform::ProcessResult RunVersionQuery(converter::ImageTool& tool, const std::string& program,
                                        const VersionQuery& query) {
  converter::MagickCommand command{.program = program, .args = {"-version"}};
  command.options.hidden_window = query.hidden_window;
  command.options.capture_output = query.capture_output;
  command.options.timeout = query.time_limit;
  return tool.Run(command);
}

// An empty path and "magick" (letter for letter) mean the bare name, which
// the query resolves by the rules every image step's run goes through too,
// so what this approves is what the conversion starts.
bool TestMagick(converter::ImageTool& tool, const std::string& path) {
  return RunVersionQuery(tool, path.empty() ? "magick" : path, {.hidden_window = true}).succeeded();
}

bool TestMagick(const std::string& path) {
  converter::ChildProcessTool child;
  return TestMagick(child, path);
}

}  // namespace tools
