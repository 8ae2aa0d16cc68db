// The windowed program's conversion: one request read from the main window,
// run by the engine with white made transparent, its events written as log
// lines through a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "converter/catalogue.h"
#include "platform/status.h"

namespace pipeline {

// The main window's check box that sets Options::Bmp; the log names it.
inline constexpr const char* kBmpCheckBoxText = "Wizard képek BMP formátumban (Inno Setup 6.5 előtt)";

// One conversion request.
struct Options {
  std::string Source;     // the source image as the user gave it
  std::string OutputDir;  // empty: the source's folder
  int64_t Margin = converter::kDefaultMargin;  // border added by the trim step, in pixels
  bool NoTrim = false;    // render from the transparent file, untrimmed
  bool NoIco = false;
  bool NoFavicon = false;
  bool NoWizard = false;
  bool NoSmall = false;
  bool Bmp = false;      // the WizardImageFile and WizardSmallImageFile bitmaps as BMP instead of PNG
  bool Verbose = false;  // passed to every operation; no effect with hidden windows
  std::function<void(const std::string&)> OnLog;  // receives each line; may be absent

  // Hands one line, without a line ending, to OnLog when it is set.
  void log(const std::string& line) const;
};

struct Result {
  std::vector<std::string> GeneratedFiles;  // full paths, in the order made
  platform::Status Error = platform::Status::Ok();
};

// Whether the ImageMagick the settings lead to (config::FindMagick) is there
// and answers its version query (config::TestMagick). The windowed program's
// check, at start-up, before a run and inside Convert.
bool CheckImageMagick();

// Runs one conversion and returns when it is over. OnLog is called on the
// caller's thread, synchronously, once per line, in the catalogue's order;
// the error that stops a run is not logged but returned.
Result Convert(Options options);

}  // namespace pipeline
