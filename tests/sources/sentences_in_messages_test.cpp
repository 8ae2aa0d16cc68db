// Every text a user reads (the console's report, the window's log, an error
// text, the window's menus, titles, buttons and list items) is worded once,
// in src/messages: a Hungarian string literal in any other source file of
// src/ fails this test, which names its file, line and text. No file is
// exempt. Unit tests (*_test.cpp) quote the sentences they expect and are
// not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "hungarian_text.h"
#include "string_literals.h"

namespace source_checks {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return fs::path(ORVIK_SOURCE_DIR); }

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// src/'s C++ files, as paths from the source folder ("src/cli/run.cpp"),
// without the unit tests.
std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceDir() / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if ((extension != ".h" && extension != ".cpp") || name.ends_with("_test.cpp")) continue;
    files.push_back(fs::relative(entry.path(), SourceDir()).generic_string());
  }
  return files;
}

// The Hungarian literals of `file`, each as "file:line: "text"".
std::vector<std::string> HungarianLiterals(const std::string& file) {
  std::vector<std::string> found;
  for (const StringLiteral& literal : StringLiterals(Read(SourceDir() / file))) {
    if (!IsHungarian(literal.text)) continue;
    found.push_back(file + ":" + std::to_string(literal.line) + ": \"" + literal.text + "\"");
  }
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::ostringstream text;
  for (const std::string& line : lines) text << "  " << line << "\n";
  return text.str();
}

TEST(SentencesInMessagesTest, NoSourceOutsideMessagesWordsASentence) {
  std::vector<std::string> misplaced;
  for (const std::string& file : SourceFiles()) {
    if (file.starts_with("src/messages/")) continue;
    const std::vector<std::string> found = HungarianLiterals(file);
    misplaced.insert(misplaced.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(misplaced.empty()) << "Hungarian text outside src/messages; word it there and take it from there:\n"
                                 << Lines(misplaced);
}

// The scan reads the tree it checks: the sentences of src/messages, and the
// window's own texts there, are there for it to find.
TEST(SentencesInMessagesTest, TheScanFindsTheSentencesOfMessages) {
  const std::vector<std::string> files = SourceFiles();
  for (const char* file :
       {"src/messages/stops.cpp", "src/messages/console_voice.cpp", "src/messages/window_texts.cpp",
        "src/messages/settings_texts.cpp", "src/messages/menu_texts.cpp", "src/messages/about_texts.cpp"}) {
    ASSERT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
    EXPECT_FALSE(HungarianLiterals(file).empty()) << file;
  }
}

}  // namespace
}  // namespace source_checks
