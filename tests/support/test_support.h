// Helpers shared by the test suites: scratch folders, files, environment
// variables and the fake ImageMagick's record of its runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh, empty folder removed again at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder (or a file in it) as UTF-8 text in the platform's form.
  std::string str(const std::string& name = "") const;

 private:
  std::filesystem::path path_;
};

std::string ToUtf8(const std::filesystem::path& path);
std::filesystem::path FromUtf8(const std::string& path);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// Sets (or with nullopt, removes) an environment variable for the rest of
// the test; the old value comes back when the object goes.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

std::optional<std::string> GetEnv(const std::string& name);
void SetEnv(const std::string& name, const std::optional<std::string>& value);

// The runs the fake magick recorded in `log`: one argument vector each.
std::vector<std::vector<std::string>> ReadFakeMagickLog(const std::filesystem::path& log);

// The names of the files in a folder, sorted.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

}  // namespace testing_support

namespace testing_support {

// The separator of the entries of PATH: ";" on Windows, ":" elsewhere.
char PathListSeparator();

}  // namespace testing_support
