// The console report's own forms: an error line opens a sentence of the
// engine's convention with "Hiba: " and a capital and ends it with "!", and
// what the user can do follows as a sentence of its own.
#pragma once

#include <string>
#include <vector>

#include "pipeline/reporter.h"

namespace messages {

// "Hiba: " + the sentence with a capital + "!".
std::string ErrorLine(const std::string& sentence);

// The same, then `what_to_do` with a capital and a full stop: "Hiba: A(z)
// 'logo.png' forrásfájlt felülírná a(z) 'out/logo.png' kimeneti fájl! Adj
// meg másik kimeneti mappát a -output opcióval."
std::string ErrorLine(const std::string& sentence, const std::string& what_to_do);

// The lines the report ends with when the run stops.
std::vector<std::string> ConsoleStopLines(const pipeline::Stop& stop);

// The line -verbose prints before a tool's run: "  Parancs: magick in.png
// out.png", its program and arguments as given.
std::string CommandEchoLine(const std::string& program, const std::vector<std::string>& args);

}  // namespace messages
