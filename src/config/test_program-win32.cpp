/*
 * Completes a candidate path using the real system's search environment.
 */
#include "config/test_magick.h"

namespace config {

std::optional<std::string> programForTest(const std::string& path) {
  return programForTestWindows(path, platform::SystemSearchEnvironment());
}

}  // namespace config
