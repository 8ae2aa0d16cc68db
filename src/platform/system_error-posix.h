// The system's errors (errno) as statuses.
#pragma once

#include <string>

#include "platform/status.h"

namespace platform::posix {

// The kind of failure errno's `error` tells.
ErrorKind ErrnoKind(int error);

// "<operation> <path>: <strerror text>" ("<operation>: <text>" when `path`
// is empty), the form of every file error, of the kind `error` tells and
// with the path and the number.
Status ErrnoError(const std::string& operation, const std::string& path, int error);

}  // namespace platform::posix
