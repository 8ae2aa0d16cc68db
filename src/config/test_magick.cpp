/*
 * Decides whether a candidate program works by running it with "-version" under a time limit and
 * taking the process result as the answer.
 */
#include "config/test_magick.h"

#include <vector>

#include "config/config.h"
#include "platform/process.h"

namespace config {

bool testMagickWithin(const std::string& path, std::chrono::milliseconds bound) {
  // An empty path and "magick" (letter for letter) mean the bare name.
  std::string program = "magick";
  if (!path.empty() && path != "magick") {
    const std::optional<std::string> resolved = programForTest(path);
    // With no file to start, the answer is no and no process is run.
    if (!resolved) return false;
    program = *resolved;
  }
  platform::ProcessOptions options;
  options.hidden_window = true;
  // Only success counts, so the version text is not collected.
  options.capture_output = false;
  options.timeout = bound;
  options.timeout_text = "a verziólekérdezés nem ért véget időben";
  return platform::RunProcess(program, {"-version"}, options).succeeded();
}

bool TestMagick(const std::string& path) { return testMagickWithin(path, kTestMagickTimeout); }

}  // namespace config
