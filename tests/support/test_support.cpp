/*
 * Gives tests scratch state that undoes itself, and readers for what the programs they run leave
 * behind. TempDir, ScopedEnv and ScopedCurrentFolder each make their change in the constructor and
 * undo it in the destructor, so nested objects must end in reverse order, as locals do. A
 * ScopedCurrentFolder inside a TempDir is declared after it, so that the process has left the
 * folder before its removal. The log readers build on ReadFile() and turn each line into one
 * argument vector.
 */
#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#ifdef _WIN32
#include <windows.h>

#include "platform/utf16-win32.h"
#endif

namespace testing_support {

std::string ToUtf8(const std::filesystem::path& path) {
  // u8string() gives UTF-8 whatever the system's code page. Its char8_t text does not convert to
  // std::string, hence the copy by range.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path FromUtf8(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

TempDir::TempDir() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("orvik-test-" + std::to_string(random()));
    // False means that the name is already taken, so another number is tried; other failures
    // throw.
    if (std::filesystem::create_directory(path_)) break;
  }
  // Compare paths as the programs under test will print them.
  path_ = std::filesystem::canonical(path_);
}

TempDir::~TempDir() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // The walk below does not visit the top folder itself, so its permissions are restored here,
  // before it is opened.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // Each folder is made writable before the walk goes into it. Links are
  // left alone: their targets lie outside the folder.
  std::error_code walk;
  for (fs::recursive_directory_iterator it(path_, walk), end; !walk && it != end; it.increment(walk)) {
    if (it->is_symlink(ignored)) continue;
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

std::string TempDir::str(const std::string& name) const {
  // Appending an empty name would leave a separator at the end of the path.
  return ToUtf8(name.empty() ? path_ : path_ / FromUtf8(name));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // A file that cannot be opened gives "", the same as an empty one.
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::optional<std::string> ReadEnvVariable(const std::string& name) {
#ifdef _WIN32
  const std::wstring wide_name = platform::win32::Widen(name);
  // The size asked for counts the closing null, so only a missing variable
  // gives 0.
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  // The second call returns the length without the closing null, so the resize drops it: "abc"
  // asks for 4 characters and ends with 3.
  value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), size));
  return platform::win32::Narrow(value);
#else
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
#endif
}

void SetEnv(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
  // Both the C runtime's copy (getenv) and the process environment that
  // children inherit.
  const std::string assignment = name + "=" + value.value_or("");
  _putenv(assignment.c_str());
  // This comes second for the sake of an empty value: _putenv() takes "NAME=" as a removal, and
  // this call then sets the variable, empty, for children.
  SetEnvironmentVariableW(platform::win32::Widen(name).c_str(),
                          value ? platform::win32::Widen(*value).c_str() : nullptr);
#else
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
#endif
}

// `old_` is read through `name_`, since `name` has been moved from by then; `name_` must therefore
// stay declared before `old_`.
ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), old_(ReadEnvVariable(name_)) {
  SetEnv(name_, value);
}

ScopedEnv::~ScopedEnv() { SetEnv(name_, old_); }

ScopedCurrentFolder::ScopedCurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder() {
  std::error_code ignored;
  // The error code keeps a vanished old folder from throwing out of a destructor.
  std::filesystem::current_path(old_, ignored);
}

std::string WithoutWorkFolder(const std::string& text) {
  // The lookahead leaves the second separator in place to join the path again. A path that ends
  // with the work folder has none and stays unchanged.
  static const std::regex kWorkFolder(R"([/\\]\.orvik-[A-Za-z0-9]{6}(?=[/\\]))");
  return std::regex_replace(text, kWorkFolder, "");
}

std::vector<std::vector<std::string>> ReadFakeMagickLogAsWritten(const std::filesystem::path& log) {
  std::vector<std::vector<std::string>> runs;
  std::istringstream lines(ReadFile(log));
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> args;
    size_t start = 0;
    for (;;) {
      const size_t tab = line.find('\t', start);
      // Without a further tab the count is huge and substr() stops at the line's end. Empty
      // arguments are kept, and an empty line gives one empty argument.
      args.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    runs.push_back(args);
  }
  return runs;
}

std::vector<std::vector<std::string>> ReadFakeMagickLog(const std::filesystem::path& log) {
  std::vector<std::vector<std::string>> runs = ReadFakeMagickLogAsWritten(log);
  for (std::vector<std::string>& run : runs) {
    for (std::string& arg : run) arg = WithoutWorkFolder(arg);
  }
  return runs;
}

std::vector<std::string> ListFolder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(ToUtf8(entry.path().filename()));
  // Directory iteration has no fixed order, so sorting makes the result comparable; it goes by
  // bytes, with "B" before "a".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support

namespace testing_support {

char PathListSeparator() {
#ifdef _WIN32
  return ';';
#else
  return ':';
#endif
}

}  // namespace testing_support
