/*
 * Holds the settings dialog's fixed texts, one function for each.
 */
#include "messages/settings_texts.h"

namespace messages {

std::string SettingsDialogTitle() { return "Beállítások"; }
std::string MagickPathLabel() { return "Útvonal:"; }
std::string TestMagickButton() { return "Teszt"; }
std::string MagickFileDialogTitle() { return "ImageMagick (magick.exe) kiválasztása"; }
// The bar parts the text shown from the pattern that filters; the "*.exe" in brackets is only for
// the reader.
std::string MagickFileFilter() { return "Futtatható fájlok (*.exe)|*.exe"; }
std::string SaveButton() { return "Mentés"; }
std::string CancelButton() { return "Mégse"; }

}  // namespace messages
