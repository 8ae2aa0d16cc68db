/*
 * Picks three directives out of a script in a single pass over its lines. Each line is cut off the
 * front of the text, trimmed and either skipped, taken as a section header or split at its first
 * equals sign. The one state carried between lines is whether the current section is [Setup],
 * along with the line number.
 */
#include "converter/inno_script.h"

#include "platform/ascii.h"

namespace converter {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (platform::ToLowerAscii(a[i]) != platform::ToLowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

ScriptWizardSettings ReadScriptWizardSettings(std::string_view script) {
  if (script.substr(0, 3) == "\xEF\xBB\xBF") script.remove_prefix(3);
  ScriptWizardSettings settings;
  bool in_setup = false;
  int number = 0;
  while (!script.empty()) {
    const size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    // The last line may lack a line feed; then the rest is dropped whole, which ends the loop.
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    // Counted before any line is skipped, so blank lines and comments keep the numbers true to the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      in_setup = SameName(line, "[Setup]");
      continue;
    }
    const size_t equals = line.find('=');
    if (!in_setup || equals == std::string_view::npos) continue;
    const std::string_view name = Trimmed(line.substr(0, equals));
    std::string_view value = Trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The size check above keeps a lone quote mark from being taken as both ends of a quoted
    // value.
    const ScriptValue read{std::string(value), number, value.find("{#") != std::string_view::npos};
    if (SameName(name, "WizardStyle")) settings.wizard_style = read;
    if (SameName(name, "WizardSizePercent")) settings.wizard_size_percent = read;
    if (SameName(name, "WizardImageStretch")) settings.wizard_image_stretch = read;
  }
  return settings;
}

}  // namespace converter
