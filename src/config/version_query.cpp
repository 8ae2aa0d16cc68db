#include "config/version_query.h"

#include "config/config.h"
#include "platform/process.h"

namespace config {

bool TestMagickWithin(const std::string& path, std::chrono::milliseconds bound) {
  // An empty path and "magick" (letter for letter) mean the bare name. The
  // process layer resolves the program by the rules every image step's run
  // goes through too (on Windows a path is completed with PATHEXT), so what
  // this query approves is what the conversion starts.
  const std::string program = path.empty() ? "magick" : path;
  platform::ProcessOptions options;
  options.hidden_window = true;
  options.capture_output = false;
  options.timeout = bound;
  options.timeout_text = "a verziólekérdezés nem ért véget időben";
  return platform::RunProcess(program, {"-version"}, options).succeeded();
}

bool TestMagick(const std::string& path) { return TestMagickWithin(path, kTestMagickTimeout); }

}  // namespace config
