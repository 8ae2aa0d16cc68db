// The main window's "Inno Setup:" drop-down list: which Inno Setup the
// wizard pictures are made for, and what that choice means for the window's
// other fields.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "converter/inno_target.h"
#include "messages/window_texts.h"

namespace gui {

// One item of the list: its text and the version a run then targets.
struct InnoTargetChoice {
  const char* text;
  std::optional<converter::InnoSetupVersion> version;  // nothing: the four-size set
};

// The items in the order listed; the first, chosen at start, is the
// four-size set of a run without a target.
inline constexpr std::array<InnoTargetChoice, 5> kInnoTargetChoices = {{
    {messages::kNoInnoTargetItem, std::nullopt},
    {messages::kInnoTarget60Item, converter::InnoSetupVersion{6, 4}},
    {messages::kInnoTarget652Item, converter::InnoSetupVersion{6, 5, 2}},
    {messages::kInnoTarget66Item, converter::InnoSetupVersion{6, 6}},
    {messages::kInnoTarget67Item, converter::InnoSetupVersion{6, 7}},
}};

// The "Stílus:" list beside it: WizardStyle, Setup's own default first.
inline constexpr std::array<const char*, 2> kWizardStyleChoices = {"classic", "modern"};

// The "Méret (%):" list: WizardSizePercent, Setup's default for the version
// and style first, then the percents a script may set.
inline constexpr std::array<const char*, 8> kWizardSizeChoices = {
    messages::kDefaultWizardSizeItem, "100", "110", "120", "125", "130", "140", "150"};

// The lists' texts.
std::vector<std::string> WizardStyleChoiceTexts();
std::vector<std::string> WizardSizeChoiceTexts();

// The style and size of the items at `style_index` and `size_index` (an
// index past a list, or -1, as its first item).
converter::WizardLayout WizardLayoutAt(int style_index, int size_index);

// The background source field counts only for a target that shows the
// pages' background (6.7 on).
bool BackSourceApplies(const std::optional<converter::InnoSetupVersion>& target);

// The items' texts, for the list.
std::vector<std::string> InnoTargetChoiceTexts();

// The target of the item at `index`; nothing for the first item, for no
// item chosen (-1) and for an index past the list.
std::optional<converter::InnoSetupVersion> InnoTargetAt(int index);

// The item for the Inno Setup installed, whose version reads as it says it
// ("6.4.1"): the first item that makes pictures it shows. 6.5.0 and 6.5.1
// read BMP alone (PNG from 6.5.2 on); before 6.0, or a version that does
// not read, the first item.
int InnoTargetIndexForInstalled(const std::string& version);

// The BMP check box asks for the four-size set's format only: a target
// decides the format itself.
bool BmpBoxApplies(const std::optional<converter::InnoSetupVersion>& target);

// The dark source field counts only for a target that shows the dark
// pages' pictures (6.6 on).
bool DarkSourceApplies(const std::optional<converter::InnoSetupVersion>& target);

}  // namespace gui
