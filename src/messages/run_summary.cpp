/*
 * Builds the closing texts of a run from a count, a text or the stop that ended it.
 */
#include "messages/run_summary.h"

#include "messages/log_voice.h"

namespace messages {

std::string MadeCountLine(size_t made) { return "Összesen " + std::to_string(made) + " fájl létrehozva."; }

std::string SnippetHeading() { return "Inno Setup használat:"; }

std::string SnippetLayoutComment(const std::string& directives) {
  return "a képek ehhez a beállításhoz készültek: " + directives;
}

std::string ClosingLine(const std::optional<pipeline::Stop>& stop) {
  // The stop is read only when there is one; its absence means success.
  return stop ? "\r\nHiba: " + LogStopMessage(*stop) : "\r\nKész!";
}

}  // namespace messages
