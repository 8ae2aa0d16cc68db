#include "cli/command_line.h"

#include <string>

#include "cli/flags.h"
#include "cli/go_strconv.h"
#include "cli/help.h"
#include "options/option_table.h"
#include "platform/console.h"

namespace cli {
namespace {

// One visitor from a lambda for each kind of value.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// "13", "0x10" (read as Go reads an int64: hexadecimal, binary, octal by
// their prefixes) in pixels; "5%", "7.5%", "7,5%" a share of the picture. Nothing
// when taken, else the parser's reason. Whether the run takes the margin is
// the request's check (options::MarginWithinBounds).
std::optional<std::string> SetMargin(const std::string& value, options::Values* values) {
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
    values->margin_percent = std::stod(whole + (fraction.empty() ? "" : "." + fraction));
    return std::nullopt;
  }
  const std::variant<int64_t, NumberError> pixels = ParseInt64(value);
  if (const NumberError* error = std::get_if<NumberError>(&pixels)) return NumberErrorText(*error);
  values->margin = std::get<int64_t>(pixels);
  values->margin_percent.reset();
  return std::nullopt;
}

// Registers one name of an option by its kind: the value goes where the
// option's row says.
void Register(FlagSet& flags, const options::Flag& flag, options::Values* values) {
  const std::string name(flag.name);
  std::visit(Overloaded{
                 [&](const options::Switch& kind) { flags.Bool(name, &(values->*kind.target), false); },
                 [&](const options::Text& kind) { flags.String(name, &(values->*kind.target), ""); },
                 [&](const options::GivenText& kind) {
                   flags.Func(name, [values, kind](const std::string& value) {
                     values->*kind.target = value;
                     values->*kind.given = true;
                     return std::optional<std::string>();
                   });
                 },
                 [&](const options::Margin& kind) {
                   values->margin = kind.default_pixels;
                   flags.Func(name, [values](const std::string& value) { return SetMargin(value, values); });
                 },
             },
             flag.kind);
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Options* options) {
  FlagSet flags(platform::WriteStderr);
  for (const options::OptionRow& row : options::OptionTable()) {
    for (const options::Flag& flag : row.flags) Register(flags, flag, options);
  }
  flags.SetUsage(printHelp);
  if (!flags.Parse(args)) return false;
  options->positional = flags.Args();
  return true;
}

}  // namespace cli
