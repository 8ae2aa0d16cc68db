// The line a section of the run opens with, in either voice: the console's
// heading names what the section is for ("ICO fájl generálása (Inno Setup
// alkalmazás ikon)..."), the log's only what it makes ("ICO fájl
// generálása...").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/voice.h"
#include "pipeline/reporter.h"

namespace messages {

// The heading of `step`; nothing for a step that goes unannounced (the
// source brought in or read, a vector drawn, a large source shrunk) and for
// the trim step, whose heading is MarginLine.
std::optional<std::string> StepHeading(pipeline::Step step, Voice voice);

// The trim step's heading: "Margó módosítás: trim + 13 px keret", or for a
// margin given as a share of the picture "Margó módosítás: trim + 5% keret
// (13 px)" with the pixels it came to, when they are known.
std::string MarginLine(int64_t margin, const std::optional<double>& percent, const std::optional<int64_t>& pixels);

}  // namespace messages
