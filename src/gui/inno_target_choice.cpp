/*
 * Reads kInnoTargetChoices for the list's texts and the version behind an index, finds the item
 * for an installed version's text, and tells from a target which other fields apply. The empty
 * target from InnoTargetAt can go straight into the two tests at the end.
 */
#include "gui/inno_target_choice.h"

#include <cstdlib>

namespace gui {

std::vector<std::string> InnoTargetChoiceTexts() {
  std::vector<std::string> texts;
  for (const InnoTargetChoice& choice : kInnoTargetChoices) texts.emplace_back(choice.text);
  return texts;
}

std::optional<converter::InnoSetupVersion> InnoTargetAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kInnoTargetChoices.size()) return std::nullopt;
  return kInnoTargetChoices[static_cast<size_t>(index)].version;
}

int InnoTargetIndexForInstalled(const std::string& version) {
  const std::optional<converter::InnoSetupVersion> parsed = converter::ParseInnoSetupVersion(version);
  if (!parsed || !converter::IsKnownInnoTarget(*parsed)) return 0;
  if (*parsed >= converter::InnoSetupVersion{6, 6}) return 3;
  if (*parsed == converter::InnoSetupVersion{6, 5}) {
    // The patch level, which the target's version passes over.
    const size_t second_dot = version.find('.', version.find('.') + 1);
    // A text without a second dot counts as patch 0; "6.5.10" gives 10, compared as a number and
    // so at least 2.
    const int patch = second_dot == std::string::npos ? 0 : std::atoi(version.c_str() + second_dot + 1);
    return patch >= 2 ? 2 : 1;
  }
  return 1;
}

bool BmpBoxApplies(const std::optional<converter::InnoSetupVersion>& target) { return !target; }

bool DarkSourceApplies(const std::optional<converter::InnoSetupVersion>& target) {
  return target && converter::TargetReadsDarkImages(*target);
}

}  // namespace gui
