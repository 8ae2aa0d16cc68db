// Every option of the console program, each declared once, in the order the
// help lists them: its names and the kind of value each takes (which tells
// the parser how to read it and where in Values it goes), its default and
// bounds, and the main window's field that shows it. Its words, the help's
// lines and the window's label, are src/messages' (option_labels.h), found
// by the row's Option.
//
// The parser (cli/command_line.cpp), the help (cli/help.cpp), the window's
// labels (messages::FieldLabel) and the request's check (MarginWithinBounds)
// read this table; option_table_test.cpp fails when a row lacks a part.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "converter/catalogue.h"
#include "options/values.h"

namespace options {

enum class Option {
  kHelp,
  kMargin,
  kNoTrim,
  kOutput,
  kNoIco,
  kNoFavicon,
  kNoWizard,
  kNoSmall,
  kBmp,
  kInno,
  kDark,
  kWizardStyle,
  kWizardSize,
  kBack,
  kBackDark,
  kIcoSizes,
  kIss,
  kScript,
  kQuiet,
  kJson,
  kStrict,
  kVerbose,
};

// The main window's fields that stand for an option, each shown by one.
enum class WindowField {
  kNone,  // the window offers no field for it
  kMarginEdit,
  kNoTrimCheck,
  kOutputEdit,
  kNoIcoCheck,
  kNoFaviconCheck,
  kNoWizardCheck,
  kNoSmallCheck,
  kBmpCheck,
  kInnoTargetCombo,
  kDarkSourceEdit,
  kWizardStyleCombo,
  kWizardSizeCombo,
  kBackSourceEdit,
};

// The kinds of value an option takes, each with where it goes.
// A switch: true by its name alone, or "=" and a truth value.
struct Switch {
  bool Values::*target;
};
// A text, taken as given.
struct Text {
  std::string Values::*target;
};
// A text whose giving counts even when it is empty ("-inno ''").
struct GivenText {
  std::string Values::*target;
  bool Values::*given;
};
// The margin: "13", "0x10" (as Go reads an int64) whole pixels, or "5%",
// "7.5%", "7,5%" a share of the picture's long side, into Values::margin
// and Values::margin_percent. A run takes pixels within ±max_pixels: a 1 px
// picture with the margin on both sides is then 1 + 2 x 7999 = 15999 px
// across, within the smallest side ImageMagick allows among the limits
// known (Debian's policy: 16000 px; orvik's own, converter::kMaxSourceSide:
// 16384), and a wider margin fits no picture at all. A share may be at most
// max_percent: wider, the picture would be a speck in the middle of its
// canvas.
struct Margin {
  int64_t default_pixels;
  int64_t max_pixels;
  double max_percent;
};
using Kind = std::variant<Switch, Text, GivenText, Margin>;

// The margin's default and bounds, as its row has them.
inline constexpr Margin kMargin{.default_pixels = converter::kDefaultMargin, .max_pixels = 7999, .max_percent = 45};

// One name of an option ("help", without dashes) and its kind.
struct Flag {
  std::string_view name;
  Kind kind;
};

struct OptionRow {
  Option option;
  std::vector<Flag> flags;  // "-help, -h": one option, two names, each its own switch
  WindowField field = WindowField::kNone;
};

// Every option, in the order the help lists them.
const std::vector<OptionRow>& OptionTable();

// The row of `option`, and the row whose option `field` shows (nothing for
// kNone).
const OptionRow& RowOf(Option option);
std::optional<Option> OptionShownIn(WindowField field);

// Whether the margin `values` ask for lies within kMargin's bounds: whole
// pixels within ±max_pixels, or, where a share is given in their place, a
// share from 0 to max_percent.
bool MarginWithinBounds(int64_t pixels, std::optional<double> percent);

}  // namespace options
