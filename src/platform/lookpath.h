// The search of a program name along PATH. The rules are pure code over a
// small environment interface, so that tests run either style on any build
// with a fake environment; LookPath() uses the real system and its native rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

class SearchEnvironment {
 public:
  virtual ~SearchEnvironment() = default;
  // The value of an environment variable, or nothing when it is not set
  // (an empty value still counts as set).
  virtual std::optional<std::string> Getenv(const std::string& name) const = 0;
  // Whether `path` names an existing regular file (not a folder). On POSIX
  // the file must also carry an execute bit.
  virtual bool IsExecutableFile(const std::string& path) const = 0;
  // Whether the two paths name the same existing file.
  virtual bool SameFile(const std::string& a, const std::string& b) const = 0;
};

// The executable extensions of PATHEXT, lower case, each starting with ".";
// ".com", ".exe", ".bat", ".cmd" when PATHEXT is unset or empty.
std::vector<std::string> PathExtensionsWindows(const SearchEnvironment& env);

// Whether a program name holds ":", "\\" or "/": by the Windows rules such a
// name is a path and is not searched along PATH.
bool HoldsPathSyntaxWindows(const std::string& name);

// Windows rules for a name that is a path (it holds ":", "\" or "/"): the
// path as it stands when it has an extension and names an existing file,
// else the first existing path + extension of PATHEXT ("C:\IM\magick" gives
// "C:\IM\magick.exe"); nothing when none exists.
std::optional<std::string> CompletePathWindows(const std::string& path, const SearchEnvironment& env);

// Windows rules. A name that is a path is not searched, only completed by
// CompletePathWindows(). Otherwise the places are the
// current folder (unless the variable NoDefaultCurrentDirectoryInExePath is
// set) and then every PATH entry (split on ";" outside quotation marks, the
// quotation marks removed, empty entries skipped); each place is tried with
// every PATHEXT extension appended, and first with the name as it stands
// when its extension is one of them. A match in the current folder, or one
// through a relative entry while nothing is remembered, is only remembered;
// any other match ends the search, which succeeds with it when nothing is
// remembered or when both are the same file. Returns the path found.
std::optional<std::string> LookPathWindows(const std::string& name, const SearchEnvironment& env);

// POSIX rules: a name holding "/" is checked as it stands; otherwise every
// PATH entry in order (an empty entry means the current folder) is tried.
std::optional<std::string> LookPathPosix(const std::string& name, const SearchEnvironment& env);

// The real environment of this process.
const SearchEnvironment& SystemSearchEnvironment();

// The build's native rules over the real environment: the file that a run of
// `name` starts. RunProcess() resolves every program through it, so that a
// program which answered its version query is the one that later runs.
std::optional<std::string> LookPath(const std::string& name);

}  // namespace platform
