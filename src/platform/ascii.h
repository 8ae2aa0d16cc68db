// Letter case of ASCII text, for names the system compares without regard to
// case (file extensions, environment values). Other bytes, UTF-8 ones
// included, stay as they are.
#pragma once

#include <string>

namespace platform {

std::string ToLowerAscii(std::string text);

}  // namespace platform
