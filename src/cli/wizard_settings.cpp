/*
 * Picks the value of three wizard settings by precedence and records where each came from. A
 * helper settles one setting at a time, writing both the usable value and its report entry, so the
 * two results stay in step.
 */
#include "cli/wizard_settings.h"

namespace cli {
namespace {

using messages::SettingOrigin;

void Settle(const char* name, const std::optional<converter::ScriptValue>& script,
            const std::optional<std::string>& command_line, std::optional<std::string>* value,
            std::vector<messages::WizardSettingReport>* report) {
  if (command_line) {
    *value = command_line;
    report->push_back({name, converter::ScriptValue{*command_line}, SettingOrigin::kCommandLine});
  } else if (script) {
    // For `{#Size}` the value stays empty, so the run falls back to Setup's default, while the
    // entry still names the script as origin.
    if (!script->preprocessor) *value = script->value;
    report->push_back({name, script, SettingOrigin::kScript});
  } else {
    report->push_back({name, std::nullopt, SettingOrigin::kDefault});
  }
}

}  // namespace

SettledWizardSettings SettleWizardSettings(const converter::ScriptWizardSettings& script,
                                           const WizardSettings& command_line) {
  SettledWizardSettings settled;
  // The order of these calls is the order of the report's lines.
  Settle("WizardStyle", script.wizard_style, command_line.style, &settled.values.style, &settled.report);
  Settle("WizardSizePercent", script.wizard_size_percent, command_line.size_percent, &settled.values.size_percent,
         &settled.report);
  Settle("WizardImageStretch", script.wizard_image_stretch, command_line.image_stretch, &settled.values.image_stretch,
         &settled.report);
  return settled;
}

}  // namespace cli
