#include "messages/notes.h"

namespace messages {

std::string PngNeedsInnoSetupNote(const std::string& how_to_choose_bmp) {
  return "Megjegyzés: a PNG képekhez Inno Setup 6.5 vagy újabb kell; régebbi verzióhoz " + how_to_choose_bmp + ".";
}

std::string InnoTargetTip(const std::string& how_to_choose_target) {
  return "Tipp: " + how_to_choose_target +
         " minden Windows-nagyításhoz pontosan akkora kép készül, amekkorát az Inno Setup ott kirajzol.";
}

std::string DarkImagesNeedStyleNote() {
  return "Megjegyzés: a DynamicDark képeket az Inno Setup a WizardStyle=modern dynamic (vagy dark) beállítással "
         "mutatja.";
}

}  // namespace messages
