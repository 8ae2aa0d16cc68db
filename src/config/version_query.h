// The version query that tells whether a program is a working ImageMagick,
// the one both programs run: the windowed program through TestMagick, the
// console program before each run.
#pragma once

#include <chrono>
#include <string>

#include "platform/process.h"

namespace config {

// How long a version query may run before it is ended (with whatever it
// started) and counts as failed.
inline constexpr std::chrono::seconds kVersionQueryTimeLimit{30};

struct VersionQuery {
  bool hidden_window = false;   // start the child with its window hidden
  bool capture_output = false;  // keep what it prints; otherwise it is discarded
  std::chrono::milliseconds time_limit = kVersionQueryTimeLimit;
};

// Runs `program` with the single argument "-version" and waits for it. The
// program is resolved as every ImageMagick run resolves it (a bare name
// along PATH; on Windows a path without an extension completed with PATHEXT).
platform::ProcessResult RunVersionQuery(const std::string& program, const VersionQuery& query = {});

}  // namespace config
