/*
 * Checks which wizard settings win and how the report words them, by settling one made-up script
 * twice: first against a command line that sets only the style, then against an empty one.
 */
#include "cli/wizard_settings.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(WizardSettingsTest, TheCommandLineWinsAndComputedValuesAreNotUsed) {
  converter::ScriptWizardSettings script;
  script.wizard_style = converter::ScriptValue{"classic", 3, false};
  // The 4 is the script line that the report prints as "4. sor"; `true` marks the value as
  // computed by the preprocessor.
  script.wizard_size_percent = converter::ScriptValue{"{#Size}", 4, true};
  WizardSettings command_line;
  command_line.style = "modern";
  const SettledWizardSettings settled = SettleWizardSettings(script, command_line);
  EXPECT_EQ(settled.values.style, "modern");
  EXPECT_EQ(settled.values.size_percent, std::nullopt);  // only the compiler knows it
  EXPECT_EQ(settled.values.image_stretch, std::nullopt);
  EXPECT_EQ(messages::WizardSettingLines("setup.iss", settled.report),
            (std::vector<std::string>{"A varázsló beállításai:", "  WizardStyle=modern (parancssor)",
                                      "  WizardSizePercent={#Size} (setup.iss, 4. sor): előfeldolgozó-kifejezés, az "
                                      "értékét csak a fordító ismeri; az alapértelmezettet használom",
                                      "  WizardImageStretch: nincs megadva (alapértelmezett)"}));

  const SettledWizardSettings from_script = SettleWizardSettings(script, {});
  EXPECT_EQ(from_script.values.style, "classic");
  // Entry 0 is WizardStyle, the first setting settled, and its origin must change along with the
  // value.
  EXPECT_EQ(from_script.report[0].origin, messages::SettingOrigin::kScript);
}

}  // namespace
}  // namespace cli
