// How an image operation starts ImageMagick.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converter/fault.h"
#include "converter/image_tool.h"
#include "platform/process.h"
#include "platform/work_folder.h"

namespace converter {

// Where users get ImageMagick; both programs name it when none is found.
inline constexpr const char* kImageMagickDownloadPage = "https://imagemagick.org/script/download.php";

// The memory bound of every ImageMagick run: above the largest legitimate
// job, low enough that four at once leave the machine usable (the figures:
// bench/README.md, "Where the bounds come from").
inline constexpr uint64_t kImageMagickMemoryLimit = 4ULL << 30;

// How long one image step may run before it is ended and reported failed.
inline constexpr std::chrono::minutes kImageStepTimeLimit{10};

// Shows a command before it runs: its program (as DefaultProgram names it)
// and arguments.
using CommandEcho = std::function<void(const std::string& program, const std::vector<std::string>& args)>;

struct InvocationContext {
  // What runs each command: child processes in the programs
  // (ChildProcesses()), a stand-in in tests. Every context a run uses has
  // one; the copies of a context share it.
  std::shared_ptr<ImageTool> Tool;
  // Names the program anew for every run; may be absent. An absent resolver
  // or an empty answer means DefaultProgram.
  std::function<std::string()> ResolveProgram;
  // Start the child with its window hidden.
  bool HiddenWindow = false;
  // Called before every run; absent: no command is shown. Whether commands
  // are echoed is decided where the context is made (the console's
  // -verbose); a run that echoes renders its outputs one after another.
  CommandEcho EchoCommand;
  // The bare program name: "magick", or "convert" where ImageMagick 6
  // stands in for it.
  std::string DefaultProgram = "magick";
  // The tool as a time-out names it.
  std::string ToolName = "ImageMagick";
  // The environment variables every run gets unless the user set them:
  // for ImageMagick its resource limits and huge-page memory.
  std::vector<platform::EnvironmentDefault> Environment;
  // The folder every run gets for its temporary files, whatever the
  // user's environment says (platform::TemporaryFolderVariables), so that
  // what a tool leaves there goes with the run's own folder; empty: the
  // user's.
  std::string TemporaryFolder;
  // The run's own folder, held, which every run starts in; the argument
  // vectors name the files in it by their bare names (ChildPath in
  // converter/path_argument.h), and TemporaryFolder may be relative to it.
  // Absent: runs start in this process's working folder.
  const platform::WorkFolder* RunFolder = nullptr;
  // The address space (POSIX) or committed memory (Windows) each run may
  // take; 0: no bound.
  uint64_t MemoryLimit = kImageMagickMemoryLimit;
  // How long each run may take before it is ended and reported failed.
  std::chrono::seconds TimeLimit = kImageStepTimeLimit;
};

// The windowed program's context: runs through `tool`, the given resolver,
// hidden windows, no echo.
InvocationContext WindowedContext(std::shared_ptr<ImageTool> tool, std::function<std::string()> resolve_program);

// The console program's context: runs through `tool`, the bare name, a
// shared console, each command shown by `echo` (absent: none is).
InvocationContext ConsoleContext(std::shared_ptr<ImageTool> tool, const std::string& program,
                                 CommandEcho echo = nullptr);

// Builds one ImageMagick command: the program named through the context's
// resolver, output captured, the window hidden when the context says so.
MagickCommand magickCmd(const InvocationContext& context, std::vector<std::string> args);

// Runs one image step through the context's tool and waits for it, the
// command shown first when the context echoes. A failure tells how the run failed,
// from the kind of platform::ProcessResult::status: kToolNotFound for a
// program the search did not find, kToolOutOfMemory for a run its memory
// bound ended, kToolTimedOut for one ended at the context's TimeLimit (its seconds as the
// fault's number), else
// kToolFailed; each carries the run's status as its cause and the tool's
// captured output.
Fault RunMagick(const InvocationContext& context, std::vector<std::string> args);

// Runs one query, a step that writes no file but answers on standard
// output, the same way: `answer` gets the standard output, while standard
// error (where ImageMagick warns) is kept apart and only joins a failure's
// text.
Fault QueryMagick(const InvocationContext& context, std::vector<std::string> args, std::string* answer);

}  // namespace converter
