#include "cli/output_choice.h"

#include <tuple>

#include "converter/icon_sizes.h"
#include "messages/build_lines.h"
#include "messages/command_line_errors.h"
#include "options/option_table.h"

namespace cli {

bool SettleOutputChoice(const Options& options, OutputChoice* target, std::string* error_line) {
  *target = {};
  for (const auto& [given, name, value] : {std::tuple{options.inno_given, "-inno", &options.inno},
                                           std::tuple{options.ico_sizes_given, "-ico-sizes", &options.ico_sizes}}) {
    if (given && (value->empty() || value->front() == ' ' || value->back() == ' ' || value->front() == '\t' ||
                  value->back() == '\t')) {
      *error_line = messages::BlankOptionValueLine(name, *value);
      return false;
    }
  }
  target->format = options.bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng;
  if (!options.inno.empty()) {
    const std::optional<converter::InnoSetupVersion> version = converter::ParseInnoSetupVersion(options.inno);
    if (!version || !converter::IsKnownInnoTarget(*version)) {
      *error_line = messages::UnsupportedInnoVersionLine(options.inno);
      return false;
    }
    if (options.bmp && converter::TargetBitmapFormat(*version) == converter::BitmapFormat::kPng) {
      *error_line = messages::BmpForPngTargetLine(options.inno);
      return false;
    }
    target->inno = version;
    target->format = converter::TargetBitmapFormat(*version);
  }
  if (!options.dark.empty()) {
    if (!target->inno || !converter::TargetReadsDarkImages(*target->inno)) {
      *error_line = messages::DarkNeedsTargetLine();
      return false;
    }
    target->dark_images = true;
  }
  if (!options.wizard_style.empty()) {
    const std::optional<converter::WizardStyle> style = converter::ParseWizardStyle(options.wizard_style);
    if (!style) {
      *error_line = messages::WizardStyleLine(options.wizard_style);
      return false;
    }
    target->wizard.style = *style;
  }
  if (!options.wizard_size.empty()) {
    const std::optional<converter::WizardLayout> size = converter::ParseWizardSize(options.wizard_size);
    if (!size) {
      *error_line = messages::WizardSizeLine(options.wizard_size);
      return false;
    }
    target->wizard.width_percent = size->width_percent;
    target->wizard.height_percent = size->height_percent;
  }
  if ((!options.wizard_style.empty() || !options.wizard_size.empty()) && !target->inno) {
    *error_line = messages::WizardLayoutNeedsTargetLine();
    return false;
  }
  if (!options.back.empty() || !options.back_dark.empty()) {
    if (!target->inno || !converter::TargetReadsBackImages(*target->inno)) {
      *error_line = messages::BackNeedsTargetLine();
      return false;
    }
    if (options.back.empty()) {
      *error_line = messages::BackDarkNeedsBackLine();
      return false;
    }
    target->back_images = true;
    target->dark_back_images = !options.back_dark.empty();
  }
  if (!options::MarginWithinBounds(options.margin, options.margin_percent)) {
    *error_line = messages::MarginOutOfRangeLine(options.margin, options.margin_percent);
    return false;
  }
  if (!options.ico_sizes.empty()) {
    converter::IconSizesFault fault;
    const std::optional<std::vector<int64_t>> sizes = converter::ParseIconSizes(options.ico_sizes, &fault);
    if (!sizes) {
      *error_line = messages::IconSizesLine(fault);
      return false;
    }
    target->icon_sizes = *sizes;
  }
  return true;
}

}  // namespace cli
