// The two voices the engine's events are told in: the console program's
// report and the windowed program's log. A sentence that reads differently
// in them takes the voice.
#pragma once

namespace messages {

enum class Voice {
  kConsole,  // the report on standard output
  kLog,      // the main window's log
};

}  // namespace messages
