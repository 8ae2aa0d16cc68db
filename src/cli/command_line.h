// The console program's options, as parsed from its command line (the window's
// stored settings are config::Settings): what each option asks for
// (options::Values, filled by the rows of options/option_table.h) and the
// arguments after them.
#pragma once

#include <string>
#include <vector>

#include "options/values.h"

namespace cli {

struct Options : options::Values {
  std::vector<std::string> positional;

  bool wants_help() const { return help || short_help; }
  bool is_verbose() const { return verbose || short_verbose; }
};

// Parses the arguments after the program name by the option table. On a
// rejected command line the parser's line has gone to standard error and
// the help to standard output, and the result is false: the program then
// exits with status 2.
bool ParseCommandLine(const std::vector<std::string>& args, Options* options);

}  // namespace cli
