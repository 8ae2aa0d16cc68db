// The Convert button of the main window, all of it:
//
//   convert_button_fields.h   what the button reads from the window's fields
//                             and the engine's request made from them;
//   convert_button.cpp        Convert: one run of the engine, its events
//                             written as log lines (LogReporter), apart from
//                             the window and tested on every build;
//   convert_button-win32.cpp  the click, the background task and the log
//                             view: the button on the real window, members
//                             of gui::MainWindow (gui/main_window.h),
//                             Windows only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converter/image_tool.h"
#include "gui/convert_button_fields.h"
#include "pipeline/stop.h"

namespace gui {

// Receives each log line, without a line ending.
using OnLog = std::function<void(const std::string& line)>;

// Runs one conversion of `fields` (RequestFromFields), every ImageMagick and
// SVG-renderer run and the version query through `tool`, and returns when it
// is over: why the run stopped, or nothing when it ran to its end.
// `on_log` (may be empty) is called on the caller's thread, synchronously,
// once per line, in the catalogue's order; the stop is not logged but
// returned (messages::ClosingLine and LogStopMessage word it). `made` (may
// be null) gets the full paths of the outputs made, in the order made.
std::optional<pipeline::Stop> Convert(const ConversionFields& fields, std::shared_ptr<converter::ImageTool> tool,
                                      const OnLog& on_log, std::vector<std::string>* made = nullptr);

}  // namespace gui
