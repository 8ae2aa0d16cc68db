#include "gui/inno_target_choice.h"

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

bool BmpBoxApplies(const std::optional<converter::InnoSetupVersion>& target) { return !target; }

bool DarkSourceApplies(const std::optional<converter::InnoSetupVersion>& target) {
  return target && converter::TargetReadsDarkImages(*target);
}

}  // namespace gui
