// The version query that tells whether a program is a working ImageMagick,
// the one both programs run: the windowed program through TestMagick, the
// console program before each run.
#pragma once

#include <chrono>
#include <string>

#include "converter/image_tool.h"
#include "platform/process.h"

namespace tools {

// How long a version query may run before it is ended (with whatever it
// started) and counts as failed.
inline constexpr std::chrono::seconds kVersionQueryTimeLimit{30};

struct VersionQuery {
  bool hidden_window = false;   // start the child with its window hidden
  bool capture_output = false;  // keep what it prints; otherwise it is discarded
  std::chrono::milliseconds time_limit = kVersionQueryTimeLimit;
};

// Runs `program` with the single argument "-version" through `tool`, as
// every ImageMagick run goes, and waits for it. The program is resolved as
// every ImageMagick run resolves it (a bare name along PATH; on Windows a
// path without an extension completed with PATHEXT).
platform::ProcessResult RunVersionQuery(converter::ImageTool& tool, const std::string& program,
                                        const VersionQuery& query = {});

// Whether the program at `path` answers "-version" with exit status 0. An
// empty path and "magick" run the bare name "magick". The program is
// resolved as every ImageMagick run resolves it (on Windows a path without
// an extension is completed with PATHEXT). The child's window is hidden and
// its output discarded; one that has not ended within the version query's
// time limit (kVersionQueryTimeLimit) is ended and answers no.
bool TestMagick(converter::ImageTool& tool, const std::string& path);

// TestMagick() over a child process (converter::ChildProcessTool).
bool TestMagick(const std::string& path);

}  // namespace tools
