#include "cli/inno_snippet.h"

#include "messages/run_summary.h"
#include "platform/paths.h"

namespace cli {
namespace {

using pipeline::Step;

// One [Setup] directive whose value is a list of files, one file a line.
// Inno Setup's preprocessor joins a line with the next only when it ends in
// a backslash preceded by a blank; a line ending in a comma is not continued.
// So the directive's line and every item but the last end in " \".
std::string FileListDirective(const std::string& name, const std::vector<std::string>& files) {
  std::string text = "  " + name + "= \\\n";
  for (size_t i = 0; i < files.size(); ++i) text += "    " + files[i] + (i + 1 < files.size() ? ", \\\n" : "\n");
  return text;
}

std::vector<std::string> NamesOf(const std::vector<pipeline::StepFile>& made, Step step) {
  std::vector<std::string> names;
  for (const pipeline::StepFile& file : made) {
    if (file.step == step) names.push_back(platform::paths::Base(file.path));
  }
  return names;
}

}  // namespace

std::string InnoSetupSnippet(const std::vector<pipeline::StepFile>& made, const std::string& comment) {
  std::vector<std::string> parts;
  const std::vector<std::string> icon = NamesOf(made, Step::kAppIcon);
  if (!icon.empty()) parts.push_back("  SetupIconFile=" + icon.front() + "\n");
  for (const auto& [step, directive] :
       {std::pair{Step::kWizardImages, "WizardImageFile"}, std::pair{Step::kWizardSmallImages, "WizardSmallImageFile"},
        std::pair{Step::kDarkWizardImages, "WizardImageFileDynamicDark"},
        std::pair{Step::kDarkWizardSmallImages, "WizardSmallImageFileDynamicDark"},
        std::pair{Step::kBackImages, "WizardBackImageFile"},
        std::pair{Step::kDarkBackImages, "WizardBackImageFileDynamicDark"}}) {
    const std::vector<std::string> names = NamesOf(made, step);
    if (!names.empty()) parts.push_back(FileListDirective(directive, names));
  }
  if (parts.empty()) return "";
  std::string text = messages::SnippetHeading() + "\n  [Setup]\n";
  if (!comment.empty()) text += "  ; " + comment + "\n";
  for (size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? "\n" : "") + parts[i];
  return text;
}

}  // namespace cli
