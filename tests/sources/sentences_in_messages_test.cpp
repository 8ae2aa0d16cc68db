// Every sentence a user reads (the console's report, the window's log, an
// error text) is worded once, in src/messages: a Hungarian string literal in
// any other source file of src/ fails this test, which names its file, line
// and text. Unit tests (*_test.cpp) quote the sentences they expect and are
// not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hungarian_text.h"
#include "string_literals.h"

namespace source_checks {
namespace {

namespace fs = std::filesystem;

// The window's widget descriptions carry their own labels, menu texts and
// dialog titles. These files may hold Hungarian literals, but no error text.
const std::set<std::string> kWidgetDescriptions = {
    "src/gui/main_window-win32.cpp",      // the main window's fields, buttons, menus and file dialogs
    "src/gui/settings_dialog-win32.cpp",  // the settings dialog
    "src/gui/about_dialog-win32.cpp",     // the about dialog
    "src/gui/preview_window-win32.cpp",   // the preview's title, background choice and Close button
    "src/gui/inno_target_choice.h",       // the items of the main window's "Inno Setup:" list
};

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
std::vector<std::string> HungarianLiterals(const std::string& file, bool errors_only) {
  std::vector<std::string> found;
  for (const StringLiteral& literal : StringLiterals(Read(SourceDir() / file))) {
    if (!IsHungarian(literal.text) || (errors_only && !IsErrorText(literal.text))) continue;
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
    const std::vector<std::string> found = HungarianLiterals(file, kWidgetDescriptions.count(file) != 0);
    misplaced.insert(misplaced.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(misplaced.empty()) << "Hungarian text outside src/messages; word it there and take it from there "
                                    "(a widget description's own label or title may stay, no error text):\n"
                                 << Lines(misplaced);
}

// A file on the list is there and needs to be: one whose Hungarian is gone
// comes off.
TEST(SentencesInMessagesTest, EveryListedFileStillHoldsHungarian) {
  for (const std::string& file : kWidgetDescriptions) {
    ASSERT_TRUE(fs::exists(SourceDir() / file)) << file;
    EXPECT_FALSE(HungarianLiterals(file, false).empty())
        << file << " holds no Hungarian literal any more: take it off the list in " << __FILE__;
  }
}

// The scan reads the tree it checks: the sentences of src/messages are there
// for it to find.
TEST(SentencesInMessagesTest, TheScanFindsTheSentencesOfMessages) {
  const std::vector<std::string> files = SourceFiles();
  ASSERT_NE(std::find(files.begin(), files.end(), "src/messages/stops.cpp"), files.end());
  EXPECT_FALSE(HungarianLiterals("src/messages/stops.cpp", true).empty());
  EXPECT_FALSE(HungarianLiterals("src/messages/console_voice.cpp", true).empty());
}

}  // namespace
}  // namespace source_checks
