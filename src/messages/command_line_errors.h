// The console program's error lines about its command line, each "Hiba: "
// and a sentence (console_voice.h): the program then ends with status 1 or 2.
#pragma once

#include <cstdint>
#include <optional>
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

// "Hiba: A(z) '<text>' nem WizardStyle! Adj meg classic vagy modern
// értéket."
std::string WizardStyleLine(const std::string& text);

// "Hiba: Hibás -wizard-size érték: '<text>'! Adj meg egy 100 és 150 közötti
// százalékot, vagy kettőt vesszővel (szélesség,magasság), például 120 vagy
// 150,120."
std::string WizardSizeLine(const std::string& text);

// -wizard-style or -wizard-size without an -inno target.
std::string WizardLayoutNeedsTargetLine();

// -back without an -inno that shows the pages' background, and -back-dark
// without -back.
std::string BackNeedsTargetLine();
std::string BackDarkNeedsBackLine();

// The sentence of a margin beyond the margin option's bounds
// (options::kMargin): `pixels`, or the share `percent` where one is given,
// shown as given: "a(z) 9223372036854775807 px margó túl nagy: legfeljebb
// 7999 px lehet", "a(z) 45.0001% margó túl nagy: legfeljebb 45% lehet".
std::string MarginOutOfRange(int64_t pixels, std::optional<double> percent);

// "Hiba: A(z) 8000 px margó túl nagy: legfeljebb 7999 px lehet!"
std::string MarginOutOfRangeLine(int64_t pixels, std::optional<double> percent);

// "Hiba: Hibás -ico-sizes érték: " and the reason: "a(z) '300' nem
// ikonméret: 1 és 256 közötti egész szám kell", "a(z) 48 px-es méret
// kétszer szerepel", "nincs megadva méret".
std::string IconSizesLine(const converter::IconSizesFault& fault);

// The reason alone.
std::string IconSizesReason(const converter::IconSizesFault& fault);

}  // namespace messages
