// A stand-in for the platform's console in the fuzz targets: this file's
// recording_console.cpp defines platform::WriteStdout and WriteStderr, so
// the platform library's own console object is not linked, and everything
// the code under test prints is kept in memory instead of reaching the
// terminal.
#pragma once

#include <string>

namespace fuzz {

struct ConsoleRecord {
  std::string out;  // everything written to standard output
  std::string err;  // everything written to standard error
  // One letter per write, in order: 'o' standard output, 'e' standard error.
  std::string writes;
};

// What was written since the last ClearConsole().
const ConsoleRecord& Console();
void ClearConsole();

}  // namespace fuzz
