#include "cli/command_line.h"

#include "cli/flags.h"
#include "cli/go_strconv.h"
#include "cli/help.h"
#include "converter/catalogue.h"
#include "platform/console.h"

namespace cli {
namespace {

// "13", "0x10" (read as Go reads an int64: hexadecimal, binary, octal by
// their prefixes) in pixels; "5%", "7.5%" a share of the picture. Nothing
// when taken, else the parser's reason.
std::optional<std::string> SetMargin(const std::string& value, RunSettings* settings) {
  if (!value.empty() && value.back() == '%') {
    const std::string number = value.substr(0, value.size() - 1);
    const size_t dot = number.find('.');
    const std::string whole = number.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : number.substr(dot + 1);
    const auto digits = [](const std::string& text) {
      return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || (dot != std::string::npos && !digits(fraction))) return "parse error";
    settings->margin_percent = std::stod(whole + (fraction.empty() ? "" : "." + fraction));
    return std::nullopt;
  }
  int64_t pixels = 0;
  const NumberError error = ParseInt64(value, &pixels);
  if (error == NumberError::kRange) return "value out of range";
  if (error != NumberError::kNone) return "parse error";
  settings->margin = pixels;
  settings->margin_percent.reset();
  return std::nullopt;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, RunSettings* settings) {
  FlagSet flags(platform::WriteStderr);
  flags.Bool("help", &settings->help, false, "Súgó megjelenítése");
  flags.Bool("h", &settings->short_help, false, "Súgó megjelenítése");
  settings->margin = converter::kDefaultMargin;
  flags.Func(
      "margin", [settings](const std::string& value) { return SetMargin(value, settings); },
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
