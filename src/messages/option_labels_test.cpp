#include "messages/option_labels.h"

#include <gtest/gtest.h>

#include <set>

namespace messages {
namespace {

TEST(OptionLabelsTest, EveryOptionOnceWithItsHelpLabel) {
  std::set<Option> seen;
  for (const OptionLabel& label : OptionLabels()) {
    EXPECT_TRUE(seen.insert(label.option).second) << label.usage;
    EXPECT_EQ(label.usage.rfind("-", 0), 0u) << label.usage;
    EXPECT_FALSE(label.help.empty()) << label.usage;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(Option::kVerbose) + 1);
}

// The window's controls that stand for an option, labelled as the log's
// advice names them; the options the window has no control for.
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
  for (const Option option :
       {Option::kHelp, Option::kMarginShare, Option::kIcoSizes, Option::kBackDark, Option::kVerbose}) {
    EXPECT_EQ(WindowLabel(option), "") << static_cast<int>(option);
  }
}

}  // namespace
}  // namespace messages
