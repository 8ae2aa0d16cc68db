// Which file a Windows version test starts for a chosen path.
#include <string>

#include "config/test_magick.h"

namespace config {
namespace {

// A dot counts only after the last separator: in "C:\IM.7\magick" the separator comes later, so
// there is no extension.
bool HasExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  const size_t separator = path.find_last_of(":\\/");
  return separator == std::string::npos || separator < dot;
}

}  // namespace

std::optional<std::string> programForTestWindows(const std::string& path,
                                                 const platform::SearchEnvironment& env) {
  if (path.find_first_of(":\\/") == std::string::npos) return path;
  if (HasExtension(path) && env.IsExecutableFile(path)) return path;
  for (const std::string& extension : platform::PathExtensionsWindows(env)) {
    // The extension is appended, never swapped: a missing "magick.v7" is tried as "magick.v7.exe".
    std::string candidate = path + extension;
    if (env.IsExecutableFile(candidate)) return candidate;
  }
  // An existing file without an extension also ends here if no completed name exists.
  return std::nullopt;
}

}  // namespace config
