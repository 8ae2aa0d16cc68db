// The lines of the files a step made or failed to make, in either voice.
#pragma once

#include <optional>
#include <string>

#include "converter/fault.h"
#include "messages/voice.h"
#include "pipeline/reporter.h"

namespace messages {

// The line of a file that was made: an icon "  Létrehozva: " and its path
// in the console, its name in the log; a bitmap as BitmapMadeLine; the ICO
// source's extracted image "  Kinyerve: " and its path in the console.
// Nothing for the other intermediate files, and for the extraction in the
// log.
std::optional<std::string> MadeLine(const pipeline::StepFile& file, Voice voice);

// The line of a bitmap output that was made: "  164x314 @ 96 DPI: logo-96.png"
// (the file's name without its folder); a target's picture names its
// scaling: "  202x386 @ 100% (96 DPI): logo-wizard-100.png".
std::string BitmapMadeLine(const pipeline::StepFile& file);

// The line of an output that failed: "  Hiba: <error>" for an icon,
// "  Hiba (164x314): <error>" for a bitmap.
std::string OutputFailedLine(const pipeline::StepFile& file, const converter::Fault& error);

}  // namespace messages
