#include "cli/help.h"

#include <string>
#include <vector>

#include "cli/print.h"
#include "messages/help_text.h"
#include "messages/option_labels.h"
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

std::string OptionLine(const messages::OptionLabel& label) {
  const size_t width = Columns(label.usage);
  return "  " + label.usage + std::string(width < kLabelColumn ? kLabelColumn - width : 1, ' ') + label.help;
}

}  // namespace

bool printHelp() {
  std::vector<std::string> options;
  for (const messages::OptionLabel& label : messages::OptionLabels()) options.push_back(OptionLine(label));
  return PrintLines(messages::HelpLines(orvik::kVersion, options));
}

}  // namespace cli
