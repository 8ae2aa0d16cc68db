#include "messages/option_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace messages {
namespace {

// Each option's help lines: a label each, and an argument exactly where the
// option takes a value.
TEST(OptionLabelsTest, EveryOptionHasItsHelpLines) {
  for (const options::OptionRow& row : options::OptionTable()) {
    const std::vector<OptionHelpLine> lines = OptionHelp(row.option);
    ASSERT_FALSE(lines.empty()) << static_cast<int>(row.option);
    const bool switches = std::all_of(row.flags.begin(), row.flags.end(), [](const options::Flag& flag) {
      return std::holds_alternative<options::Switch>(flag.kind);
    });
    for (const OptionHelpLine& line : lines) {
      EXPECT_FALSE(line.label.empty()) << row.flags.front().name;
      EXPECT_EQ(line.argument.empty(), switches) << row.flags.front().name;
    }
  }
  const std::vector<OptionHelpLine> margin = OptionHelp(Option::kMargin);
  ASSERT_EQ(margin.size(), 2u);
  EXPECT_EQ(margin[0].label, "Margó mérete pixelben (alapértelmezett: 13)");
  EXPECT_EQ(margin[1].label, "Margó a kép hosszabb oldalának N%-a (0-45%)");
}

// The window's fields that stand for an option, labelled as the log's
// advice names them; the options the window has no field for.
TEST(OptionLabelsTest, TheWindowsLabels) {
  EXPECT_EQ(WindowLabel(Option::kMargin), "Margó (px vagy %):");
  EXPECT_EQ(WindowLabel(Option::kNoTrim), "Margó módosítás kikapcsolása (eredeti kép)");
  EXPECT_EQ(WindowLabel(Option::kOutput), "Kimeneti mappa");
  EXPECT_EQ(WindowLabel(Option::kNoIco), "ICO fájl kihagyása");
  EXPECT_EQ(WindowLabel(Option::kNoFavicon), "Favicon kihagyása");
  EXPECT_EQ(WindowLabel(Option::kNoWizard), "WizardImage képek kihagyása");
  EXPECT_EQ(WindowLabel(Option::kNoSmall), "WizardSmallImage képek kihagyása");
  EXPECT_EQ(WindowLabel(Option::kBmp), "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)");
  EXPECT_EQ(WindowLabel(Option::kInno), "Inno Setup:");
  EXPECT_EQ(WindowLabel(Option::kDark), "Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)");
  EXPECT_EQ(WindowLabel(Option::kWizardStyle), "Stílus:");
  EXPECT_EQ(WindowLabel(Option::kWizardSize), "Méret (%):");
  EXPECT_EQ(WindowLabel(Option::kBack), "Háttérkép (6.7+):");
  for (const Option option : {Option::kHelp, Option::kIcoSizes, Option::kBackDark, Option::kVerbose}) {
    EXPECT_EQ(WindowLabel(option), "") << static_cast<int>(option);
  }
}

// A field's label is that of the option the table shows in it; an option
// the window offers has a label, one it does not offers none.
TEST(OptionLabelsTest, EachFieldCarriesItsOptionsLabel) {
  EXPECT_EQ(FieldLabel(options::WindowField::kNoIcoCheck), "ICO fájl kihagyása");
  EXPECT_EQ(FieldLabel(options::WindowField::kInnoTargetCombo), "Inno Setup:");
  EXPECT_EQ(FieldLabel(options::WindowField::kNone), "");
  for (const options::OptionRow& row : options::OptionTable()) {
    EXPECT_EQ(WindowLabel(row.option).empty(), row.field == options::WindowField::kNone) << row.flags.front().name;
    EXPECT_EQ(FieldLabel(row.field), WindowLabel(row.option)) << row.flags.front().name;
  }
}

}  // namespace
}  // namespace messages
