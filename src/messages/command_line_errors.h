// The console program's error lines about its command line, each "Hiba: "
// and a sentence (console_voice.h): the program then ends with status 1 or 2.
#pragma once

#include <string>

#include "converter/icon_sizes.h"

namespace messages {

// "Hiba: Nincs megadva forrásfájl!"
std::string NoSourceLine();

// "Hiba: Nem található '<argument>.svg', '<argument>.png' vagy
// '<argument>.ico' fájl!": a source named without an extension.
std::string BareSourceNotFoundLine(const std::string& argument);

// "Hiba: A(z) '<version>' nem támogatott Inno Setup verzió! Adj meg 6.0 vagy
// újabbat, például -inno 6.4 vagy -inno 6.6."
std::string UnsupportedInnoVersionLine(const std::string& version);

// -bmp with an -inno `version` that reads PNG.
std::string BmpForPngTargetLine(const std::string& version);

// -dark without an -inno that reads the dark pages' pictures.
std::string DarkNeedsTargetLine();

// "Hiba: Hibás -ico-sizes érték: " and the reason: "a(z) '300' nem
// ikonméret: 1 és 256 közötti egész szám kell", "a(z) 48 px-es méret
// kétszer szerepel", "nincs megadva méret".
std::string IconSizesLine(const converter::IconSizesFault& fault);

// The reason alone.
std::string IconSizesReason(const converter::IconSizesFault& fault);

}  // namespace messages
