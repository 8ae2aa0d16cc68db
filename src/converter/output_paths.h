// The full paths of the outputs a run makes, in the order it makes them.
#pragma once

#include <string>
#include <vector>

namespace converter {

struct OutputSelection {
  bool app_icon = true;
  bool favicon = true;
  bool wizard_images = true;
  bool wizard_small_images = true;
};

std::vector<std::string> OutputPaths(const std::string& folder, const std::string& base,
                                     const OutputSelection& selection);

}  // namespace converter
