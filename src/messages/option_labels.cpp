#include "messages/option_labels.h"

#include <algorithm>

#include "converter/catalogue.h"
#include "messages/percent_text.h"
#include "pipeline/engine.h"

namespace messages {

const std::vector<OptionLabel>& OptionLabels() {
  static const std::vector<OptionLabel> labels = {
      {Option::kHelp, "-help, -h", "Súgó megjelenítése", ""},
      {Option::kMargin, "-margin N",
       "Margó mérete pixelben (alapértelmezett: " + std::to_string(converter::kDefaultMargin) + ")",
       "Margó (px vagy %):"},
      {Option::kMarginShare, "-margin N%",
       "Margó a kép hosszabb oldalának N%-a (0-" + PercentText(pipeline::kMaxMarginPercent) + "%)", ""},
      {Option::kNoTrim, "-no-trim", "Margó módosítás kikapcsolása (eredeti kép használata)",
       "Margó módosítás kikapcsolása (eredeti kép)"},
      {Option::kOutput, "-output DIR", "Kimeneti mappa megadása", "Kimeneti mappa"},
      {Option::kNoIco, "-no-ico", "ICO fájl kihagyása", "ICO fájl kihagyása"},
      {Option::kNoFavicon, "-no-favicon", "Favicon kihagyása", "Favicon kihagyása"},
      {Option::kNoWizard, "-no-wizard", "WizardImageFile képek kihagyása", "WizardImage képek kihagyása"},
      {Option::kNoSmall, "-no-small", "WizardSmallImageFile képek kihagyása", "WizardSmallImage képek kihagyása"},
      {Option::kBmp, "-bmp", "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)",
       "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)"},
      {Option::kInno, "-inno VERZIÓ", "Wizard képek minden nagyításra (6.4, 6.6, auto vagy MAPPA)", "Inno Setup:"},
      {Option::kDark, "-dark FÁJL", "Sötét oldalra szánt forráskép (DynamicDark, -inno 6.6+)",
       "Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)"},
      {Option::kWizardStyle, "-wizard-style STÍLUS", "A szkript WizardStyle-ja: classic vagy modern (6.0-6.5)",
       "Stílus:"},
      {Option::kWizardSize, "-wizard-size SZÁZALÉK", "A szkript WizardSizePercent-je: 100-150 (pl. 120,150)",
       "Méret (%):"},
      {Option::kBack, "-back FÁJL", "Háttérkép forrása (WizardBackImageFile, -inno 6.7+)", "Háttérkép (6.7+):"},
      {Option::kBackDark, "-back-dark FÁJL", "A sötét lapok háttérképének forrása (-back mellé)", ""},
      {Option::kIcoSizes, "-ico-sizes LISTA", "Az ikon méretei (pl. 256,48,32,16 vagy windows11)", ""},
      {Option::kIss, "-iss FÁJL", "Inno Setup include fájl a [Setup] sorokkal (#include)", ""},
      {Option::kScript, "-script FÁJL", "A saját .iss szkript WizardStyle, WizardSizePercent sorai", ""},
      {Option::kQuiet, "-quiet", "Csak a figyelmeztetések és a hibák kiírása", ""},
      {Option::kJson, "-json", "Egyetlen JSON dokumentum a szabványos kimenetre", ""},
      {Option::kStrict, "-strict", "Kilépési kód 1, ha egy kért kimenet nem készült el", ""},
      {Option::kVerbose, "-verbose, -v", "Részletes kimenet (ImageMagick parancsok)", ""},
  };
  return labels;
}

const std::string& WindowLabel(Option option) {
  const std::vector<OptionLabel>& labels = OptionLabels();
  return std::find_if(labels.begin(), labels.end(),
                      [option](const OptionLabel& label) { return label.option == option; })
      ->window;
}

}  // namespace messages
