// The Convert button of the main window, all of it:
//
//   convert_button_fields.h   what the button reads from the window's fields
//                             and the engine's request made from them;
//   convert_button.cpp        Convert: one run of the engine, its events
//                             written as log lines (LogReporter), apart from
//                             the window and tested on every build;
//   convert_button-win32.cpp  the click, the background task and the log
//                             view: the button on the real window, Windows
//                             only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converter/image_tool.h"
#include "gui/convert_button_fields.h"
#include "platform/status.h"

namespace gui {

// Receives each log line, without a line ending.
using OnLog = std::function<void(const std::string& line)>;

// Runs one conversion of `fields` (RequestFromFields), every ImageMagick and
// SVG-renderer run and the version query through `tool`, and returns when it
// is over: the error that stopped the run, or Ok. `on_log` (may be empty) is
// called on the caller's thread, synchronously, once per line, in the
// catalogue's order; the stopping error is not logged but returned. `made`
// (may be null) gets the full paths of the outputs made, in the order made.
platform::Status Convert(const ConversionFields& fields, std::shared_ptr<converter::ImageTool> tool,
                         const OnLog& on_log, std::vector<std::string>* made = nullptr);

// The button on the window (convert_button-win32.cpp, Windows only). One
// run at a time on a background task, its log lines streamed into the log
// view.

// Click of the Convert button (user-interface thread): checks the source
// field and ImageMagick, clears the log, disables the button and starts
// runConversion with the fields read from the controls.
void onConvert();

// The background task of one run: Convert with child processes, then
// recordConversionFiles (the preview's files) and finishConversion queued
// for the user-interface thread.
void runConversion(ConversionFields fields);

// User-interface thread: enables the button, appends the closing line and
// shows an error in a box.
void finishConversion(const platform::Status& error);

// Appends `line` and CR LF at the end of the log, leaving the user's
// selection as it is. From any thread: the caller waits until it is done.
void appendLog(const std::string& line);

// Whether a run has started and not yet been finished.
bool ConversionRunning();

}  // namespace gui
