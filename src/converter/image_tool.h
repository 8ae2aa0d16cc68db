// What runs the image tools: every ImageMagick and SVG-renderer run of the
// image steps, and the version query, goes through one ImageTool, handed in
// with the run's invocation context (converter/invocation.h). The programs
// run the tools as child processes (ChildProcessTool); the engine's and the
// window's unit tests put an in-memory stand-in in its place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"

namespace converter {

// One run of a tool: the program (a path or a bare name), its arguments
// (argv[1..]) and the limits and streams it runs with.
struct MagickCommand {
  std::string program;
  std::vector<std::string> args;
  platform::ProcessOptions options;
};

class ImageTool {
 public:
  virtual ~ImageTool() = default;

  // Runs `command` and returns once it is over: what the child did, as
  // platform::RunProcess tells it (whether it started, its exit status, its
  // captured output, and the status whose kind says how it failed). May be
  // called from several threads at once: the outputs render side by side.
  virtual platform::ProcessResult Run(const MagickCommand& command) = 0;
};

// The real tool: each run a child process (platform::RunProcess), with the
// command's time and memory bounds, environment and streams.
class ChildProcessTool final : public ImageTool {
 public:
  platform::ProcessResult Run(const MagickCommand& command) override;
};

// A ChildProcessTool to hand to an invocation context.
std::shared_ptr<ImageTool> ChildProcesses();

}  // namespace converter
