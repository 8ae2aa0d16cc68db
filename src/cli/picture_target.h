// What -inno, -bmp and -dark ask for together: the Inno Setup the wizard
// bitmaps are made for and their format, or why the three cannot be taken
// together.
#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"
#include "converter/catalogue.h"
#include "converter/inno_target.h"

namespace cli {

struct PictureTarget {
  std::optional<converter::InnoSetupVersion> inno;  // nothing: the four-size set
  converter::BitmapFormat format = converter::BitmapFormat::kPng;
  bool dark_images = false;  // -dark given (and allowed)
};

// Settles the target; on a refused combination returns false with the
// report's error line in *error_line ("Hiba: ..."), and the program exits
// with status 2:
//   an -inno text that is no version, or one before 6.0;
//   -bmp with an -inno of 6.5 or later, which reads PNG;
//   -dark without an -inno of 6.6 or later, the first to read dark pictures.
bool SettlePictureTarget(const RunSettings& settings, PictureTarget* target, std::string* error_line);

}  // namespace cli
