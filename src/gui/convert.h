// The windowed program's conversion: the window's fields made the engine's
// request, run with white made transparent, its events written as log lines
// through a callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/conversion_request.h"
#include "platform/status.h"

namespace gui {

// Receives each log line, without a line ending.
using OnLog = std::function<void(const std::string& line)>;

// Runs one conversion of `fields` (RequestFromFields) and returns when it is
// over: the error that stopped the run, or Ok. `on_log` (may be empty) is
// called on the caller's thread, synchronously, once per line, in the
// catalogue's order; the stopping error is not logged but returned. `made`
// (may be null) gets the full paths of the outputs made, in the order made.
platform::Status Convert(const ConversionFields& fields, const OnLog& on_log,
                         std::vector<std::string>* made = nullptr);

}  // namespace gui
