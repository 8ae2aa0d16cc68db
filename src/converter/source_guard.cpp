#include "converter/source_guard.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace converter {

std::optional<std::string> FindSourceCollision(const std::string& source, const std::vector<std::string>& planned) {
  const std::string clean_source = platform::paths::Clean(source);
  for (const std::string& path : planned) {
    // The text comparison covers a source whose status cannot be read.
    if (platform::paths::Clean(path) == clean_source || platform::SameFile(source, path)) return path;
  }
  return std::nullopt;
}

}  // namespace converter
