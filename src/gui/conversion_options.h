// What the Convert button reads from the main window and hands to a run,
// apart from the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pipeline/convert.h"

namespace gui {

// The controls' contents when the button is pressed.
struct ConversionFields {
  std::string source_text;
  std::string output_text;
  double margin_value = 0;  // the number edit's value
  bool no_trim = false;
  bool no_ico = false;
  bool no_favicon = false;
  bool no_wizard = false;
  bool no_small = false;
  bool bmp = false;
};

// `text` without leading and trailing white space: ASCII blanks and control
// white space (tab, LF, VT, FF, CR), and the Unicode spaces U+0085, U+00A0,
// U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
std::string TrimSpace(const std::string& text);

// The margin of a run: the value truncated toward zero and held within 0-100
// (what the margin field allows); a value that is no number gives 0.
int64_t MarginFromValue(double value);

// The Options record of one run: source and output folder trimmed, the
// margin truncated, the five skip switches and the BMP switch as ticked,
// Verbose off, `on_log` for the log lines.
pipeline::Options BuildOptions(const ConversionFields& fields, std::function<void(const std::string&)> on_log);

// The closing line of a run's log: "Kész!" or "Hiba: " and the message.
std::string ClosingLine(const platform::Status& error);

}  // namespace gui
