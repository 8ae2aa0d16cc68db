/*
 * Turns an option into its Hungarian words for two places: OptionHelp gives the help lines and
 * WindowLabel gives the label in the window. FieldLabel starts from a window field instead, asks
 * the option table which option it shows and then reuses WindowLabel, so a field's label and its
 * option's label are one string. Nothing is stored between calls.
 */
#include "messages/option_labels.h"

#include "messages/percent_text.h"

namespace messages {

// The first text of a pair is the placeholder for the option's value and stays empty for a switch;
// the tests check this against the flags in the table.
std::vector<OptionHelpLine> OptionHelp(Option option) {
  switch (option) {
    case Option::kHelp: return {{"", "Súgó megjelenítése"}};
    case Option::kMargin:
      // Both numbers are read from options::kMargin, so the help follows a change of the limits.
      // With a default of 13 and a maximum of 45 the labels end in "13)" and "(0-45%)".
      return {{"N", "Margó mérete pixelben (alapértelmezett: " + std::to_string(options::kMargin.default_pixels) + ")"},
              {"N%", "Margó a kép hosszabb oldalának N%-a (0-" + PercentText(options::kMargin.max_percent) + "%)"}};
    case Option::kNoTrim: return {{"", "Margó módosítás kikapcsolása (eredeti kép használata)"}};
    case Option::kOutput: return {{"DIR", "Kimeneti mappa megadása"}};
    case Option::kNoIco: return {{"", "ICO fájl kihagyása"}};
    case Option::kNoFavicon: return {{"", "Favicon kihagyása"}};
    case Option::kNoWizard: return {{"", "WizardImageFile képek kihagyása"}};
    case Option::kNoSmall: return {{"", "WizardSmallImageFile képek kihagyása"}};
    case Option::kBmp: return {{"", "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)"}};
    case Option::kInno: return {{"VERZIÓ", "Wizard képek minden nagyításra (6.4, 6.6, auto vagy MAPPA)"}};
    case Option::kDark: return {{"FÁJL", "Sötét oldalra szánt forráskép (DynamicDark, -inno 6.6+)"}};
    case Option::kWizardStyle: return {{"STÍLUS", "A szkript WizardStyle-ja: classic vagy modern (6.0-6.5)"}};
    case Option::kWizardSize: return {{"SZÁZALÉK", "A szkript WizardSizePercent-je: 100-150 (pl. 120,150)"}};
    case Option::kBack: return {{"FÁJL", "Háttérkép forrása (WizardBackImageFile, -inno 6.7+)"}};
    case Option::kBackDark: return {{"FÁJL", "A sötét lapok háttérképének forrása (-back mellé)"}};
    case Option::kIcoSizes: return {{"LISTA", "Az ikon méretei (pl. 256,48,32,16 vagy windows11)"}};
    case Option::kIss: return {{"FÁJL", "Inno Setup include fájl a [Setup] sorokkal (#include)"}};
    case Option::kScript: return {{"FÁJL", "A saját .iss szkript WizardStyle, WizardSizePercent sorai"}};
    case Option::kQuiet: return {{"", "Csak a figyelmeztetések és a hibák kiírása"}};
    case Option::kJson: return {{"", "Egyetlen JSON dokumentum a szabványos kimenetre"}};
    case Option::kStrict: return {{"", "Kilépési kód 1, ha egy kért kimenet nem készült el"}};
    case Option::kVerbose: return {{"", "Részletes kimenet (ImageMagick parancsok)"}};
  }
  // Reached by a value that no case names. It stands after the switch instead of in a default,
  // which would silence the compiler's warning about an option left out.
  return {};
}

// These words are kept apart from the help's, and some differ: the help says WizardImageFile for
// kNoWizard, the label WizardImage. A rewording may have to be made in both switches.
std::string WindowLabel(Option option) {
  switch (option) {
    case Option::kMargin: return "Margó (px vagy %):";
    case Option::kNoTrim: return "Margó módosítás kikapcsolása (eredeti kép)";
    case Option::kOutput: return "Kimeneti mappa";
    case Option::kNoIco: return "ICO fájl kihagyása";
    case Option::kNoFavicon: return "Favicon kihagyása";
    case Option::kNoWizard: return "WizardImage képek kihagyása";
    case Option::kNoSmall: return "WizardSmallImage képek kihagyása";
    case Option::kBmp: return "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)";
    case Option::kInno: return "Inno Setup:";
    case Option::kDark: return "Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)";
    case Option::kWizardStyle: return "Stílus:";
    case Option::kWizardSize: return "Méret (%):";
    case Option::kBack: return "Háttérkép (6.7+):";
    // Options without a field are listed by name, so a new option still has to be placed. The
    // empty label must agree with kNone in the option's table row, which the tests compare.
    case Option::kHelp:
    case Option::kBackDark:
    case Option::kIcoSizes:
    case Option::kIss:
    case Option::kScript:
    case Option::kQuiet:
    case Option::kJson:
    case Option::kStrict:
    case Option::kVerbose: return "";
  }
  return "";
}

std::string FieldLabel(options::WindowField field) {
  // No option for the field gives an empty label. kNoIcoCheck leads to kNoIco and so to "ICO fájl
  // kihagyása".
  const std::optional<Option> option = options::OptionShownIn(field);
  return option ? WindowLabel(*option) : "";
}

}  // namespace messages
