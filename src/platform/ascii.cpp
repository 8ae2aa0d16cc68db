/*
 * Shifts letters by range checks and a fixed offset, independent of the C locale; the string
 * overload edits its own copy.
 */
#include "platform/ascii.h"

namespace platform {

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLowerAscii(std::string text) {
  for (char& c : text) c = ToLowerAscii(c);
  return text;
}

}  // namespace platform
