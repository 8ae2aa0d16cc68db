#include "messages/run_summary.h"

namespace messages {

std::string MadeCountLine(size_t made) { return "Összesen " + std::to_string(made) + " fájl létrehozva."; }

std::string SnippetHeading() { return "Inno Setup használat:"; }

std::string SnippetLayoutComment(const std::string& directives) {
  return "a képek ehhez a beállításhoz készültek: " + directives;
}

std::string ClosingLine(const platform::Status& error) {
  return error.ok() ? "\r\nKész!" : "\r\nHiba: " + error.message();
}

}  // namespace messages
