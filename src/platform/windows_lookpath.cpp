// The Windows program search, written over SearchEnvironment so that it runs
// (and is tested) on every build.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/lookpath.h"
#include "platform/paths.h"

namespace platform {
namespace {

// The extension of the last element of `path` ("" when it has none).
std::string ExtensionOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return "";
  const size_t separator = path.find_last_of(":\\/");
  if (separator != std::string::npos && separator > dot) return "";
  return path.substr(dot);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  for (const std::string& entry : list) {
    if (entry == item) return true;
  }
  return false;
}

// PATH split on ";" as Windows does: a ";" between quotation marks does not
// split, and the quotation marks themselves are removed.
std::vector<std::string> SplitPathList(const std::string& list) {
  std::vector<std::string> entries;
  if (list.empty()) return entries;
  std::string current;
  bool quoted = false;
  for (char c : list) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      entries.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  entries.push_back(current);
  return entries;
}

// The first of `file` + extension, in the order of `extensions`, that names
// an executable file.
std::optional<std::string> AppendPathExtension(const std::string& file, const std::vector<std::string>& extensions,
                                               const SearchEnvironment& env) {
  for (const std::string& extension : extensions) {
    std::string candidate = file + extension;
    if (env.IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// A place of the search: `file` as it stands when its extension is one of
// `extensions`, else completed with them.
std::optional<std::string> FindInPlace(const std::string& file, const std::vector<std::string>& extensions,
                                       const SearchEnvironment& env) {
  if (Contains(extensions, ToLowerAscii(ExtensionOf(file))) && env.IsExecutableFile(file)) {
    return file;
  }
  return AppendPathExtension(file, extensions, env);
}

}  // namespace

bool HoldsPathSyntaxWindows(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

std::vector<std::string> PathExtensionsWindows(const SearchEnvironment& env) {
  const std::string value = ToLowerAscii(env.Getenv("PATHEXT").value_or(""));
  if (value.empty()) return {".com", ".exe", ".bat", ".cmd"};
  std::vector<std::string> extensions;
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find(';', start);
    if (end == std::string::npos) end = value.size();
    std::string extension = value.substr(start, end - start);
    if (!extension.empty()) {
      if (extension[0] != '.') extension.insert(0, ".");
      extensions.push_back(extension);
    }
    start = end + 1;
  }
  return extensions;
}

std::optional<std::string> CompletePathWindows(const std::string& path, const SearchEnvironment& env) {
  if (!ExtensionOf(path).empty() && env.IsExecutableFile(path)) return path;
  return AppendPathExtension(path, PathExtensionsWindows(env), env);
}

std::optional<std::string> LookPathWindows(const std::string& name, const SearchEnvironment& env) {
  if (name.empty()) return std::nullopt;
  if (HoldsPathSyntaxWindows(name)) return CompletePathWindows(name, env);
  const std::vector<std::string> extensions = PathExtensionsWindows(env);

  // A match that may not be returned by itself: one in the current folder,
  // or one reached through a relative PATH entry. It stands only when the
  // first later match is the same file.
  std::optional<std::string> remembered;
  if (!env.Getenv("NoDefaultCurrentDirectoryInExePath")) {
    remembered = FindInPlace(paths::JoinWindows(".", name), extensions, env);
  }

  for (const std::string& dir : SplitPathList(env.Getenv("PATH").value_or(""))) {
    if (dir.empty()) continue;
    std::optional<std::string> found = FindInPlace(paths::JoinWindows(dir, name), extensions, env);
    if (!found) continue;
    if (!remembered && !paths::IsAbsWindows(*found)) {
      remembered = found;
      continue;
    }
    if (!remembered || env.SameFile(*remembered, *found)) return found;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
