#include "cli/command_line.h"

#include "cli/flags.h"
#include "cli/help.h"
#include "converter/catalogue.h"
#include "platform/console.h"

namespace cli {

bool ParseCommandLine(const std::vector<std::string>& args, RunSettings* settings) {
  FlagSet flags(platform::WriteStderr);
  flags.Bool("help", &settings->help, false, "Súgó megjelenítése");
  flags.Bool("h", &settings->short_help, false, "Súgó megjelenítése");
  flags.Int64("margin", &settings->margin, converter::kDefaultMargin,
              "Margó a képhez pixelben (alapértelmezett: " + std::to_string(converter::kDefaultMargin) + ")");
  flags.Bool("no-trim", &settings->no_trim, false, "Margó módosítás kikapcsolása (eredeti kép használata)");
  flags.String("output", &settings->output, "", "Kimeneti mappa (alapértelmezett: forrásfájl mappája)");
  flags.Bool("no-ico", &settings->no_ico, false, "ICO fájl kihagyása");
  flags.Bool("no-favicon", &settings->no_favicon, false, "Favicon kihagyása");
  flags.Bool("no-wizard", &settings->no_wizard, false, "Wizard képek kihagyása");
  flags.Bool("no-small", &settings->no_small, false, "WizardSmallImage képek kihagyása");
  flags.Bool("bmp", &settings->bmp, false, "Wizard képek BMP formátumban (Inno Setup 6.5 előtt)");
  flags.String("inno", &settings->inno, "", "A cél Inno Setup verziója");
  flags.String("dark", &settings->dark, "", "Sötét oldalra szánt forráskép");
  flags.String("ico-sizes", &settings->ico_sizes, "", "Az alkalmazás ikon méretei");
  flags.Bool("verbose", &settings->verbose, false, "Részletes kimenet");
  flags.Bool("v", &settings->short_verbose, false, "Részletes kimenet");
  flags.SetUsage(printHelp);
  if (!flags.Parse(args)) return false;
  settings->positional = flags.Args();
  return true;
}

}  // namespace cli
