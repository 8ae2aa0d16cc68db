/*
 * Runs the Windows program search and the PATHEXT parsing on a made-up environment and compares
 * what they return with tables of expected results. Each table row becomes one test: its variables
 * and files fill a fresh FakeEnvironment, the function under test asks that environment its
 * questions, and the answer is compared with the row's want. The rows check results only; the
 * order in which paths are tried is checked by one separate test, which reads the log the
 * environment keeps of its file probes. A new rule is covered by adding a row.
 */
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lookpath.h"

namespace platform {
namespace {

// A made-up machine: environment variables and files, each file with an
// identity so that two names of one file (a link, a relative and an absolute
// name) compare as the same file.
class FakeEnvironment : public SearchEnvironment {
 public:
  // Takes both maps by value and moves them in, so a test can pass a const row's maps and the
  // environment still owns its own copies.
  FakeEnvironment(std::map<std::string, std::string> vars, std::map<std::string, int> files)
      : vars_(std::move(vars)), files_(std::move(files)) {}

  // Tells an unset variable (nullopt) from one set to an empty string, a difference several rows
  // depend on. The name is matched exactly, case included, so a row must spell a variable just as
  // the search asks for it.
  std::optional<std::string> Getenv(const std::string& name) const override {
    auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    return it->second;
  }
  // Logs the path before looking it up, so misses are recorded too, in call order and with
  // repeats. Paths are compared as plain text: "magick.EXE" and "magick.exe" are two files here,
  // and so are "sub/magick.exe" and "sub\magick.exe", which lets a row pin down the exact spelling
  // that is probed.
  bool IsExecutableFile(const std::string& path) const override {
    probed_.push_back(path);
    return files_.count(path) > 0;
  }
  // Two names are the same file when both exist and carry the same number. A path missing from the
  // map equals nothing, not even itself. These calls are not logged in probed_.
  bool SameFile(const std::string& a, const std::string& b) const override {
    auto ia = files_.find(a);
    auto ib = files_.find(b);
    return ia != files_.end() && ib != files_.end() && ia->second == ib->second;
  }

  const std::vector<std::string>& probed() const { return probed_; }

