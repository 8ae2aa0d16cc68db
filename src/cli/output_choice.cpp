/*
 * Checks the options one after another and returns at the first refusal, so with several faults
 * the earliest check decides the error line. The Inno Setup target is settled before the dark,
 * wizard and background options, because their checks read it from the result being built.
 */
#include "cli/output_choice.h"

#include <tuple>

#include "converter/icon_sizes.h"
#include "messages/build_lines.h"
#include "messages/command_line_errors.h"
#include "options/option_table.h"

namespace cli {

std::variant<OutputChoice, RefusedChoice> SettleOutputChoice(const Options& options) {
  OutputChoice target;
  // The given flag tells an option typed with an empty value from one left out, which passes. The
  // test for empty must come first, since front() and back() need at least one character.
  for (const auto& [given, name, value] : {std::tuple{options.inno_given, "-inno", &options.inno},
                                           std::tuple{options.ico_sizes_given, "-ico-sizes", &options.ico_sizes}}) {
    if (given && (value->empty() || value->front() == ' ' || value->back() == ' ' || value->front() == '\t' ||
                  value->back() == '\t')) {
      return RefusedChoice{messages::BlankOptionValueLine(name, *value)};
    }
  }
  target.format = options.bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng;
  if (!options.inno.empty()) {
    const std::optional<converter::InnoSetupVersion> version = converter::ParseInnoSetupVersion(options.inno);
    if (!version || !converter::IsKnownInnoTarget(*version)) {
      return RefusedChoice{messages::UnsupportedInnoVersionLine(options.inno)};
    }
    // Only an explicit -bmp can clash with the target. Without it the target's own format replaces
    // the one set above: 6.4 gives BMP, 6.5.2 gives PNG.
    if (options.bmp && converter::TargetBitmapFormat(*version) == converter::BitmapFormat::kPng) {
      return RefusedChoice{messages::BmpForPngTargetLine(options.inno)};
    }
    target.inno = version;
    target.format = converter::TargetBitmapFormat(*version);
  }
  if (!options.dark.empty()) {
    if (!target.inno || !converter::TargetReadsDarkImages(*target.inno)) {
      return RefusedChoice{messages::DarkNeedsTargetLine()};
    }
    target.dark_images = true;
  }
  // The text is parsed before the target is asked for, so a misspelt style without -inno is
  // reported as a bad style, not as a missing target.
  if (!options.wizard_style.empty()) {
    const std::optional<converter::WizardStyle> style = converter::ParseWizardStyle(options.wizard_style);
    if (!style) {
      return RefusedChoice{messages::WizardStyleLine(options.wizard_style)};
    }
    target.wizard.style = *style;
  }
  if (!options.wizard_size.empty()) {
    const std::optional<converter::WizardLayout> size = converter::ParseWizardSize(options.wizard_size);
    if (!size) {
      return RefusedChoice{messages::WizardSizeLine(options.wizard_size)};
    }
    // Only the two percentages are copied, as taking the whole parsed layout would overwrite the
    // style set above.
    target.wizard.width_percent = size->width_percent;
    target.wizard.height_percent = size->height_percent;
  }
  if ((!options.wizard_style.empty() || !options.wizard_size.empty()) && !target.inno) {
    return RefusedChoice{messages::WizardLayoutNeedsTargetLine()};
  }
  // Either background option leads here, and the target is checked first: -back-dark alone is
  // refused for the target with 6.6, and for the missing -back with 6.7.
  if (!options.back.empty() || !options.back_dark.empty()) {
    if (!target.inno || !converter::TargetReadsBackImages(*target.inno)) {
      return RefusedChoice{messages::BackNeedsTargetLine()};
    }
    if (options.back.empty()) {
      return RefusedChoice{messages::BackDarkNeedsBackLine()};
    }
    target.back_images = true;
    target.dark_back_images = !options.back_dark.empty();
  }
  if (!options::MarginWithinBounds(options.margin, options.margin_percent)) {
    return RefusedChoice{messages::MarginOutOfRangeLine(options.margin, options.margin_percent)};
  }
  if (!options.ico_sizes.empty()) {
    // Holds either the sizes or the fault. It is not const, so that the list can be moved out
    // below.
    auto sizes = converter::ParseIconSizes(options.ico_sizes);
    if (const auto* fault = std::get_if<converter::IconSizesFault>(&sizes)) {
      return RefusedChoice{messages::IconSizesLine(*fault)};
    }
    target.icon_sizes = std::move(std::get<std::vector<int64_t>>(sizes));
  }
  return target;
}

}  // namespace cli
