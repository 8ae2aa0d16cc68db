/*
 * Composes the closing notes of a run as complete sentences. Where the two programs differ, the
 * caller passes in its own instruction, which must fit the middle of the sentence and bring no
 * full stop.
 */
#include "messages/notes.h"

namespace messages {

std::string PngNeedsInnoSetupNote(const std::string& how_to_choose_bmp) {
  return "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz " + how_to_choose_bmp + ".";
}

std::string InnoTargetTip(const std::string& how_to_choose_target) {
  return "Tipp: " + how_to_choose_target +
         " minden Windows-nagyításhoz pontosan akkora kép készül, amekkorát az Inno Setup ott kirajzol.";
}

std::string DarkImagesNeedStyleNote() {
  return "Megjegyzés: a DynamicDark képeket az Inno Setup csak dynamic módban mutatja (például WizardStyle=modern "
         "dynamic), amikor a Windows sötét módban van; a kényszerített dark stílus a WizardImageFile képeit "
         "használja, ahhoz a sötét képet add meg fő forrásként.";
}

// Compares nothing: the caller has to establish that `version` is newer than `newest`.
std::string NewerThanKnownNote(const std::string& version, const std::string& newest) {
  return "Megjegyzés: az Inno Setup " + version + " újabb, mint amit az Orvik ismer; a képek az Inno Setup " + newest +
         " méreteivel készültek.";
}

}  // namespace messages
