/*
 * Wraps the caller's words in a fixed sentence that supplies the closing full stop itself.
 */
#include "converter/inno_setup_note.h"

namespace converter {

std::string PngNeedsInnoSetupNote(const std::string& how_to_choose_bmp) {
  return "Megjegyzés: a PNG képekhez Inno Setup 6.5 vagy újabb kell; régebbi verzióhoz " + how_to_choose_bmp + ".";
}

}  // namespace converter
