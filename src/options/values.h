// What the options of the console program ask for, as the parser leaves
// them: each field is the target of one option's row (option_table.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "converter/catalogue.h"

namespace options {

struct Values {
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
  std::string wizard_style;    // -wizard-style: classic or modern; empty: Setup's default
  std::string wizard_size;     // -wizard-size: PERCENT or PERCENT,PERCENT; empty: Setup's default
  std::string back;            // -back: the source of the pages' background pictures; empty: none
  std::string back_dark;       // -back-dark: that of the dark pages' background; empty: none
  bool verbose = false;        // -verbose
  bool short_verbose = false;  // -v
};

}  // namespace options
