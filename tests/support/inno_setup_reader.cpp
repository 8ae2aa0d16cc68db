/*
 * Parses Inno Setup text in two steps: physical lines are joined into logical ones, then the
 * directives of [Setup] are picked from those, so a value spread over several lines arrives as
 * one. SplitInnoFileList is a separate last step for a value that holds a list.
 */
#include "inno_setup_reader.h"

namespace testing_support {
namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "Dir=C:\out\" does not continue, since no blank stands before its last backslash.
bool ContinuesOnNextLine(const std::string& line) {
  return line.size() >= 2 && line.back() == '\\' && (line[line.size() - 2] == ' ' || line[line.size() - 2] == '\t');
}

}  // namespace

std::vector<std::string> JoinInnoLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string pending;
  size_t start = 0;
  // With `<=`, text ending in a newline yields one more, empty line, and so does empty text.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Must come before the continuation check, or a CRLF ending would hide the backslash.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (ContinuesOnNextLine(line)) {
      pending += line.substr(0, line.size() - 1);
    } else {
      lines.push_back(pending + line);
      pending.clear();
    }
    start = end + 1;
  }
  // Reached when the text ends in a continued line with no newline after it.
  if (!pending.empty()) lines.push_back(pending);
  return lines;
}

// `directives` is not cleared: a repeated name keeps its last value, and entries read before a bad
// line stay.
bool ReadInnoSetupSection(const std::string& text, std::map<std::string, std::string>* directives, std::string* err) {
  bool in_setup = false;
  for (const std::string& raw : JoinInnoLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      in_setup = line == "[Setup]";
      continue;
    }
    if (!in_setup) continue;
    const size_t equals = line.find('=');
    if (equals == std::string::npos || Trim(line.substr(0, equals)).empty()) {
      *err = "not a directive: " + line;
      return false;
    }
    (*directives)[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
  }
  return true;
}

std::vector<std::string> SplitInnoFileList(const std::string& value) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t comma = value.find(',', start);
    // Empty items are kept: "a,,b" gives three, and an empty value gives one.
    items.push_back(Trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

}  // namespace testing_support
