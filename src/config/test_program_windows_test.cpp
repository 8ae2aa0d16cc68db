/*
 * Checks how a chosen Windows path becomes the program to start, without touching real files or
 * variables. Each case supplies its own variables and file names to a fake environment, so the
 * rules can be tested on other platforms as well.
 */
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "config/test_magick.h"

namespace config {
namespace {

// Answers lookups from a map of variables and a set of existing files, both fixed at construction.
class FakeEnvironment : public platform::SearchEnvironment {
 public:
  FakeEnvironment(std::map<std::string, std::string> vars, std::set<std::string> files)
      : vars_(std::move(vars)), files_(std::move(files)) {}
  std::optional<std::string> Getenv(const std::string& name) const override {
    auto it = vars_.find(name);
    // An unset variable gives nothing rather than an empty string; cases without PATHEXT depend on
    // this to get the default extensions.
    if (it == vars_.end()) return std::nullopt;
    return it->second;
  }
  // The match is letter for letter, unlike on a Windows disk. The case with PATHEXT ".EXE;.COM"
  // expects "magick.exe", so the extensions must arrive in lower case.
  bool IsExecutableFile(const std::string& path) const override { return files_.count(path) > 0; }
  bool SameFile(const std::string& a, const std::string& b) const override {
    return a == b && files_.count(a) > 0;
  }

 private:
  std::map<std::string, std::string> vars_;
  std::set<std::string> files_;
};

struct ProgramCase {
  const char* what;
  std::string path;
  std::map<std::string, std::string> vars;
  std::set<std::string> files;
  // Nothing here means that there is no program to start.
  std::optional<std::string> want;
};

std::ostream& operator<<(std::ostream& os, const ProgramCase& c) { return os << c.what; }

// The two order cases have the same files but different winners: ".EXE;.COM" picks the .exe, the
// default list the .com. Bare names come back unchanged even with no files at all, because they
// are left to the later search.
const ProgramCase kProgramCases[] = {
    {"path without extension completed", "C:\\IM\\magick", {}, {"C:\\IM\\magick.exe"}, "C:\\IM\\magick.exe"},
    {"PATHEXT order", "C:\\IM\\magick", {{"PATHEXT", ".EXE;.COM"}},
     {"C:\\IM\\magick.com", "C:\\IM\\magick.exe"}, "C:\\IM\\magick.exe"},
    {"default PATHEXT order", "C:\\IM\\magick", {}, {"C:\\IM\\magick.com", "C:\\IM\\magick.exe"},
     "C:\\IM\\magick.com"},
    {"existing path with extension unchanged", "C:\\IM\\magick.exe", {},
     {"C:\\IM\\magick.exe", "C:\\IM\\magick.exe.com"}, "C:\\IM\\magick.exe"},
    {"any extension counts", "C:\\IM\\magick.v7", {}, {"C:\\IM\\magick.v7"}, "C:\\IM\\magick.v7"},
    {"missing path with extension completed", "C:\\IM\\magick.v7", {}, {"C:\\IM\\magick.v7.exe"},
     "C:\\IM\\magick.v7.exe"},
    {"a dot in a folder is no extension", "C:\\IM.7\\magick", {}, {"C:\\IM.7\\magick"}, std::nullopt},
    {"a dot in a folder, completed", "C:\\IM.7\\magick", {}, {"C:\\IM.7\\magick.exe"},
     "C:\\IM.7\\magick.exe"},
    {"nothing exists", "C:\\IM\\magick", {}, {}, std::nullopt},
    {"relative path with a slash", "sub/magick", {}, {"sub/magick.exe"}, "sub/magick.exe"},
    {"drive-relative path", "C:magick", {}, {"C:magick.exe"}, "C:magick.exe"},
    {"bare name left to the search", "Magick", {}, {}, "Magick"},
    {"bare name with extension left to the search", "magick.exe", {}, {}, "magick.exe"},
};

class ProgramForTestWindowsTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramForTestWindowsTest, CompletesWithPathext) {
  const ProgramCase& c = GetParam();
  FakeEnvironment env(c.vars, c.files);
  EXPECT_EQ(programForTestWindows(c.path, env), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramForTestWindowsTest, testing::ValuesIn(kProgramCases));

}  // namespace
}  // namespace config
