// What the Convert button (gui/convert_button.h) reads from the main window,
// and the engine's request of one run made from it, apart from the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "converter/catalogue.h"
#include "converter/image_tool.h"
#include "converter/inno_target.h"
#include "converter/output_paths.h"
#include "options/option_table.h"
#include "pipeline/engine.h"

namespace gui {

// The margin field's range: whole pixels from 0 up to this.
inline constexpr int64_t kMarginFieldMax = 100;

// The margin field's shares of the picture ("7.5%"): from 0 up to the
// largest share a run takes, to hundredths, as the log names them.
inline constexpr double kMarginShareFieldMax = options::kMargin.max_percent;
inline constexpr int kMarginShareDecimals = 2;

// The controls' contents when the button is pressed.
struct ConversionFields {
  std::string source_text;
  std::string output_text;
  double margin_value = converter::kDefaultMargin;  // the number edit's value
  // The share of the picture the margin field holds ("5%"), in percent, in
  // place of margin_value; nothing: the field holds pixels.
  std::optional<double> margin_percent;
  bool no_trim = false;
  bool no_ico = false;
  bool no_favicon = false;
  bool no_wizard = false;
  bool no_small = false;
  bool bmp = false;  // the four-size set's wizard images as BMP for an Inno Setup before 6.5
  // The "Inno Setup:" choice (gui/inno_target_choice.h); nothing: the four-size set.
  std::optional<converter::InnoSetupVersion> inno_target;
  std::string dark_source_text;  // read only for a target that shows dark pages
  // The target's "Stílus:" and "Méret (%):" choices (gui/inno_target_choice.h).
  converter::WizardLayout wizard_layout;
  std::string back_source_text;  // read only for a target that shows the pages' background
};

// `text` without leading and trailing white space: ASCII blanks and control
// white space (tab, LF, VT, FF, CR), and the Unicode spaces U+0085, U+00A0,
// U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
std::string TrimSpace(const std::string& text);

// The margin of a run: the value truncated toward zero and held within
// 0-kMarginFieldMax (what the margin field allows); a value that is no
// number gives 0.
int64_t MarginFromValue(double value);

// The margin of a run as a share, in percent: the value held within
// 0-kMarginShareFieldMax (what the margin field allows); a value that is no
// number gives 0.
double MarginShareFromValue(double value);

// The outputs the fields ask for: those the switches leave on; with a
// target, its pictures in the format it reads (the BMP box does not count)
// and, for a target that shows dark pages and a dark source given, the dark
// pages' pictures too; without one, the four-size set in the BMP box's format.
converter::OutputSelection SelectionFromFields(const ConversionFields& fields);

// The engine's request of one run of the window: source and output folder
// trimmed (and the dark source, where it counts), the margin truncated or the
// share held, the outputs of SelectionFromFields, white
// made transparent before the trim, a given "." and the source's folder made
// absolute and created like a given one, no echo. ImageMagick is the one the
// settings lead to (tools::window::ImageMagickForRun): a path saved during the
// run takes effect from its next step. Its version query and every image step
// run through `tool`.
pipeline::Request RequestFromFields(const ConversionFields& fields, std::shared_ptr<converter::ImageTool> tool);

}  // namespace gui
