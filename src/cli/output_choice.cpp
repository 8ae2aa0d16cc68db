#include "cli/output_choice.h"

#include <tuple>

#include "converter/icon_sizes.h"
#include "messages/build_lines.h"
#include "messages/command_line_errors.h"
#include "messages/console_voice.h"
#include "messages/stops.h"
#include "pipeline/engine.h"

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
  if (options.margin_percent && *options.margin_percent > pipeline::kMaxMarginPercent) {
    pipeline::Stop stop;
    stop.margin_percent = options.margin_percent;
    *error_line = messages::ErrorLine(messages::MarginOutOfRange(stop));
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