 private:
  std::map<std::string, std::string> vars_;
  // The numbers matter only by being equal or different within one environment.
  std::map<std::string, int> files_;
  // Mutable because IsExecutableFile is const in the interface but has to add to the log.
  mutable std::vector<std::string> probed_;
};

// One made-up machine and the answer expected on it. The identities in files decide the rows about
// the current folder: with magick.exe as 1, C:\A\magick.exe as 2 and C:\B\magick.exe as 1, the
// expected answer is nothing, because the first PATH match is another file than the current
// folder's, and the later match in C:\B does not rescue it.
struct SearchCase {
  const char* what;
  std::string name;
  std::map<std::string, std::string> vars;
  std::map<std::string, int> files;  // path -> file identity
  // The exact path text expected, or nullopt when the search must return nothing.
  std::optional<std::string> want;
};

// gtest prints a parameter with this operator when a test fails, so the report shows the row's
// description. It must stay in the namespace of SearchCase to be found.
std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.what; }

// Rows set this variable to "" as well as to "1", and both must switch the current folder off: its
// presence counts, not its value.
const char kNoDot[] = "NoDefaultCurrentDirectoryInExePath";

// Laid out by hand, a case to a line or two.
// clang-format off
const SearchCase kSearchCases[] = {
    {"absolute PATH entry", "magick", {{"PATH", "C:\\IM"}}, {{"C:\\IM\\magick.exe", 1}},
     "C:\\IM\\magick.exe"},
    {"entries tried in order", "magick", {{"PATH", "C:\\A;C:\\B"}},
     {{"C:\\A\\magick.exe", 1}, {"C:\\B\\magick.exe", 2}}, "C:\\A\\magick.exe"},
    {"later entry when the first lacks the file", "magick", {{"PATH", "C:\\A;C:\\B"}},
     {{"C:\\B\\magick.exe", 2}}, "C:\\B\\magick.exe"},
    {"nothing anywhere", "magick", {{"PATH", "C:\\A;C:\\B"}}, {}, std::nullopt},
    {"no PATH at all", "magick", {}, {{"C:\\IM\\magick.exe", 1}}, std::nullopt},
    {"empty entries skipped", "magick", {{"PATH", ";;C:\\IM;"}}, {{"C:\\IM\\magick.exe", 1}},
     "C:\\IM\\magick.exe"},
    {"an empty entry is not the current folder", "magick", {{"PATH", ";"}, {kNoDot, ""}},
     {{"magick.exe", 1}}, std::nullopt},
    {"quoted entry unquoted", "magick", {{"PATH", "\"C:\\Program Files\\IM\";C:\\B"}},
     {{"C:\\Program Files\\IM\\magick.exe", 1}}, "C:\\Program Files\\IM\\magick.exe"},
    {"semicolon inside quotes does not split", "magick", {{"PATH", "\"C:\\a;b\""}},
     {{"C:\\a;b\\magick.exe", 1}}, "C:\\a;b\\magick.exe"},
    {"empty quoted entry skipped", "magick", {{"PATH", "\"\";C:\\IM"}, {kNoDot, ""}},
     {{"magick.exe", 1}, {"C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.exe"},
    {"trailing separator not doubled", "magick", {{"PATH", "C:\\IM\\"}},
     {{"C:\\IM\\magick.exe", 1}}, "C:\\IM\\magick.exe"},
    {"slashes become backslashes", "magick", {{"PATH", "C:/IM/bin"}},
     {{"C:\\IM\\bin\\magick.exe", 1}}, "C:\\IM\\bin\\magick.exe"},

    // PATHEXT
    {"default PATHEXT puts .com before .exe", "magick", {{"PATH", "C:\\IM"}},
     {{"C:\\IM\\magick.com", 1}, {"C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.com"},
    {"empty PATHEXT means the default", "magick", {{"PATH", "C:\\IM"}, {"PATHEXT", ""}},
     {{"C:\\IM\\magick.cmd", 1}}, "C:\\IM\\magick.cmd"},
    {"PATHEXT order, lower-cased", "magick", {{"PATH", "C:\\IM"}, {"PATHEXT", ".EXE;.COM"}},
     {{"C:\\IM\\magick.com", 1}, {"C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.exe"},
    {"extension outside PATHEXT not tried", "magick", {{"PATH", "C:\\IM"}, {"PATHEXT", ".COM"}},
     {{"C:\\IM\\magick.exe", 1}}, std::nullopt},
    {"PATHEXT entry without dot", "magick", {{"PATH", "C:\\IM"}, {"PATHEXT", "exe"}},
     {{"C:\\IM\\magick.exe", 1}}, "C:\\IM\\magick.exe"},
    {"an extensionless file is not a program", "magick", {{"PATH", "C:\\IM"}},
     {{"C:\\IM\\magick", 1}}, std::nullopt},
    {"name with a PATHEXT extension tried as is first", "magick.exe", {{"PATH", "C:\\IM"}},
     {{"C:\\IM\\magick.exe", 1}, {"C:\\IM\\magick.exe.com", 2}}, "C:\\IM\\magick.exe"},
    {"extension matched whatever its case", "magick.EXE", {{"PATH", "C:\\IM"}},
     {{"C:\\IM\\magick.EXE", 1}}, "C:\\IM\\magick.EXE"},
    {"name with another extension gets PATHEXT appended", "tool.v2", {{"PATH", "C:\\IM"}},
     {{"C:\\IM\\tool.v2", 1}, {"C:\\IM\\tool.v2.exe", 2}}, "C:\\IM\\tool.v2.exe"},

    // The current folder and relative entries.
    {"current folder match alone is not returned", "magick", {{"PATH", "C:\\A"}},
     {{"magick.exe", 1}}, std::nullopt},
    {"current folder and PATH hold the same file", "magick", {{"PATH", "C:\\A"}},
     {{"magick.exe", 1}, {"C:\\A\\magick.exe", 1}}, "C:\\A\\magick.exe"},
    {"current folder and PATH hold different files", "magick", {{"PATH", "C:\\A;C:\\B"}},
     {{"magick.exe", 1}, {"C:\\A\\magick.exe", 2}, {"C:\\B\\magick.exe", 1}}, std::nullopt},
    {"current folder skipped when NoDefaultCurrentDirectoryInExePath is set", "magick",
     {{"PATH", "C:\\A"}, {kNoDot, ""}}, {{"magick.exe", 1}, {"C:\\A\\magick.exe", 2}},
     "C:\\A\\magick.exe"},
    {"relative entry alone is not returned", "magick", {{"PATH", "bin"}, {kNoDot, "1"}},
     {{"bin\\magick.exe", 1}}, std::nullopt},
    {"relative entry, then the same file absolute", "magick", {{"PATH", "bin;C:\\IM"}, {kNoDot, "1"}},
     {{"bin\\magick.exe", 1}, {"C:\\IM\\magick.exe", 1}}, "C:\\IM\\magick.exe"},
    {"relative entry, then another file absolute", "magick", {{"PATH", "bin;C:\\IM"}, {kNoDot, "1"}},
     {{"bin\\magick.exe", 1}, {"C:\\IM\\magick.exe", 2}}, std::nullopt},
    {"drive-relative entry counts as relative", "magick", {{"PATH", "C:IM;D:\\IM"}, {kNoDot, "1"}},
     {{"C:IM\\magick.exe", 1}, {"D:\\IM\\magick.exe", 2}}, std::nullopt},
    {"rooted entry without drive counts as relative", "magick", {{"PATH", "\\IM;D:\\IM"}, {kNoDot, "1"}},
     {{"\\IM\\magick.exe", 1}, {"D:\\IM\\magick.exe", 2}}, std::nullopt},
    {"UNC entry counts as absolute", "magick", {{"PATH", "\\\\srv\\share\\IM"}},
     {{"\\\\srv\\share\\IM\\magick.exe", 1}}, "\\\\srv\\share\\IM\\magick.exe"},
    {"current folder remembered, then a relative entry with the same file", "magick",
     {{"PATH", "bin;C:\\IM"}}, {{"magick.exe", 1}, {"bin\\magick.exe", 1}, {"C:\\IM\\magick.exe", 2}},
     "bin\\magick.exe"},
    {"current folder remembered, then a relative entry with another file", "magick",
     {{"PATH", "bin;C:\\IM"}}, {{"magick.exe", 1}, {"bin\\magick.exe", 2}, {"C:\\IM\\magick.exe", 1}},
     std::nullopt},

    // A name that is a path is not searched.
    {"absolute path completed with PATHEXT", "C:\\IM\\magick", {{"PATH", "C:\\A"}},
     {{"C:\\IM\\magick.exe", 1}, {"C:\\A\\C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.exe"},
    {"relative path not searched along PATH", "sub\\magick", {{"PATH", "C:\\A"}},
     {{"C:\\A\\sub\\magick.exe", 1}}, std::nullopt},
    {"relative path checked as it stands", "sub/magick", {{"PATH", "C:\\A"}},
     {{"sub/magick.exe", 1}}, "sub/magick.exe"},
    {"path completed in PATHEXT order", "C:\\IM\\magick", {{"PATHEXT", ".EXE;.COM"}},
     {{"C:\\IM\\magick.com", 1}, {"C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.exe"},
    {"path completed in the default PATHEXT order", "C:\\IM\\magick", {},
     {{"C:\\IM\\magick.com", 1}, {"C:\\IM\\magick.exe", 2}}, "C:\\IM\\magick.com"},
    {"existing path with extension unchanged", "C:\\IM\\magick.exe", {},
     {{"C:\\IM\\magick.exe", 1}, {"C:\\IM\\magick.exe.com", 2}}, "C:\\IM\\magick.exe"},
    {"existing path with any extension unchanged", "C:\\IM\\magick.v7", {},
     {{"C:\\IM\\magick.v7", 1}, {"C:\\IM\\magick.v7.exe", 2}}, "C:\\IM\\magick.v7"},
    {"missing path with extension completed", "C:\\IM\\magick.v7", {}, {{"C:\\IM\\magick.v7.exe", 1}},
     "C:\\IM\\magick.v7.exe"},
    {"a dot in a folder is no extension", "C:\\IM.7\\magick", {}, {{"C:\\IM.7\\magick", 1}}, std::nullopt},
    {"a dot in a folder, completed", "C:\\IM.7\\magick", {}, {{"C:\\IM.7\\magick.exe", 1}},
     "C:\\IM.7\\magick.exe"},
    {"path where nothing exists", "C:\\IM\\magick", {}, {}, std::nullopt},
    {"drive-relative path completed", "C:magick", {}, {{"C:magick.exe", 1}}, "C:magick.exe"},
    {"path to a batch file", "C:\\tools\\magick", {}, {{"C:\\tools\\magick.bat", 1}}, "C:\\tools\\magick.bat"},
    {"empty name", "", {{"PATH", "C:\\A"}}, {{"C:\\A\\.exe", 1}}, std::nullopt},
};
// clang-format on

class LookPathWindowsTest : public testing::TestWithParam<SearchCase> {};

// Comparing the optionals checks both whether something was found and how the path is spelled, so
// a result with the right file but the wrong slashes or extension case fails.
TEST_P(LookPathWindowsTest, FindsWhatWindowsWouldRun) {
  const SearchCase& c = GetParam();
  FakeEnvironment env(c.vars, c.files);
  EXPECT_EQ(LookPathWindows(c.name, env), c.want);
}

// gtest numbers the tests by row index, so inserting a row in the middle renumbers the ones after
// it.
INSTANTIATE_TEST_SUITE_P(Cases, LookPathWindowsTest, testing::ValuesIn(kSearchCases));

TEST(LookPathWindows, TriesCurrentFolderBeforePathWithEveryExtension) {
  // With no files every probe misses, so the search cannot stop early and the log shows its whole
  // path. The variable that switches off the current folder is left unset, so that folder is
  // probed as well.
  FakeEnvironment env({{"PATH", "C:\\A"}, {"PATHEXT", ".exe;.bat"}}, {});
  EXPECT_EQ(LookPathWindows("magick", env), std::nullopt);
  // Two places times two extensions give four probes: all extensions are tried in one place before
  // the next place is looked at. Comparing the whole vector also catches an extra or repeated
  // probe.
  const std::vector<std::string> want = {"magick.exe", "magick.bat", "C:\\A\\magick.exe", "C:\\A\\magick.bat"};
  EXPECT_EQ(env.probed(), want);
}

struct ExtensionsCase {
  const char* what;
  // nullopt leaves PATHEXT unset, while "" sets it to nothing; both must lead to the default list.
  std::optional<std::string> pathext;
  // Order matters, since it is the order in which extensions are tried.
  std::vector<std::string> want;
};

std::ostream& operator<<(std::ostream& os, const ExtensionsCase& c) { return os << c.what; }

// Splitting ";.exe;;.cmd;" at the semicolons gives five pieces, three of them empty, so only
// ".exe" and ".cmd" are expected to remain.
const ExtensionsCase kExtensionsCases[] = {
    {"unset", std::nullopt, {".com", ".exe", ".bat", ".cmd"}},
    {"empty", "", {".com", ".exe", ".bat", ".cmd"}},
    {"lower-cased in order", ".EXE;.Bat", {".exe", ".bat"}},
    {"empty items skipped", ";.exe;;.cmd;", {".exe", ".cmd"}},
    {"missing dot added", "exe;.com", {".exe", ".com"}},
};

// A fixture of its own, because a parameterized suite has one parameter type and these rows are
// not SearchCase.
class PathExtensionsWindowsTest : public testing::TestWithParam<ExtensionsCase> {};

TEST_P(PathExtensionsWindowsTest, ParsesPathext) {
  const ExtensionsCase& c = GetParam();
  std::map<std::string, std::string> vars;
  // Added only when the row has a value; storing an empty string for nullopt would turn the
  // "unset" row into a second "empty" one.
  if (c.pathext) vars["PATHEXT"] = *c.pathext;
  FakeEnvironment env(vars, {});
  EXPECT_EQ(PathExtensionsWindows(env), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathExtensionsWindowsTest, testing::ValuesIn(kExtensionsCases));

}  // namespace
}  // namespace platform
