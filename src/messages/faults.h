// The sentence of a failure the converter or the engine hands up
// (converter::Fault), in the engine's convention: lower case, no full stop.
#pragma once

#include <string>

#include "converter/fault.h"

namespace messages {

// "a PNG fájl csonka", "az ICO fájl 2. képe: a PNG fájl csonka",
// "a(z) 'x.png' fájl nem olvasható: <the platform's text>",
// "exit status 1: <what the tool printed>"; empty for no failure. A
// platform failure the fault carries (its cause) is said in PlatformError's
// words.
std::string FaultText(const converter::Fault& fault);

}  // namespace messages
