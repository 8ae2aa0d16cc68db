/*
 * Checks FlagSet from outside with two tables of command lines, one accepted and one rejected.
 * Each row gets a new Parser, which registers nine flags on its own Options and collects what the
 * set writes and how often it calls the usage hook. Accepted rows compare values and positional
 * arguments and require silence; rejected rows require a false result, one exact error line and
 * one usage call. The integer, boolean and quoting rows thereby also fix how the parsing and
 * quoting helpers behind FlagSet behave.
 */
#include "cli/flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cli {
namespace {

// The options of the console program, registered as the program does.
struct Options {
  // The starting values differ from the defaults registered below, so a registration that failed
  // to write its target would show: margin goes from -1 to 13, output from "garbage" to empty, the
  // booleans from true to false.
  bool help = true;
  bool h = true;
  int64_t margin = -1;
  bool no_trim = true;
  std::string output = "garbage";
  bool no_ico = true;
  bool bmp = true;
  bool verbose = true;
  bool v = true;
};

// A FlagSet with the program's options, recording what it writes and how
// often it calls the usage hook.
class Parser {
 public:
  // The lambdas hold this Parser's address, and the flags hold pointers into options_, so a Parser
  // has to stay where it was made; a copy would still write to the first one.
  Parser() : flags_([this](std::string_view line) { errors_.emplace_back(line); }) {
    flags_.Bool("help", &options_.help, false);
    flags_.Bool("h", &options_.h, false);
    // 13 is what the margin reads when a command line does not name it, and AcceptedCase expects
    // the same number.
    flags_.Int64("margin", &options_.margin, 13);
    flags_.Bool("no-trim", &options_.no_trim, false);
    flags_.String("output", &options_.output, "");
    flags_.Bool("no-ico", &options_.no_ico, false);
    flags_.Bool("bmp", &options_.bmp, false);
    flags_.Bool("verbose", &options_.verbose, false);
    flags_.Bool("v", &options_.v, false);
    flags_.SetUsage([this] { ++usage_calls_; });
  }

  bool Parse(const std::vector<std::string>& args) { return flags_.Parse(args); }
  const Options& options() const { return options_; }
  // After an accepted parse this is what follows the options; the "--" that ended them is not part
  // of it.
  const std::vector<std::string>& positional() const { return flags_.Args(); }
  const std::vector<std::string>& errors() const { return errors_; }
  int usage_calls() const { return usage_calls_; }

