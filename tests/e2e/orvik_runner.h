// Runs the built console program as a child process, the way a user does.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct OrvikRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs orvik with `args` in the folder `cwd`. A `launcher` (a program and
// its arguments) runs it instead, with the program's path and `args` after
// its own; `program` replaces the built orvik when not empty.
OrvikRun RunOrvik(const std::vector<std::string>& args, const std::string& cwd,
                  const std::vector<std::string>& launcher = {}, const std::string& program = "");

// The path of the orvik program under test.
std::string OrvikPath();

// The platform's path joining, for expected report lines.
std::string Join(const std::string& a, const std::string& b);

// The 47 lines of the help, as the program prints them.
std::string HelpText();

// The report lines around the margin step and the four sections, in order.
std::string SampleReport(const std::string& source, const std::string& folder);

// A report of -v without its "  Parancs: ..." echo lines; `echoes` (when
// given) gets their number.
std::string WithoutEchoLines(const std::string& report, size_t* echoes = nullptr);

// The "  Parancs: " lines of a -v report, without that prefix and without
// the run's own folder in their paths (testing_support::WithoutWorkFolder).
std::vector<std::string> EchoedCommands(const std::string& report);

}  // namespace e2e
