// What the options that choose the outputs ask for together (-inno, -bmp,
// -dark, -ico-sizes): the Inno Setup the wizard bitmaps are made for and
// their format, the application icon's sizes, or why they cannot be taken.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/refused_choice.h"
#include "converter/catalogue.h"
#include "converter/inno_target.h"

namespace cli {

struct OutputChoice {
  std::optional<converter::InnoSetupVersion> inno;  // nothing: the four-size set
  converter::BitmapFormat format = converter::BitmapFormat::kPng;
  bool dark_images = false;         // -dark given (and allowed)
  std::vector<int64_t> icon_sizes;  // -ico-sizes, largest first; empty: the default set
  converter::WizardLayout wizard;   // -wizard-style, -wizard-size: the target's style and size
  bool back_images = false;         // -back given (and allowed)
  bool dark_back_images = false;    // -back-dark given (and allowed)
};

// Settles the target, or refuses a combination with the report's error
// line, and the program exits with status 2:
//   an -inno or -ico-sizes given empty or with blanks around its value;
//   an -inno text that is no version, or one before 6.0;
//   -bmp with an -inno of 6.5.2 or later, which reads PNG;
//   -dark without an -inno of 6.6 or later, the first to read dark pictures;
//   a -wizard-style or -wizard-size that is none, or either without -inno;
//   -back without an -inno of 6.7 or later, -back-dark without -back;
//   an -ico-sizes that is no list of sizes (converter::ParseIconSizes);
//   a -margin beyond the margin's bounds (options::MarginWithinBounds).
std::variant<OutputChoice, RefusedChoice> SettleOutputChoice(const Options& options);

}  // namespace cli
