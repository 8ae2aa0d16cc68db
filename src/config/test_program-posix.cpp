#include "config/test_magick.h"

namespace config {

// A path is run as given; a bare name is searched along PATH when started.
std::optional<std::string> programForTest(const std::string& path) { return path; }

}  // namespace config
