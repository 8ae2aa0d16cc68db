// The wizard settings of a user's own Inno Setup script: the [Setup]
// directives that decide the areas Setup fills with the pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace converter {

// One directive as the script holds it.
struct ScriptValue {
  std::string value;          // trimmed, without enclosing double quotes
  int line = 0;               // counted from 1
  bool preprocessor = false;  // the value holds "{#": only the compiler knows what it is
};

struct ScriptWizardSettings {
  std::optional<ScriptValue> wizard_style;          // WizardStyle
  std::optional<ScriptValue> wizard_size_percent;   // WizardSizePercent
  std::optional<ScriptValue> wizard_image_stretch;  // WizardImageStretch
};

// Reads the three directives from the script's text (UTF-8, with or
// without a byte order mark; LF or CR LF): plain "Name=value" lines of
// every [Setup] section (section and directive names in any letter case),
// blanks around name and value ignored. Lines starting with ";" (comments)
// or "#" (preprocessor lines) are passed over, and so is anything in other
// sections and the files the script #includes. A directive given twice
// keeps its last value, as the compiler does.
ScriptWizardSettings ReadScriptWizardSettings(std::string_view script);

}  // namespace converter
