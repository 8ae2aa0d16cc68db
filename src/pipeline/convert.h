// One whole conversion for the windowed program: source and tool checks, the
// output folder, white to transparent, trim and margin, every output of the
// catalogue, clean-up, and a log line for every step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "converter/catalogue.h"
#include "platform/status.h"

namespace converter {

// One conversion request.
struct Options {
  std::string Source;     // the source image as the user gave it
  std::string OutputDir;  // empty: the source's folder
  int64_t Margin = kDefaultMargin;  // border added by the trim step, in pixels
  bool NoTrim = false;    // render from the transparent file, untrimmed
  bool NoIco = false;
  bool NoFavicon = false;
  bool NoWizard = false;
  bool NoSmall = false;
  bool Verbose = false;  // passed to every operation; no effect with hidden windows
  std::function<void(const std::string&)> OnLog;  // receives each line; may be absent

  // Hands one line, without a line ending, to OnLog when it is set.
  void log(const std::string& line) const;
};

struct Result {
  std::vector<std::string> GeneratedFiles;  // full paths, in the order made
  platform::Status Error = platform::Status::Ok();
};

// Whether an ImageMagick can be found and answers its version query.
bool CheckImageMagick();

// Runs one conversion and returns when it is over. The outputs render side
// by side on worker threads; OnLog is called on the caller's thread,
// synchronously, once per line, in the catalogue's order.
Result Convert(Options options);

}  // namespace converter
