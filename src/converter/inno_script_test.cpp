/*
 * Runs small scripts through ReadScriptWizardSettings() and compares each directive with a short
 * text. Shown() folds value, line number and preprocessor mark into that text, so one string
 * comparison covers all three fields. The rows pair plain scripts with ones whose directives must
 * be passed over.
 */
#include "converter/inno_script.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

std::string Shown(const std::optional<ScriptValue>& value) {
  if (!value) return "-";
  return value->value + "@" + std::to_string(value->line) + (value->preprocessor ? " pp" : "");
}

TEST(InnoScriptTest, ReadsTheWizardDirectivesOfSetupSections) {
  struct Case {
    const char* what;
    std::string script;
    const char* style;
    const char* size;
    const char* stretch;
  };
  const Case cases[] = {
      {"plain lines", "[Setup]\nWizardStyle=modern\nWizardSizePercent=120\nWizardImageStretch=no\n", "modern@2",
       "120@3", "no@4"},
      {"letter case, blanks, CR LF, a byte order mark",
       "\xEF\xBB\xBF[SETUP]\r\n  wizardstyle =  classic \r\nWIZARDSIZEPERCENT=110,110\r\n", "classic@2", "110,110@3",
       "-"},
      {"comments and preprocessor lines", "[Setup]\n; WizardStyle=classic\n#define WizardStyle=x\nWizardStyle=modern\n",
       "modern@4", "-", "-"},
      {"other sections do not count", "WizardStyle=early\n[Files]\nWizardStyle=files\n[Setup]\n[Code]\nWizardStyle=c\n",
       "-", "-", "-"},
      {"the last of two wins; two [Setup] sections", "[Setup]\nWizardStyle=a\n[Files]\n[Setup]\nWizardStyle=b\n", "b@5",
       "-", "-"},
      {"a value the preprocessor computes", "[Setup]\nWizardStyle={#MyStyle}\nWizardSizePercent=1{#N}0\n",
       "{#MyStyle}@2 pp", "1{#N}0@3 pp", "-"},
      {"quoted values", "[Setup]\nWizardStyle=\"modern dynamic\"\n", "modern dynamic@2", "-", "-"},
      {"no name or no equals sign", "[Setup]\n=modern\nWizardStyle\nWizardStyle:modern\n", "-", "-", "-"},
      {"empty", "", "-", "-", "-"},
      {"a section name with blanks or a lookalike", "[ Setup ]\nWizardStyle=a\n[SetupX]\nWizardStyle=b\n", "-", "-",
       "-"},
  };
  for (const Case& c : cases) {
    const ScriptWizardSettings settings = ReadScriptWizardSettings(c.script);
    EXPECT_EQ(Shown(settings.wizard_style), c.style) << c.what;
    EXPECT_EQ(Shown(settings.wizard_size_percent), c.size) << c.what;
    EXPECT_EQ(Shown(settings.wizard_image_stretch), c.stretch) << c.what;
  }
}

}  // namespace
}  // namespace converter
