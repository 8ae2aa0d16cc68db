// Prints what Setup's layout (converter/wizard_layout.h) predicts for the
// real Setup under Wine, for the installer test:
//
//   wine_layout VERSION STYLE PERCENT
//
// STYLE classic or modern, PERCENT the WizardSizePercent (0: Setup's
// default). One line a scaling: "DPI W H SHOWN SMALL PICKW PICKH", the
// wizard image's control as Setup sizes it (W x H), the height the window
// shows of it, the small image's side, and the area Setup picks the wizard
// image's file for. Status 2 for arguments it
// cannot read.
#include <cstdio>
#include <optional>
#include <string>

#include "converter/inno_target.h"
#include "converter/wizard_layout.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::optional<converter::InnoSetupVersion> version = converter::ParseInnoSetupVersion(argv[1]);
  const std::optional<converter::WizardStyle> style = converter::ParseWizardStyle(argv[2]);
  const std::string percent_text = argv[3];
  std::optional<converter::WizardLayout> size = converter::WizardLayout{};
  if (percent_text != "0") size = converter::ParseWizardSize(percent_text);
  if (!version || !style || !size) return 2;
  converter::WizardLayout layout = *size;
  layout.style = *style;
  for (const converter::ScreenScaling& screen : converter::wineScreenScalings) {
    const converter::WizardAreas areas = converter::LayOutWizard(*version, layout, screen);
    std::printf("%lld %lld %lld %lld %lld %lld %lld\n", static_cast<long long>(converter::ScalingDpi(screen.scaling)),
                static_cast<long long>(areas.image_width), static_cast<long long>(areas.image_height),
                static_cast<long long>(areas.shown_image_height), static_cast<long long>(areas.small_image),
                static_cast<long long>(areas.pick_width), static_cast<long long>(areas.pick_height));
  }
  return 0;
}
