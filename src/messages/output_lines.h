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
// source's extracted image as ExtractedLine in the console.
// Nothing for the other intermediate files, and for the extraction in the
// log.
std::optional<std::string> MadeLine(const pipeline::StepFile& file, Voice voice);

// The line of a bitmap output that was made: "  164x314 @ 96 DPI: logo-96.png"
// (the file's name without its folder); a target's picture names its
// scaling: "  202x386 @ 100% (96 DPI): logo-wizard-100.png".
std::string BitmapMadeLine(const pipeline::StepFile& file);

// The console's line of an ICO source's extraction: what was taken, its
// size and its place in the file ("  Kinyerve: 256x256 px-es kép, az ICO 5.
// képe (6 közül)"), or "  Kinyerve: az ICO legnagyobb képe" when the
// directory could not say.
std::string ExtractedLine(const pipeline::StepFile& file);

// After an icon's made line, the entries made from an ICO source's own
// images of their size ("  A forrás saját képeiből: 48x48, 32x32, 16x16");
// nothing when none was.
std::optional<std::string> OwnArtLine(const pipeline::StepFile& file);

// The line of an output that failed: "  Hiba: <error>" for an icon,
// "  Hiba (164x314): <error>" for a bitmap.
std::string OutputFailedLine(const pipeline::StepFile& file, const converter::Fault& error);

}  // namespace messages
