// The failures RunProcess reports alike on every platform, each in its
// neutral words (see ProcessResult::status).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/status.h"

namespace platform {

// kInterrupted: "interrupted".
Status Interrupted();

// kNotFound: `exec: "<program>": executable file not found in <path_name>`,
// with `path_name` the way the platform writes the variable ("$PATH",
// "%PATH%").
Status ProgramNotFound(const std::string& program, const std::string& path_name);

// kTimedOut: "timed out after <N> ms".
Status TimedOut(std::chrono::milliseconds timeout);

// kExitStatus: "exit status <code>", with the code.
Status ExitStatusFailure(int64_t code);

// kMemoryLimit: the child's end `end` (kExitStatus), its message and exit
// status kept.
Status MemoryLimitReached(const Status& end);

}  // namespace platform
