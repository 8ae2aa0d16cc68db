#include "converter/output_paths.h"

#include "converter/catalogue.h"
#include "converter/names.h"
#include "platform/paths.h"

namespace converter {

std::vector<std::string> OutputPaths(const std::string& folder, const std::string& base,
                                     const OutputSelection& selection) {
  const auto in_folder = [&](const std::string& name) { return platform::paths::Join(folder, name); };
  std::vector<std::string> paths;
  if (selection.app_icon) paths.push_back(in_folder(AppIconName(base)));
  if (selection.favicon) paths.push_back(in_folder(FaviconName()));
  if (selection.wizard_images) {
    for (const auto& row : wizardImageSizes) paths.push_back(in_folder(ScaledImageName(base, row.DPI)));
  }
  if (selection.wizard_small_images) {
    for (const auto& row : wizardSmallImageSizes) paths.push_back(in_folder(ScaledImageName(base, row.Size)));
  }
  return paths;
}

}  // namespace converter
