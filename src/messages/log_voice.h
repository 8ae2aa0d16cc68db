// The window log's own forms: an error is the sentence of the engine's
// convention as it is, and what the user can do follows after "; ".
#pragma once

#include <string>

#include "pipeline/reporter.h"

namespace messages {

// The message of the error that stopped the run, for the log's closing line
// and the message box: "a(z) 'logo.png' forrásfájlt felülírná a(z)
// 'out/logo.png' kimeneti fájl; válassz másik kimeneti mappát".
std::string LogStopMessage(const pipeline::Stop& stop);

}  // namespace messages
