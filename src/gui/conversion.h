// The Convert button of the main window: one run at a time on a background
// task, its log lines streamed into the log view.
#pragma once

#include <string>

#include "gui/conversion_request.h"
#include "platform/status.h"

namespace gui {

// Click of the Convert button (user-interface thread): checks the source
// field and ImageMagick, clears the log, disables the button and starts
// runConversion with the fields read from the controls.
void onConvert();

// The background task of one run: Convert, then recordConversionFiles (the
// preview's files) and finishConversion queued for the user-interface thread.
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
