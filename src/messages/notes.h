// The notes both programs end a run with: which Inno Setup reads the PNG
// wizard images and how to ask for the BMP images an older one needs, how to
// ask for pictures of a target's exact areas, and the style that shows the
// dark pages' pictures.
#pragma once

#include <string>

namespace messages {

// "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi
// verzióhoz " + `how_to_choose_bmp` + ".", where `how_to_choose_bmp` tells
// the program's own way to BMP (HowToChooseBmp).
std::string PngNeedsInnoSetupNote(const std::string& how_to_choose_bmp);

// "Tipp: " + `how_to_choose_target` + " minden Windows-nagyításhoz pontosan
// akkora kép készül, amekkorát az Inno Setup ott kirajzol.": the way to
// pictures Setup never resamples, after a run without a target.
std::string InnoTargetTip(const std::string& how_to_choose_target);

// The note after a run that made the dark pages' pictures: Setup shows them
// only in the dynamic mode while Windows is dark; a forced dark style reads
// WizardImageFile, for which the dark picture is the main source.
std::string DarkImagesNeedStyleNote();

// "Megjegyzés: az Inno Setup <version> újabb, mint amit az Orvik ismer; a
// képek az Inno Setup <newest> méreteivel készültek."
std::string NewerThanKnownNote(const std::string& version, const std::string& newest);

}  // namespace messages
