// Reads an Inno Setup [Setup] fragment the way the compiler does, so tests
// can check that what the console program prints would compile.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testing_support {

// The preprocessor's line joining: a line that ends in a backslash preceded
// by a blank or a tab is joined with the next (the backslash dropped). A
// line ending in anything else, a comma included, ends there.
std::vector<std::string> JoinInnoLines(const std::string& text);

// The directives of the [Setup] section: "Name=value", the name and the
// value trimmed of blanks; comment lines (";") and empty lines skipped.
// Returns false, with `err` naming the line, when a line of the section is
// not a directive.
bool ReadInnoSetupSection(const std::string& text, std::map<std::string, std::string>* directives, std::string* err);

// A directive's comma-separated file list, each item trimmed.
std::vector<std::string> SplitInnoFileList(const std::string& value);

}  // namespace testing_support
