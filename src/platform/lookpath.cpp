// The POSIX program search, written over SearchEnvironment like the Windows
// one (windows_lookpath.cpp).
#include "platform/lookpath.h"

#include "platform/paths.h"

namespace platform {

std::optional<std::string> LookPathPosix(const std::string& name, const SearchEnvironment& env) {
  if (name.find('/') != std::string::npos) {
    if (env.IsExecutableFile(name)) return name;
    return std::nullopt;
  }
  const std::string path_list = env.Getenv("PATH").value_or("");
  size_t start = 0;
  while (start <= path_list.size()) {
    size_t end = path_list.find(':', start);
    if (end == std::string::npos) end = path_list.size();
    std::string dir = path_list.substr(start, end - start);
    if (dir.empty()) dir = ".";
    const std::string candidate = paths::JoinPosix(dir, name);
    if (env.IsExecutableFile(candidate)) {
      // A match through a relative entry would run whatever lies in the
      // current folder: refuse it rather than run it.
      if (!paths::IsAbsPosix(candidate)) return std::nullopt;
      return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace platform
