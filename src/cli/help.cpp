#include "cli/help.h"

#include <string>

#include "cli/print.h"
#include "converter/catalogue.h"
#include "converter/invocation.h"
#include "converter/names.h"
#include "converter/product_title.h"
#include "orvik/version.h"

namespace cli {

void printHelp() {
  PrintLines({
      converter::ProductTitle(orvik::kVersion),
      "",
      "Leírás:",
      "  A megadott képfájlból (PNG, SVG vagy ICO) elkészíti az összes szükséges",
      "  képfájlt egy Inno Setup telepítőhöz, beleértve:",
      "    - Alkalmazás ikon (.ico) - 256, 128, 64, 48, 32, 16 px",
      "    - Favicon (favicon.ico) - 48, 32, 16 px",
      "    - WizardImageFile képek (bal oldali nagy kép) - 96, 120, 144, 192 DPI",
      "    - WizardSmallImageFile képek (jobb felső sarok) - 55, 68, 80, 110 px",
      "",
      std::string(kUsageLine),
      "",
      "Opciók:",
      "  -help, -h        Súgó megjelenítése",
      "  -margin N        Margó mérete pixelben (alapértelmezett: " + std::to_string(converter::kDefaultMargin) + ")",
      "  -margin N%       Margó a kép hosszabb oldalának N%-a (0-45%)",
      "  -no-trim         Margó módosítás kikapcsolása (eredeti kép használata)",
      "  -output DIR      Kimeneti mappa megadása",
      "  -no-ico          ICO fájl kihagyása",
      "  -no-favicon      Favicon kihagyása",
      "  -no-wizard       WizardImageFile képek kihagyása",
      "  -no-small        WizardSmallImageFile képek kihagyása",
      "  -bmp             Wizard képek BMP formátumban (Inno Setup 6.5 előtt)",
      "  -inno VERZIÓ     Wizard képek az adott Inno Setuphoz (pl. 6.4, 6.6), minden nagyításra",
      "  -dark FÁJL       Sötét oldalra szánt forráskép (DynamicDark képek, -inno 6.6+)",
      "  -ico-sizes LISTA Az alkalmazás ikon méretei (pl. 256,48,32,16 vagy windows11)",
      "  -verbose, -v     Részletes kimenet (ImageMagick parancsok)",
      "",
      "Példák:",
      "  orvik logo.svg                     (trim + " + std::to_string(converter::kDefaultMargin) + "px margó)",
      "  orvik -margin 20 logo.png          (trim + 20px margó)",
      "  orvik -margin 0 logo.svg           (csak trim, 0px margó)",
      "  orvik -margin 5% logo.png          (trim + a kép 5%-a margóként)",
      "  orvik -no-trim logo.ico            (eredeti margó megtartása)",
      "  orvik -no-favicon -no-small logo.svg",
      "  orvik -bmp logo.svg                (BMP képek régebbi Inno Setuphoz)",
      "  orvik -inno 6.6 logo.svg           (Inno Setup 6.6 méretei, 100%-250%)",
      "  orvik -inno 6.6 -dark logo-dark.svg logo.svg",
      "",
      "Margó ajánlások:",
  });
  printMarginRecommendations();
  PrintLines({
      "",
      "Követelmények:",
      "  - ImageMagick 7.x (magick parancs elérhetősége a PATH-ban)",
      std::string("  - ") + converter::kImageMagickDownloadPage,
  });
}

void printMarginRecommendations() {
  PrintLines({
      "  Ajánlott margók a kép típusa szerint:",
      "    - Négyzetes logó: 5-10% margó (pl. 256px -> 13-26px)",
      "    - Kerek logó: 2-5% margó",
      "    - Szöveges logó: 10-15% margó",
      "    - Wizard képek: min. 10px margó a széleknél",
  });
}

void printIcoInfo(std::span<const int64_t> sizes) {
  std::string list;
  for (const int64_t size : sizes) list += (list.empty() ? "" : ", ") + converter::SizeText(size, size);
  PrintLines({
      "  Méretek: " + list,
      "  Használat: SetupIconFile, alkalmazás ikon",
  });
}

void printFaviconInfo() {
  PrintLines({
      "  Méretek: 48x48, 32x32, 16x16",
      "  Használat: Weboldal favicon",
  });
}

void printWizardImageInfo() {
  PrintLines({
      "  A telepítő bal oldalán megjelenő nagy kép.",
      "  Méret arány: ~1:1.9 (szélesség:magasság)",
      "  Tipp: Álló formátumú logó vagy illusztráció ajánlott.",
  });
}

void printWizardSmallImageInfo() {
  PrintLines({
      "  A telepítő jobb felső sarkában megjelenő kis kép.",
      "  Méret: Négyzetes (1:1 arány)",
      "  Tipp: Egyszerű, jól felismerhető ikon ajánlott.",
  });
}

}  // namespace cli
