#include "cli/help.h"

#include <string>
#include <vector>

#include "cli/print.h"
#include "messages/help_text.h"
#include "messages/option_labels.h"
#include "options/option_table.h"
#include "orvik/version.h"
#include "platform/utf8.h"

namespace cli {
namespace {

// The column the labels start in, after the two blanks that indent an
// option: "  -margin N        Margó ...". A longer option keeps one blank.
constexpr size_t kLabelColumn = 17;

// Code points, not bytes: "-inno VERZIÓ" is twelve columns wide.
size_t Columns(const std::string& text) {
  size_t columns = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = platform::Utf8SequenceLength(text, pos);
    pos += length == 0 ? 1 : length;
    ++columns;
  }
  return columns;
}

// "-help, -h": the option's names as it is written.
std::string Names(const options::OptionRow& row) {
  std::string names;
  for (const options::Flag& flag : row.flags) names += (names.empty() ? "-" : ", -") + std::string(flag.name);
  return names;
}

}  // namespace

std::vector<std::string> HelpOptionLines(const std::vector<options::OptionRow>& table) {
  std::vector<std::string> lines;
  for (const options::OptionRow& row : table) {
    for (const messages::OptionHelpLine& help : messages::OptionHelp(row.option)) {
      const std::string usage = Names(row) + (help.argument.empty() ? "" : " " + help.argument);
      const size_t width = Columns(usage);
      lines.push_back("  " + usage + std::string(width < kLabelColumn ? kLabelColumn - width : 1, ' ') + help.label);
    }
  }
  return lines;
}

std::vector<std::string> HelpTextLines() {
  return messages::HelpLines(orvik::kVersion, HelpOptionLines(options::OptionTable()));
}

bool printHelp() { return PrintLines(HelpTextLines()); }

}  // namespace cli
