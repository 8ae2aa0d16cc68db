/*
 * Chooses the user's words by the kind of failure; only an argument a batch file cannot take gets
 * its own sentence.
 */
#include "messages/platform_error.h"

namespace messages {
namespace {

// A character as the batch file's message names it.
std::string CharacterName(const std::string& character) {
  if (character == "\n") return "LF";
  if (character == "\r") return "CR";
  // Built by length, because the literal "\0" would convert to an empty string.
  if (character == std::string(1, '\0')) return "NUL";
  return character;
}

}  // namespace

std::string PlatformError(const platform::Status& status) {
  switch (status.kind()) {
    case platform::ErrorKind::kOk: return "";
    case platform::ErrorKind::kInvalidArgument:
      return "a(z) \"" + status.path() + "\" parancsfájl nem indítható: a(z) " + std::to_string(status.argument()) +
             ". argumentuma olyan karaktert tartalmaz, amelyet a parancsértelmező nem tud átadni (" +
             CharacterName(status.value()) + ")";
    // Other kinds keep the platform's own message unchanged.
    default: return status.message();
  }
}

}  // namespace messages
