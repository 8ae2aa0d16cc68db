// The wizard settings a run's pictures are for (WizardStyle,
// WizardSizePercent, WizardImageStretch): from the command line, else from
// the user's script (-script), else Setup's defaults; and where each came
// from, for the report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converter/inno_script.h"
#include "messages/build_lines.h"

namespace cli {

// Values the run may use; nothing: Setup's default.
struct WizardSettings {
  std::optional<std::string> style;
  std::optional<std::string> size_percent;
  std::optional<std::string> image_stretch;
};

struct SettledWizardSettings {
  WizardSettings values;
  std::vector<messages::WizardSettingReport> report;  // in the order above
};

// A command-line value wins over the script's. A script value the
// preprocessor computes ({#...}) is reported, never used.
SettledWizardSettings SettleWizardSettings(const converter::ScriptWizardSettings& script,
                                           const WizardSettings& command_line);

}  // namespace cli
