// Text output of the console program: UTF-8 in, every line ended by LF alone.
// On Windows a console gets the text through its Unicode interface and a pipe
// or file gets the UTF-8 bytes unchanged.
#pragma once

#include <string_view>

namespace platform {

void WriteStdout(std::string_view utf8);
void WriteStderr(std::string_view utf8);

}  // namespace platform
