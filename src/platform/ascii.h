// Letter case of ASCII text, for names the system compares without regard to
// case (file extensions, environment values, settings keys). Other bytes,
// UTF-8 ones included, stay as they are.
#pragma once

#include <string>

namespace platform {

char ToLowerAscii(char c);
char ToUpperAscii(char c);

std::string ToLowerAscii(std::string text);

}  // namespace platform
