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

std::vector<std::string> PathsOf(const std::vector<pipeline::StepFile>& made, Step step) {
  std::vector<std::string> paths;
  for (const pipeline::StepFile& file : made) {
    if (file.step == step) paths.push_back(file.path);
  }
  return paths;
}

}  // namespace

std::vector<SetupDirective> SetupDirectives(const std::vector<pipeline::StepFile>& made) {
  std::vector<SetupDirective> directives;
  const std::vector<std::string> icon = PathsOf(made, Step::kAppIcon);
  if (!icon.empty()) directives.push_back({"SetupIconFile", {icon.front()}});
  for (const auto& [step, directive] :
       {std::pair{Step::kWizardImages, "WizardImageFile"}, std::pair{Step::kWizardSmallImages, "WizardSmallImageFile"},
        std::pair{Step::kDarkWizardImages, "WizardImageFileDynamicDark"},
        std::pair{Step::kDarkWizardSmallImages, "WizardSmallImageFileDynamicDark"}}) {
    std::vector<std::string> paths = PathsOf(made, step);
    if (!paths.empty()) directives.push_back({directive, std::move(paths)});
  }
  return directives;
}

std::string InnoSetupSnippet(const std::vector<pipeline::StepFile>& made) {
  const std::vector<SetupDirective> directives = SetupDirectives(made);
  if (directives.empty()) return "";
  std::string text = messages::SnippetHeading() + "\n  [Setup]\n";
  for (size_t i = 0; i < directives.size(); ++i) {
    const SetupDirective& directive = directives[i];
    std::vector<std::string> names;
    for (const std::string& path : directive.files) names.push_back(platform::paths::Base(path));
    text += i > 0 ? "\n" : "";
    text += directive.name == "SetupIconFile" ? "  SetupIconFile=" + names.front() + "\n"
                                              : FileListDirective(directive.name, names);
  }
  return text;
}

}  // namespace cli
