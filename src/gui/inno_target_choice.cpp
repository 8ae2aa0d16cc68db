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
  if (*parsed >= converter::InnoSetupVersion{6, 7}) return 4;
  if (*parsed >= converter::InnoSetupVersion{6, 6}) return 3;
  return *parsed >= converter::kInnoSetupReadingPng ? 2 : 1;
}

std::vector<std::string> WizardStyleChoiceTexts() { return {kWizardStyleChoices.begin(), kWizardStyleChoices.end()}; }

std::vector<std::string> WizardSizeChoiceTexts() { return {kWizardSizeChoices.begin(), kWizardSizeChoices.end()}; }

converter::WizardLayout WizardLayoutAt(int style_index, int size_index) {
  converter::WizardLayout layout;
  if (style_index == 1) layout.style = converter::WizardStyle::kModern;
  if (size_index > 0 && static_cast<size_t>(size_index) < kWizardSizeChoices.size()) {
    const std::optional<converter::WizardLayout> size =
        converter::ParseWizardSize(kWizardSizeChoices[static_cast<size_t>(size_index)]);
    if (size) {
      layout.width_percent = size->width_percent;
      layout.height_percent = size->height_percent;
    }
  }
  return layout;
}

bool BackSourceApplies(const std::optional<converter::InnoSetupVersion>& target) {
  return target && converter::TargetReadsBackImages(*target);
}

bool BmpBoxApplies(const std::optional<converter::InnoSetupVersion>& target) { return !target; }

bool DarkSourceApplies(const std::optional<converter::InnoSetupVersion>& target) {
  return target && converter::TargetReadsDarkImages(*target);
}

}  // namespace gui
