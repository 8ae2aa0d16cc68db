// How an image operation starts ImageMagick.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/status.h"

namespace converter {

// Where users get ImageMagick; both programs name it when none is found.
inline constexpr const char* kImageMagickDownloadPage = "https://imagemagick.org/script/download.php";

// The memory bound of every ImageMagick run: the largest legitimate job
// seen (a 16000 x 8200 picture with nothing to trim, within ImageMagick's
// own limits) took 2.2 GB of address space on 15 cores; each further core
// adds some 8 MiB of stack. Four at once still leave a 24 GiB machine
// usable; ImageMagick itself moves its pixels to disk before it nears the
// bound.
inline constexpr uint64_t kImageMagickMemoryLimit = 4ULL << 30;

struct InvocationContext {
  // Names the program anew for every run; may be absent. An absent resolver
  // or an empty answer means DefaultProgram.
  std::function<std::string()> ResolveProgram;
  // Start the child with its window hidden.
  bool HiddenWindow = false;
  // Print "  Parancs: ..." before a run whose verbose argument is true.
  bool EchoCommands = false;
  // The bare program name: "magick", or "convert" where ImageMagick 6
  // stands in for it.
  std::string DefaultProgram = "magick";
  // The environment variables every run gets unless the user set them:
  // for ImageMagick its resource limits and huge-page memory.
  std::vector<platform::EnvironmentDefault> Environment;
  // The address space (POSIX) or committed memory (Windows) each run may
  // take; 0: no bound.
  uint64_t MemoryLimit = kImageMagickMemoryLimit;
  // The error text of a run ended at kImageStepTimeLimit.
  std::string TimeoutText = "az ImageMagick 10 perc után sem végzett, ezért leállítottuk";
};

// The windowed program's context: the given resolver, hidden windows, no echo.
InvocationContext WindowedContext(std::function<std::string()> resolve_program);

// The console program's context: the bare name, a shared console, echo.
InvocationContext ConsoleContext(const std::string& program);

struct MagickCommand {
  std::string program;
  std::vector<std::string> args;
  platform::ProcessOptions options;
};

// How long one image step may run before it is ended and reported failed.
inline constexpr std::chrono::minutes kImageStepTimeLimit{10};

// Builds one ImageMagick command: the program named through the context's
// resolver, output captured, the window hidden when the context says so.
MagickCommand magickCmd(const InvocationContext& context, std::vector<std::string> args);

// Runs one image step and waits for it. A failure has the run's kind
// (platform::ProcessResult::status) and reads "%v: %s": the words for the
// failed run (for a program the search did not find, "a(z) "magick" program
// nem található a keresési útvonalon"; for a run ended at its time bound,
// TimeoutText; else messages::PlatformError's), then the tool's captured
// output.
platform::Status RunMagick(const InvocationContext& context, std::vector<std::string> args, bool verbose);

// Runs one query, a step that writes no file but answers on standard
// output, the same way: `answer` gets the standard output, while standard
// error (where ImageMagick warns) is kept apart and only joins a failure's
// text.
platform::Status QueryMagick(const InvocationContext& context, std::vector<std::string> args, bool verbose,
                             std::string* answer);

}  // namespace converter
