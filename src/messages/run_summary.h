// The lines a run ends with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "pipeline/stop.h"

namespace messages {

// "Összesen 10 fájl létrehozva."
std::string MadeCountLine(size_t made);

// "Inno Setup használat:": the console's heading over the [Setup] lines
// that use the outputs.
std::string SnippetHeading();

// The fragment's comment on the wizard style and size its pictures are
// sized for: "a képek ehhez a beállításhoz készültek: " + `directives`
// ("WizardStyle=modern, WizardSizePercent=120").
std::string SnippetLayoutComment(const std::string& directives);

// The window log's closing line, after an empty one: "Kész!", or "Hiba: "
// and the message of the stop (LogStopMessage) that ended the run.
std::string ClosingLine(const std::optional<pipeline::Stop>& stop);

}  // namespace messages
