// The console program's option parser with its real flag table.
// Input: the arguments after the program name, separated by NUL bytes.
//
// Properties:
// - a rejected command line writes exactly one line to standard error, in
//   one of the parser's five forms and naming what was wrong, and then the
//   full help (once) to standard output (an undefined or badly written flag
//   is repeated as given, so a line feed inside it shows as such);
// - an accepted one writes nothing; its positional arguments are the tail of
//   the command line, starting at an argument that cannot be an option (or
//   after "--"); and the options, written back as a command line, parse to
//   the same options.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "check.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "fuzz_input.h"
#include "options/option_table.h"
#include "recording_console.h"

namespace {

using fuzz::Check;
using fuzz::Printable;

// The parser's flags (options/option_table.h), switches or those that take
// a value.
std::set<std::string> FlagNames(bool switches) {
  std::set<std::string> names;
  for (const options::OptionRow& row : options::OptionTable()) {
    for (const options::Flag& flag : row.flags) {
      if (std::holds_alternative<options::Switch>(flag.kind) == switches) names.emplace(flag.name);
    }
  }
  return names;
}
const std::set<std::string> kBoolFlags = FlagNames(true);
const std::set<std::string> kValueFlags = FlagNames(false);

std::string Describe(const std::vector<std::string>& args) {
  std::string text = "args:";
  for (const std::string& arg : args) text += " " + Printable(arg);
  const fuzz::ConsoleRecord& console = fuzz::Console();
  text += "\nstderr: " + Printable(console.err);
  text += "\nstdout: " + std::to_string(console.out.size()) + " bytes, writes " + console.writes;
  return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether the parser would try to read `arg` as an option.
bool LooksLikeOption(const std::string& arg) { return arg.size() >= 2 && arg[0] == '-'; }

const std::string& HelpText() {
  static const std::string help = [] {
    fuzz::ClearConsole();
    cli::printHelp();
    return fuzz::Console().out;
  }();
  return help;
}

// The text after `prefix` up to the end of the line.
std::string After(const std::string& line, const std::string& prefix) {
  return line.substr(prefix.size(), line.size() - prefix.size() - 1);
}

void CheckRejection(const std::vector<std::string>& args) {
  const fuzz::ConsoleRecord& console = fuzz::Console();
  const std::string& line = console.err;
  const auto details = [&] { return Describe(args); };
  Check(!line.empty() && line.back() == '\n', "a rejected command line gives a line on standard error", details);
  Check(console.out == HelpText(), "a rejected command line prints the help once", details);
  Check(!console.writes.empty() && console.writes[0] == 'e' && console.writes.find('e', 1) == std::string::npos,
        "the error line comes before the help", details);

  const std::string undefined = "flag provided but not defined: -";
  const std::string needs_argument = "flag needs an argument: -";
  const std::string bad_syntax = "bad flag syntax: ";
  // The line feeds in the line: its end, and any inside an argument that the
  // line repeats unquoted.
  size_t quoted_line_feeds = 0;
  if (StartsWith(line, undefined)) {
    const std::string name = After(line, undefined);
    Check(!kBoolFlags.count(name) && !kValueFlags.count(name) && name.find('=') == std::string::npos,
          "an undefined flag is named without its value", details);
    bool given = false;
    for (const std::string& arg : args) {
      for (const std::string& dashes : {"-", "--"}) {
        given = given || arg == dashes + name || StartsWith(arg, dashes + name + "=");
      }
    }
    Check(given, "the undefined flag is one of the arguments", details);
    quoted_line_feeds = std::count(name.begin(), name.end(), '\n');
  } else if (StartsWith(line, needs_argument)) {
    const std::string name = After(line, needs_argument);
    Check(kValueFlags.count(name) && !args.empty() && (args.back() == "-" + name || args.back() == "--" + name),
          "only a value flag given last lacks its argument", details);
  } else if (StartsWith(line, bad_syntax)) {
    const std::string arg = After(line, bad_syntax);
    bool given = false;
    for (const std::string& a : args) given = given || a == arg;
    Check(given && (StartsWith(arg, "---") || StartsWith(arg, "-=") || StartsWith(arg, "--=")),
          "bad flag syntax names an argument with a third dash or a leading '='", details);
    quoted_line_feeds = std::count(arg.begin(), arg.end(), '\n');
  } else if (StartsWith(line, "invalid boolean value \"")) {
    const std::string parse_error = ": parse error\n";
    const size_t for_flag = line.rfind(" for -");
    Check(for_flag != std::string::npos && EndsWith(line, parse_error), "an invalid boolean value is a parse error",
          details);
    const size_t name_start = for_flag + 6;
    const std::string name = line.substr(name_start, line.size() - parse_error.size() - name_start);
    Check(kBoolFlags.count(name) == 1, "only a boolean flag rejects a boolean value", details);
  } else if (StartsWith(line, "invalid value \"")) {
    Check(EndsWith(line, "\" for flag -margin: parse error\n") ||
              EndsWith(line, "\" for flag -margin: value out of range\n"),
          "only -margin rejects a value, as a parse or range error", details);
  } else {
    Check(false, "the error line has one of the parser's forms", details);
  }
  Check(static_cast<size_t>(std::count(line.begin(), line.end(), '\n')) == 1 + quoted_line_feeds,
        "a rejected command line gives exactly one line on standard error", details);
}

std::vector<std::string> WrittenBack(const cli::Options& s) {
  std::vector<std::string> args;
  const std::pair<const char*, bool> switches[] = {{"-help", s.help},
                                                   {"-h", s.short_help},
                                                   {"-no-trim", s.no_trim},
                                                   {"-no-ico", s.no_ico},
                                                   {"-no-favicon", s.no_favicon},
                                                   {"-no-wizard", s.no_wizard},
                                                   {"-no-small", s.no_small},
                                                   {"-bmp", s.bmp},
                                                   {"-quiet", s.quiet},
                                                   {"-json", s.json},
                                                   {"-strict", s.strict},
                                                   {"-verbose", s.verbose},
                                                   {"-v", s.short_verbose}};
  for (const auto& [flag, set] : switches) {
    if (set) args.push_back(flag);
  }
  // A share leaves the pixels as they were: the pixels first, then the share.
  // Six decimals give back the share's own digits (at most six of them).
  args.push_back("-margin=" + std::to_string(s.margin));
  if (s.margin_percent) {
    char share[32];
    std::snprintf(share, sizeof share, "%.6f%%", *s.margin_percent);
    args.push_back(std::string("-margin=") + share);
  }
  const std::pair<const char*, const std::string*> values[] = {{"-output", &s.output},
                                                               {"-dark", &s.dark},
                                                               {"-iss", &s.iss},
                                                               {"-script", &s.script},
                                                               {"-wizard-style", &s.wizard_style},
                                                               {"-wizard-size", &s.wizard_size},
                                                               {"-back", &s.back},
                                                               {"-back-dark", &s.back_dark}};
  for (const auto& [flag, value] : values) {
    args.push_back(flag);
    args.push_back(*value);
  }
  // These two tell an empty value given from none.
  const std::tuple<const char*, bool, const std::string*> given[] = {{"-inno", s.inno_given, &s.inno},
                                                                     {"-ico-sizes", s.ico_sizes_given, &s.ico_sizes}};
  for (const auto& [flag, set, value] : given) {
    if (!set) continue;
    args.push_back(flag);
    args.push_back(*value);
  }
  args.push_back("--");
  args.insert(args.end(), s.positional.begin(), s.positional.end());
  return args;
}

bool SameOptions(const cli::Options& a, const cli::Options& b) {
  return a.help == b.help && a.short_help == b.short_help && a.margin == b.margin &&
         a.margin_percent == b.margin_percent && a.no_trim == b.no_trim && a.output == b.output &&
         a.no_ico == b.no_ico && a.no_favicon == b.no_favicon && a.no_wizard == b.no_wizard &&
         a.no_small == b.no_small && a.bmp == b.bmp && a.inno == b.inno && a.dark == b.dark &&
         a.ico_sizes == b.ico_sizes && a.inno_given == b.inno_given && a.ico_sizes_given == b.ico_sizes_given &&
         a.iss == b.iss && a.script == b.script && a.quiet == b.quiet && a.json == b.json && a.strict == b.strict &&
         a.wizard_style == b.wizard_style && a.wizard_size == b.wizard_size && a.back == b.back &&
         a.back_dark == b.back_dark && a.verbose == b.verbose && a.short_verbose == b.short_verbose &&
         a.positional == b.positional;
}

void CheckAcceptance(const std::vector<std::string>& args, const cli::Options& options) {
  const auto details = [&] { return Describe(args); };
  Check(fuzz::Console().writes.empty(), "an accepted command line prints nothing", details);

  const std::vector<std::string>& positional = options.positional;
  Check(positional.size() <= args.size(), "positional arguments come from the command line", details);
  const size_t first = args.size() - positional.size();
  Check(std::equal(positional.begin(), positional.end(), args.begin() + first),
        "the positional arguments are the tail of the command line", details);
  if (!positional.empty()) {
    Check(!LooksLikeOption(positional[0]) || (first > 0 && args[first - 1] == "--"),
          "options end at an argument that is no option, or after \"--\"", details);
  }

  const std::vector<std::string> again = WrittenBack(options);
  cli::Options reparsed;
  fuzz::ClearConsole();
  const bool accepted = cli::ParseCommandLine(again, &reparsed);
  Check(accepted && fuzz::Console().writes.empty(), "the options written back as a command line are accepted",
        [&] { return Describe(again); });
  Check(SameOptions(options, reparsed), "the options written back as a command line parse to the same options",
        [&] { return details() + "\nwritten back as: " + Describe(again); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = fuzz::SplitAtNul(data, size);
  HelpText();  // recorded once, before the first parse
  cli::Options options;
  fuzz::ClearConsole();
  if (cli::ParseCommandLine(args, &options)) {
    CheckAcceptance(args, options);
  } else {
    CheckRejection(args);
  }
  return 0;
}
