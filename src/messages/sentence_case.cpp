/*
 * Capitalises a copy of the text, changing its first byte at most.
 */
#include "messages/sentence_case.h"

#include "platform/ascii.h"

namespace messages {

std::string Capitalised(const std::string& text) {
  std::string result = text;
  // The check keeps an empty text from being written to.
  if (!result.empty()) result[0] = platform::ToUpperAscii(result[0]);
  return result;
}

}  // namespace messages
