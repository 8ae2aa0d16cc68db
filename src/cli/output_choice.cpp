#include "cli/output_choice.h"

#include "converter/icon_sizes.h"
#include "messages/run_messages.h"
#include "pipeline/engine.h"

namespace cli {

bool SettleOutputChoice(const RunSettings& settings, OutputChoice* target, std::string* error_line) {
  *target = {};
  target->format = settings.bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng;
  if (!settings.inno.empty()) {
    const std::optional<converter::InnoSetupVersion> version = converter::ParseInnoSetupVersion(settings.inno);
    if (!version || !converter::IsKnownInnoTarget(*version)) {
      *error_line = "Hiba: A(z) '" + settings.inno +
                    "' nem támogatott Inno Setup verzió! Adj meg 6.0 vagy újabbat, például -inno 6.4 vagy -inno 6.6.";
      return false;
    }
    if (settings.bmp && converter::TargetBitmapFormat(*version) == converter::BitmapFormat::kPng) {
      *error_line = "Hiba: A -bmp opció az Inno Setup 6.5 előtti verzióihoz való, az Inno Setup " + settings.inno +
                    " PNG képeket kap! Hagyd el a -bmp opciót.";
      return false;
    }
    target->inno = version;
    target->format = converter::TargetBitmapFormat(*version);
  }
  if (!settings.dark.empty()) {
    if (!target->inno || !converter::TargetReadsDarkImages(*target->inno)) {
      *error_line =
          "Hiba: A -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)!";
      return false;
    }
    target->dark_images = true;
  }
  if (settings.margin_percent && *settings.margin_percent > pipeline::kMaxMarginPercent) {
    pipeline::Stop stop;
    stop.margin_percent = settings.margin_percent;
    *error_line = "Hiba: " + messages::Capitalised(messages::MarginOutOfRange(stop)) + "!";
    return false;
  }
  if (!settings.ico_sizes.empty()) {
    std::string reason;
    const std::optional<std::vector<int64_t>> sizes = converter::ParseIconSizes(settings.ico_sizes, &reason);
    if (!sizes) {
      *error_line = "Hiba: Hibás -ico-sizes érték: " + reason + "!";
      return false;
    }
    target->icon_sizes = *sizes;
  }
  return true;
}

}  // namespace cli
