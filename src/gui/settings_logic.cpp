/*
 * Chooses the path to show and the program to test from plain strings, without touching a window.
 */
#include "gui/settings_logic.h"

namespace gui {

std::string InitialMagickPath(const std::string& configured, const std::function<std::string()>& find) {
  if (!configured.empty()) return configured;
  // Calling an empty std::function would throw, so a missing `find` counts as nothing found.
  return find ? find() : std::string();
}

std::string MagickPathToTest(const std::string& field_text) {
  return field_text.empty() ? std::string("magick") : field_text;
}

}  // namespace gui
