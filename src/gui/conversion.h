// The Convert button of the main window.
#pragma once

#include <string>

namespace gui {

// Click of the Convert button.
void onConvert();

// Appends `line` and CR LF at the end of the log; from any thread.
void appendLog(const std::string& line);

}  // namespace gui
