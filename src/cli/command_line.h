// The console program's options, as parsed from its command line (the window's
// stored settings are config::Settings).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "converter/catalogue.h"

namespace cli {

struct Options {
  bool help = false;        // -help
  bool short_help = false;  // -h
  int64_t margin = converter::kDefaultMargin;
  std::optional<double> margin_percent;  // -margin N%: a share of the picture, in place of `margin`
  bool no_trim = false;
  std::string output;
  bool no_ico = false;
  bool no_favicon = false;
  bool no_wizard = false;
  bool no_small = false;
  bool bmp = false;         // the wizard bitmaps as BMP instead of PNG
  std::string inno;         // -inno: the Inno Setup version the wizard bitmaps are made for; empty: none
  std::string dark;         // -dark: the source of the dark pages' bitmaps; empty: none
  std::string ico_sizes;    // -ico-sizes: the application icon's sizes; empty: the default set
  bool inno_given = false;  // -inno was given, even with an empty value
  bool ico_sizes_given = false;
  std::string iss;             // -iss: the Inno Setup include file to write; empty: none
  std::string script;          // -script: the user's .iss whose wizard settings count; empty: none
  bool quiet = false;          // -quiet: warnings and errors alone
  bool json = false;           // -json: one JSON document on standard output
  bool strict = false;         // -strict: exit status 1 when a requested output failed
  bool verbose = false;        // -verbose
  bool short_verbose = false;  // -v
  std::vector<std::string> positional;

  bool wants_help() const { return help || short_help; }
  bool is_verbose() const { return verbose || short_verbose; }
};

// Parses the arguments after the program name. On a rejected command line
// the parser's line has gone to standard error and the help to standard
// output, and the result is false: the program then exits with status 2.
bool ParseCommandLine(const std::vector<std::string>& args, Options* options);

}  // namespace cli
