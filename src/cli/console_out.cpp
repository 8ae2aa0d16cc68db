/*
 * Sorts the console program's lines by report mode and sends what passes to standard output
 * through one private write, whose failure flag stays set once raised.
 */
#include "cli/console_out.h"

#include "platform/console.h"

namespace cli {

void ConsoleOut::Write(std::string_view text) {
  if (platform::WriteStdout(text) == platform::WriteResult::kFailed) write_failed_ = true;
}

void ConsoleOut::Line(const std::string& line) {
  if (mode_ == ReportMode::kFull) Write(line + "\n");
}

void ConsoleOut::Lines(const std::vector<std::string>& lines) {
  if (mode_ != ReportMode::kFull) return;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  Write(text);
}

void ConsoleOut::Warning(const std::string& line) {
  // Kept in every mode, so -json, which prints nothing here, still has the line; empty lines are
  // only spacing and are not kept.
  if (!line.empty()) warnings_.push_back(line);
  if (mode_ == ReportMode::kFull || (mode_ == ReportMode::kQuiet && !line.empty())) Write(line + "\n");
}

void ConsoleOut::Error(const std::string& line) {
  if (!line.empty()) errors_.push_back(line);
  if (mode_ == ReportMode::kFull || (mode_ == ReportMode::kQuiet && !line.empty())) Write(line + "\n");
}

void ConsoleOut::Document(std::string_view text) { Write(text); }

}  // namespace cli
