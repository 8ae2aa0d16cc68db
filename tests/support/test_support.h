// Helpers shared by the test suites: scratch folders, files, environment
// variables, the current folder and the fake ImageMagick's record of its runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh, empty folder removed again, with everything in it, at the end of
// the test; read-only entries left in it do not stop the removal.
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

// The variable's value as UTF-8, nullopt when it is not set. On Windows it
// is read from the process environment, the one children inherit.
std::optional<std::string> ReadEnvVariable(const std::string& name);
void SetEnv(const std::string& name, const std::optional<std::string>& value);

// Makes `folder` the current folder for the rest of the test; the old one
// comes back when the object goes.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder);
  ~ScopedCurrentFolder();
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path old_;
};

// The runs the fake magick recorded in `log`: one argument vector each, as
// it was given.
std::vector<std::vector<std::string>> ReadFakeMagickLogAsWritten(const std::filesystem::path& log);

// `text` with the run's own folder left out of every path in it: the
// separator and ".orvik-" with its six characters before the next
// separator ("out/.orvik-a1B2c3/work-processed.png" reads
// "out/work-processed.png"), so that a test names each file by the folder
// it was asked for and the name the run gives it.
std::string WithoutWorkFolder(const std::string& text);

// ReadFakeMagickLogAsWritten() with WithoutWorkFolder() applied to every
// argument.
std::vector<std::vector<std::string>> ReadFakeMagickLog(const std::filesystem::path& log);

// The names of the files in a folder, sorted.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

}  // namespace testing_support

namespace testing_support {

// The separator of the entries of PATH: ";" on Windows, ":" elsewhere.
char PathListSeparator();

}  // namespace testing_support
