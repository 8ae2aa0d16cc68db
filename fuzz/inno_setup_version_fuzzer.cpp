// The version reader of an installed Inno Setup's module, and the reader of
// a script's wizard settings. Input: arbitrary bytes, as a module cut short
// or made to mislead, and as a script.
//
// Properties:
// - neither ever crashes;
// - a version read is one to three dot-separated numbers of one to four
//   digits, which ParseInnoSetupVersion() takes, and it stands in the input
//   after "Inno Setup version ", as single bytes or as UTF-16LE;
// - a script setting's line lies within the script's lines, and its value
//   holds no line break.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "converter/inno_script.h"
#include "converter/inno_setup_install.h"
#include "converter/inno_target.h"

namespace {

using fuzz::Check;
using fuzz::Printable;

bool IsVersionText(const std::string& text) {
  int parts = 0;
  size_t digits = 0;
  for (const char c : text) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 4) return false;
    } else {
      return false;
    }
  }
  return digits > 0 && parts < 3;
}

std::string Wide(std::string_view text) {
  std::string wide;
  for (const char c : text) wide += std::string(1, c) + '\0';
  return wide;
}

void CheckVersion(std::string_view input) {
  const std::optional<std::string> version = converter::InnoSetupVersionInBytes(input);
  if (!version) return;
  Check(IsVersionText(*version), "a version is dot-separated numbers", [&] { return Printable(*version); });
  Check(converter::ParseInnoSetupVersion(*version).has_value(), "a version read parses", [&] { return *version; });
  const std::string text = "Inno Setup version " + *version;
  Check(input.find(text) != std::string_view::npos || input.find(Wide(text)) != std::string_view::npos,
        "a version read stands in the input", [&] { return Printable(*version); });
}

void CheckScript(std::string_view input) {
  int lines = 1;
  for (const char c : input) lines += c == '\n';
  const converter::ScriptWizardSettings settings = converter::ReadScriptWizardSettings(input);
  for (const auto* value : {&settings.wizard_style, &settings.wizard_size_percent, &settings.wizard_image_stretch}) {
    if (!*value) continue;
    Check((*value)->line >= 1 && (*value)->line <= lines, "a setting's line is one of the script's",
          [&] { return std::to_string((*value)->line); });
    Check((*value)->value.find('\n') == std::string::npos, "a value holds no line break",
          [&] { return Printable((*value)->value); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckVersion(input);
  CheckScript(input);
  return 0;
}
