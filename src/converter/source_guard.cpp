/*
 * Scans the planned paths in list order and stops at the first match; an empty list gives nullopt.
 */
#include "converter/source_guard.h"

#include "platform/files.h"

namespace converter {

std::optional<std::string> FindSourceCollision(const std::string& source, const std::vector<std::string>& planned) {
  for (const std::string& path : planned) {
    if (platform::NameOneFile(source, path)) return path;
  }
  return std::nullopt;
}

}  // namespace converter
