#include "cli/command_line.h"

#include "cli/flags.h"
#include "cli/go_strconv.h"
#include "cli/help.h"
#include "converter/catalogue.h"
#include "platform/console.h"

namespace cli {
namespace {

// "13", "0x10" (read as Go reads an int64: hexadecimal, binary, octal by
// their prefixes) in pixels; "5%", "7.5%", "7,5%" a share of the picture. Nothing
// when taken, else the parser's reason.
std::optional<std::string> SetMargin(const std::string& value, Options* options) {
  if (!value.empty() && value.back() == '%') {
    std::string number = value.substr(0, value.size() - 1);
    // The Hungarian decimal comma, as the window takes it: "7,5%".
    if (const size_t comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    const size_t dot = number.find('.');
    const std::string whole = number.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : number.substr(dot + 1);
    const auto digits = [](const std::string& text) {
      return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || (dot != std::string::npos && !digits(fraction))) return "parse error";
    options->margin_percent = std::stod(whole + (fraction.empty() ? "" : "." + fraction));
    return std::nullopt;
  }
  const std::variant<int64_t, NumberError> pixels = ParseInt64(value);
  if (const NumberError* error = std::get_if<NumberError>(&pixels)) return NumberErrorText(*error);
  options->margin = std::get<int64_t>(pixels);
  options->margin_percent.reset();
  return std::nullopt;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Options* options) {
  FlagSet flags(platform::WriteStderr);
  flags.Bool("help", &options->help, false);
  flags.Bool("h", &options->short_help, false);
  options->margin = converter::kDefaultMargin;
  flags.Func("margin", [options](const std::string& value) { return SetMargin(value, options); });
  flags.Bool("no-trim", &options->no_trim, false);
  flags.String("output", &options->output, "");
  flags.Bool("no-ico", &options->no_ico, false);
  flags.Bool("no-favicon", &options->no_favicon, false);
  flags.Bool("no-wizard", &options->no_wizard, false);
  flags.Bool("no-small", &options->no_small, false);
  flags.Bool("bmp", &options->bmp, false);
  flags.Func("inno", [options](const std::string& value) {
    options->inno = value;
    options->inno_given = true;
    return std::optional<std::string>();
  });
  flags.String("dark", &options->dark, "");
  flags.Func("ico-sizes", [options](const std::string& value) {
    options->ico_sizes = value;
    options->ico_sizes_given = true;
    return std::optional<std::string>();
  });
  flags.String("iss", &options->iss, "");
  flags.String("script", &options->script, "");
  flags.Bool("quiet", &options->quiet, false);
  flags.Bool("json", &options->json, false);
  flags.Bool("strict", &options->strict, false);
  flags.String("wizard-style", &options->wizard_style, "");
  flags.String("wizard-size", &options->wizard_size, "");
  flags.String("back", &options->back, "");
  flags.String("back-dark", &options->back_dark, "");
  flags.Bool("verbose", &options->verbose, false);
  flags.Bool("v", &options->short_verbose, false);
  flags.SetUsage(printHelp);
  if (!flags.Parse(args)) return false;
  options->positional = flags.Args();
  return true;
}

}  // namespace cli
