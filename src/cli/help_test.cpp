#include "cli/help.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "messages/option_labels.h"

namespace cli {
namespace {

// The help's "Opciók:" block is the table's lines, each option's names and
// argument in front of its label at the label column.
TEST(HelpTest, TheOptionLinesComeFromTheTable) {
  const std::vector<std::string> lines = HelpTextLines();
  const auto heading = std::find(lines.begin(), lines.end(), "Opciók:");
  ASSERT_NE(heading, lines.end());
  const std::vector<std::string> table_lines = HelpOptionLines(options::OptionTable());
  ASSERT_GE(static_cast<size_t>(lines.end() - heading), table_lines.size() + 2);
  EXPECT_EQ(std::vector<std::string>(heading + 1, heading + 1 + static_cast<std::ptrdiff_t>(table_lines.size())),
            table_lines);
  EXPECT_EQ(*(heading + 1 + static_cast<std::ptrdiff_t>(table_lines.size())), "");

  size_t expected = 0;
  for (const options::OptionRow& row : options::OptionTable()) expected += messages::OptionHelp(row.option).size();
  EXPECT_EQ(table_lines.size(), expected);
  EXPECT_EQ(table_lines.front(), "  -help, -h        Súgó megjelenítése");
  EXPECT_EQ(table_lines[1], "  -margin N        Margó mérete pixelben (alapértelmezett: 13)");
  EXPECT_EQ(table_lines[2], "  -margin N%       Margó a kép hosszabb oldalának N%-a (0-45%)");
  EXPECT_EQ(table_lines.back(), "  -verbose, -v     Részletes kimenet (ImageMagick parancsok)");
}

// A row added to the table is a line of the help, laid out alike; a name
// too long for the column keeps one blank.
TEST(HelpTest, ARowOfTheTableIsALineOfTheHelp) {
  std::vector<options::OptionRow> table = {options::RowOf(options::Option::kNoIco)};
  EXPECT_EQ(HelpOptionLines(table), std::vector<std::string>{"  -no-ico          ICO fájl kihagyása"});
  table.push_back({options::Option::kBack, {{"a-name-longer-than-the-column", options::Text{}}}});
  table.push_back({options::Option::kQuiet, {{"q", options::Switch{}}, {"quiet", options::Switch{}}}});
  EXPECT_EQ(HelpOptionLines(table),
            (std::vector<std::string>{"  -no-ico          ICO fájl kihagyása",
                                      "  -a-name-longer-than-the-column FÁJL Háttérkép forrása (WizardBackImageFile, "
                                      "-inno 6.7+)",
                                      "  -q, -quiet       Csak a figyelmeztetések és a hibák kiírása"}));
}

}  // namespace
}  // namespace cli
