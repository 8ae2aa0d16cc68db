/*
 * Shifts only the bytes A to Z, whatever the locale, and returns the changed copy.
 */
#include "platform/ascii.h"

namespace platform {

std::string ToLowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace platform
