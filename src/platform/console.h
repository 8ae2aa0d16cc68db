// Text output of the console program: UTF-8 in, every line ended by LF alone.
// On Windows a console gets the text through its Unicode interface and a pipe
// or file gets the UTF-8 bytes unchanged.
#pragma once

#include <string_view>

namespace platform {

// How a write went. A pipe whose reader has gone ("orvik ... | head") is
// told apart from a write the system failed (a full disk, a device error).
enum class WriteResult { kWritten, kReaderGone, kFailed };

WriteResult WriteStdout(std::string_view utf8);
WriteResult WriteStderr(std::string_view utf8);

}  // namespace platform
