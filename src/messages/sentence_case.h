// A sentence of the engine's convention (lower case, no full stop) as the
// console and the message boxes open it.
#pragma once

#include <string>

namespace messages {

// `text` with its first letter in capitals ("hiba az ..." → "Hiba az ...",
// "az ImageMagick ..." → "Az ImageMagick ..."). Only an ASCII first letter
// changes; the sentences here start with one.
std::string Capitalised(const std::string& text);

}  // namespace messages