 private:
  Options options_;
  std::vector<std::string> errors_;
  int usage_calls_ = 0;
  // Declared last, so options_ and errors_ are constructed before it and destroyed after it. The
  // constructor body then writes the defaults into finished members.
  FlagSet flags_;
};

// One accepted command line with the state expected afterwards. The member defaults equal the
// registered ones, so a row needs to name only what its arguments change, and the members left out
// are checked to be untouched.
struct AcceptedCase {
  std::vector<std::string> args;
  int64_t margin = 13;
  std::string output{};
  bool no_trim = false;
  bool bmp = false;
  bool verbose = false;
  bool v = false;
  bool h = false;
  // In order, with later dash arguments kept: after "logo.svg" the "-bmp" is positional too.
  std::vector<std::string> positional{};
};

TEST(FlagSetTest, AcceptedCommandLines) {
  // The prefix decides the base: "010" is octal 8, "0x1F" is 31, "0b101" is 5 and "0o17" is 15. A
  // separate value is taken even with a dash in front, so "-margin -5" gives -5 and "-output --"
  // gives "--". A boolean takes no separate value: "-v true" sets v and leaves "true" positional.
  // Of "-v -- --" the first "--" ends the options and is dropped, the second stays.
  const AcceptedCase cases[] = {
      {.args = {}},
      {.args = {"logo.svg"}, .positional = {"logo.svg"}},
      {.args = {"-margin", "010", "logo.svg"}, .margin = 8, .positional = {"logo.svg"}},
      {.args = {"-margin=0x1F"}, .margin = 31},
      {.args = {"-margin=0X1f"}, .margin = 31},
      {.args = {"-margin", "-5"}, .margin = -5},
      {.args = {"-margin", "+7"}, .margin = 7},
      {.args = {"-margin", "0"}, .margin = 0},
      {.args = {"-margin", "0b101"}, .margin = 5},
      {.args = {"-margin", "0B11"}, .margin = 3},
      {.args = {"-margin", "0o17"}, .margin = 15},
      {.args = {"-margin", "0O17"}, .margin = 15},
      {.args = {"-margin", "-0x10"}, .margin = -16},
      {.args = {"-margin", "1_000"}, .margin = 1000},
      {.args = {"-margin", "0x_1F"}, .margin = 31},
      {.args = {"-margin", "0_17"}, .margin = 15},
      {.args = {"-margin", "9223372036854775807"}, .margin = INT64_MAX},
      {.args = {"-margin", "-9223372036854775808"}, .margin = INT64_MIN},
      {.args = {"-margin", "0x7fffffffffffffff"}, .margin = INT64_MAX},
      {.args = {"-margin", "1", "-margin", "2"}, .margin = 2},
      {.args = {"--margin=3"}, .margin = 3},
      {.args = {"--margin", "4", "x.png"}, .margin = 4, .positional = {"x.png"}},
      {.args = {"-v"}, .v = true},
      {.args = {"--v"}, .v = true},
      {.args = {"-v", "-v=false"}, .v = false},
      {.args = {"-v=false"}, .v = false},
      {.args = {"-v=1"}, .v = true},
      {.args = {"-verbose=T"}, .verbose = true},
      {.args = {"-verbose=True", "-verbose=0"}, .verbose = false},
      {.args = {"-no-trim=TRUE", "-v=t"}, .no_trim = true, .v = true},
      {.args = {"-v", "true"}, .v = true, .positional = {"true"}},
      {.args = {"-h", "logo.svg"}, .h = true, .positional = {"logo.svg"}},
      {.args = {"-bmp", "logo.svg"}, .bmp = true, .positional = {"logo.svg"}},
      {.args = {"--bmp"}, .bmp = true},
      {.args = {"-bmp=1", "-bmp=F"}, .bmp = false},
      {.args = {"-bmp", "false"}, .bmp = true, .positional = {"false"}},
      {.args = {"logo.svg", "-bmp"}, .positional = {"logo.svg", "-bmp"}},
      {.args = {"--"}},
      {.args = {"--", "-margin", "5"}, .positional = {"-margin", "5"}},
      {.args = {"-v", "--", "--"}, .v = true, .positional = {"--"}},
      {.args = {"-"}, .positional = {"-"}},
      {.args = {"-", "-v"}, .positional = {"-", "-v"}},
      {.args = {"logo.svg", "-margin", "20"}, .positional = {"logo.svg", "-margin", "20"}},
      {.args = {"a.png", "b.png"}, .positional = {"a.png", "b.png"}},
      {.args = {"-output", "-weird"}, .output = "-weird"},
      {.args = {"-output", "--"}, .output = "--"},
      {.args = {"-output", "out dir", "logo.png"}, .output = "out dir", .positional = {"logo.png"}},
      {.args = {"-output=a=b"}, .output = "a=b"},
      {.args = {"-output="}, .output = ""},
      {.args = {"-output", "x", "-output", "y"}, .output = "y"},
      {.args = {"-output=", "-margin", "0x10", "-no-trim", "-verbose", "src/logo.ico", "-v"},
       .margin = 16,
       .no_trim = true,
       .verbose = true,
       .positional = {"src/logo.ico", "-v"}},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // A new Parser for each row, since values, error lines and the usage count would otherwise
    // carry over.
    Parser parser;
    // ASSERT_TRUE leaves the whole test at the first row that is rejected, so later rows do not
    // run; a failed EXPECT below lets the rest go on.
    ASSERT_TRUE(parser.Parse(c.args));
    EXPECT_EQ(parser.options().margin, c.margin);
    EXPECT_EQ(parser.options().output, c.output);
    EXPECT_EQ(parser.options().no_trim, c.no_trim);
    EXPECT_EQ(parser.options().bmp, c.bmp);
    EXPECT_EQ(parser.options().verbose, c.verbose);
    EXPECT_EQ(parser.options().v, c.v);
    EXPECT_EQ(parser.options().h, c.h);
    // No row gives -help or -no-ico, so both must hold their registered false, which also shows
    // that "-h" does not set help.
    EXPECT_FALSE(parser.options().help);
    EXPECT_FALSE(parser.options().no_ico);
    EXPECT_EQ(parser.positional(), c.positional);
    EXPECT_TRUE(parser.errors().empty());
    EXPECT_EQ(parser.usage_calls(), 0);
  }
}

// A command line that must be refused, and the full text written for it, closing line end
// included.
struct RejectedCase {
  std::vector<std::string> args;
  std::string line;
};

TEST(FlagSetTest, RejectedCommandLines) {
  const RejectedCase cases[] = {
      // Undefined names: the name only, without dashes or value.
      {{"-x", "logo.svg"}, "flag provided but not defined: -x\n"},
      {{"--x=5"}, "flag provided but not defined: -x\n"},
      {{"-help=", "-x"}, "invalid boolean value \"\" for -help: parse error\n"},
      {{"-margin", "5", "-bad", "-x"}, "flag provided but not defined: -bad\n"},
      {{"-Margin=1"}, "flag provided but not defined: -Margin\n"},
      // Malformed names: the whole argument.
      {{"---x"}, "bad flag syntax: ---x\n"},
      {{"---"}, "bad flag syntax: ---\n"},
      {{"-=x"}, "bad flag syntax: -=x\n"},
      {{"--=x"}, "bad flag syntax: --=x\n"},
      {{"-="}, "bad flag syntax: -=\n"},
      // Missing values.
      {{"-margin"}, "flag needs an argument: -margin\n"},
      {{"-output"}, "flag needs an argument: -output\n"},
      {{"-v", "--output"}, "flag needs an argument: -output\n"},
      // Booleans.
      {{"-v=yes"}, "invalid boolean value \"yes\" for -v: parse error\n"},
      {{"-v="}, "invalid boolean value \"\" for -v: parse error\n"},
      {{"--no-trim=tRUE"}, "invalid boolean value \"tRUE\" for -no-trim: parse error\n"},
      {{"-bmp=igen", "logo.svg"}, "invalid boolean value \"igen\" for -bmp: parse error\n"},
      {{"-BMP"}, "flag provided but not defined: -BMP\n"},
      // Integers that do not parse.
      {{"-margin", "abc"}, "invalid value \"abc\" for flag -margin: parse error\n"},
      {{"-margin="}, "invalid value \"\" for flag -margin: parse error\n"},
      {{"-margin", "08"}, "invalid value \"08\" for flag -margin: parse error\n"},
      {{"-margin", "0x"}, "invalid value \"0x\" for flag -margin: parse error\n"},
      {{"-margin", "0b2"}, "invalid value \"0b2\" for flag -margin: parse error\n"},
      {{"-margin", "0xg"}, "invalid value \"0xg\" for flag -margin: parse error\n"},
      {{"-margin", "3.5"}, "invalid value \"3.5\" for flag -margin: parse error\n"},
      {{"-margin", " 5"}, "invalid value \" 5\" for flag -margin: parse error\n"},
      {{"-margin", "-"}, "invalid value \"-\" for flag -margin: parse error\n"},
      {{"-margin", "--5"}, "invalid value \"--5\" for flag -margin: parse error\n"},
      {{"-margin", "+-5"}, "invalid value \"+-5\" for flag -margin: parse error\n"},
      {{"-margin", "1__0"}, "invalid value \"1__0\" for flag -margin: parse error\n"},
      {{"-margin", "_1"}, "invalid value \"_1\" for flag -margin: parse error\n"},
      {{"-margin", "1_"}, "invalid value \"1_\" for flag -margin: parse error\n"},
      {{"-margin", "0x_"}, "invalid value \"0x_\" for flag -margin: parse error\n"},
      {{"-margin", "-_1"}, "invalid value \"-_1\" for flag -margin: parse error\n"},
      // Integers that do not fit in 64 bits.
      {{"-margin", "9223372036854775808"},
       "invalid value \"9223372036854775808\" for flag -margin: value out of range\n"},
      {{"-margin=-9223372036854775809"},
       "invalid value \"-9223372036854775809\" for flag -margin: value out of range\n"},
      {{"-margin", "18446744073709551616"},
       "invalid value \"18446744073709551616\" for flag -margin: value out of range\n"},
      {{"-margin", "0x8000000000000000"},
       "invalid value \"0x8000000000000000\" for flag -margin: value out of range\n"},
      // An overflow is found before a later bad character.
      {{"-margin", "99999999999999999999x"},
       "invalid value \"99999999999999999999x\" for flag -margin: value out of range\n"},
      // Quoting of the value: escapes, printable UTF-8 kept, bad bytes as \x.
      {{"-margin", "a\"b\\c"}, "invalid value \"a\\\"b\\\\c\" for flag -margin: parse error\n"},
      {{"-margin", "\a\b\f\n\r\t\v"}, "invalid value \"\\a\\b\\f\\n\\r\\t\\v\" for flag -margin: parse error\n"},
      {{"-margin", "\x01\x1b\x7f"}, "invalid value \"\\x01\\x1b\\x7f\" for flag -margin: parse error\n"},
      {{"-v=margó'😀"}, "invalid boolean value \"margó'😀\" for -v: parse error\n"},
      {{"-v=\xef\xbf\xbd"}, "invalid boolean value \"\xef\xbf\xbd\" for -v: parse error\n"},
      {{"-v=\xff"}, "invalid boolean value \"\\xff\" for -v: parse error\n"},
      {{"-v=\xe2\x82"}, "invalid boolean value \"\\xe2\\x82\" for -v: parse error\n"},
      {{"-v=\xc0\xaf"}, "invalid boolean value \"\\xc0\\xaf\" for -v: parse error\n"},
      {{"-v=\xed\xa0\x80"}, "invalid boolean value \"\\xed\\xa0\\x80\" for -v: parse error\n"},
      {{"-v=\xf4\x90\x80\x80"}, "invalid boolean value \"\\xf4\\x90\\x80\\x80\" for -v: parse error\n"},
      {{"-v=\xc2\x85"}, "invalid boolean value \"\\u0085\" for -v: parse error\n"},
      {{"-v=\xc2\xa0"}, "invalid boolean value \"\\u00a0\" for -v: parse error\n"},
      {{"-v=\xe2\x80\x8b"}, "invalid boolean value \"\\u200b\" for -v: parse error\n"},
      {{"-v=\xee\x80\x80"}, "invalid boolean value \"\\ue000\" for -v: parse error\n"},
      {{"-v=\xf3\xa0\x80\x81"}, "invalid boolean value \"\\U000e0001\" for -v: parse error\n"},
  };
  for (const RejectedCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    Parser parser;
    EXPECT_FALSE(parser.Parse(c.args));
    // Fail hands over the text and its line end in one call, so a rejected row gives one string; a
    // second message would make the vectors differ.
    EXPECT_EQ(parser.errors(), std::vector<std::string>{c.line});
    EXPECT_EQ(parser.usage_calls(), 1);
  }
}

}  // namespace
}  // namespace cli
