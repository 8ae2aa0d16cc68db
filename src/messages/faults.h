// The sentence of a failure the converter or the engine hands up
// (converter::Fault), in the engine's convention: lower case, no full stop.
#pragma once

#include <string>

#include "converter/fault.h"
#include "platform/status.h"

namespace messages {

// "a PNG fájl csonka", "az ICO fájl 2. képe: a PNG fájl csonka",
// "a(z) 'x.png' fájl nem olvasható: <the platform's text>",
// "exit status 1: <what the tool printed>"; empty for no failure.
std::string FaultText(const converter::Fault& fault);

// The platform's text of its failure, as it reported it.
std::string SystemText(const platform::Status& status);

}  // namespace messages
