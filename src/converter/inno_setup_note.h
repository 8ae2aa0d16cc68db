// The line both programs add after a run that made PNG wizard images: which
// Inno Setup reads them, and how to ask for the BMP images an older one
// needs.
#pragma once

#include <string>

namespace converter {

// "Megjegyzés: a PNG képekhez Inno Setup 6.5 vagy újabb kell; régebbi
// verzióhoz " + `how_to_choose_bmp` + ".", where `how_to_choose_bmp` tells
// the program's own way to BMP: "használd a -bmp opciót" in the console,
// the check box to tick in the window.
std::string PngNeedsInnoSetupNote(const std::string& how_to_choose_bmp);

// "Tipp: " + `how_to_choose_target` + " minden Windows-nagyításhoz pontosan
// akkora kép készül, amekkorát az Inno Setup ott kirajzol.": the way to
// pictures Setup never resamples, after a run without a target.
std::string InnoTargetTip(const std::string& how_to_choose_target);

// The note after a run that made the dark pages' pictures: Setup shows them
// only in a style that follows Windows' dark mode.
std::string DarkImagesNeedStyleNote();

}  // namespace converter
