#include "cli/output_choice.h"

#include "converter/icon_sizes.h"
#include "messages/command_line_errors.h"
#include "messages/console_voice.h"
#include "messages/stops.h"
#include "pipeline/engine.h"

namespace cli {

bool SettleOutputChoice(const RunSettings& settings, OutputChoice* target, std::string* error_line) {
  *target = {};
  target->format = settings.bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng;
  if (!settings.inno.empty()) {
    const std::optional<converter::InnoSetupVersion> version = converter::ParseInnoSetupVersion(settings.inno);
    if (!version || !converter::IsKnownInnoTarget(*version)) {
      *error_line = messages::UnsupportedInnoVersionLine(settings.inno);
      return false;
    }
    if (settings.bmp && converter::TargetBitmapFormat(*version) == converter::BitmapFormat::kPng) {
      *error_line = messages::BmpForPngTargetLine(settings.inno);
      return false;
    }
    target->inno = version;
    target->format = converter::TargetBitmapFormat(*version);
  }
  if (!settings.dark.empty()) {
    if (!target->inno || !converter::TargetReadsDarkImages(*target->inno)) {
      *error_line = messages::DarkNeedsTargetLine();
      return false;
    }
    target->dark_images = true;
  }
  if (settings.margin_percent && *settings.margin_percent > pipeline::kMaxMarginPercent) {
    pipeline::Stop stop;
    stop.margin_percent = settings.margin_percent;
    *error_line = messages::ErrorLine(messages::MarginOutOfRange(stop));
    return false;
  }
  if (!settings.ico_sizes.empty()) {
    converter::IconSizesFault fault;
    const std::optional<std::vector<int64_t>> sizes = converter::ParseIconSizes(settings.ico_sizes, &fault);
    if (!sizes) {
      *error_line = messages::IconSizesLine(fault);
      return false;
    }
    target->icon_sizes = *sizes;
  }
  return true;
}

}  // namespace cli
