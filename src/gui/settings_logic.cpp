/*
 * Holds the choices and texts of the settings dialog as plain functions of their arguments, so
 * that they run without a window.
 */
#include "gui/settings_logic.h"

namespace gui {

std::string InitialMagickPath(const std::string& configured, const std::function<std::string()>& find) {
  if (!configured.empty()) return configured;
  // Calling an empty std::function throws, so a missing search counts as finding nothing.
  return find ? find() : std::string();
}

std::string MagickPathToTest(const std::string& field_text) {
  return field_text.empty() ? std::string("magick") : field_text;
}

std::string MagickStatusText(bool usable) {
  // U+2713 CHECK MARK and U+2717 BALLOT X, in UTF-8.
  return usable ? "\xE2\x9C\x93 ImageMagick elérhető" : "\xE2\x9C\x97 ImageMagick nem található";
}

std::string SaveFailureText(const std::string& error) { return "Nem sikerült menteni: " + error; }

}  // namespace gui
