// Where the console program's lines go under -quiet and -json, and whether
// standard output took them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class ReportMode {
  kFull,   // the whole report
  kQuiet,  // -quiet: warnings and errors alone
  kJson,   // -json: nothing but the JSON document at the end
};

class ConsoleOut {
 public:
  explicit ConsoleOut(ReportMode mode) : mode_(mode) {}

  ReportMode mode() const { return mode_; }

  // A line of the report: printed in the full report only.
  void Line(const std::string& line);
  void Lines(const std::vector<std::string>& lines);
  // A warning or an error line: printed in the full and the quiet report
  // (the quiet one without the empty lines that set it off), kept for the
  // JSON document.
  void Warning(const std::string& line);
  void Error(const std::string& line);
  // Text printed whatever the mode: the JSON document itself.
  void Document(std::string_view text);

  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::vector<std::string>& errors() const { return errors_; }

  // Whether a write to standard output failed for another reason than a
  // reader that has gone (a full disk, a device error).
  bool write_failed() const { return write_failed_; }

 private:
  void Write(std::string_view text);

  const ReportMode mode_;
  std::vector<std::string> warnings_;
  std::vector<std::string> errors_;
  bool write_failed_ = false;
};

}  // namespace cli
