#include "gui/conversion.h"

#include "gui/main_window.h"

namespace gui {

void onConvert() {}

void appendLog(const std::string& line) { refs.logView.AppendText(line + "\r\n"); }

}  // namespace gui
