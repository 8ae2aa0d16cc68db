/*
 * Compares each path with the later ones and returns the first pair naming one file, earlier path
 * first, or nothing.
 */
#include "converter/output_clash.h"

#include "platform/files.h"

namespace converter {

std::optional<OutputClash> FindOutputClash(const std::vector<std::string>& files) {
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      if (platform::NameOneEntry(files[i], files[j])) {
        return OutputClash{files[i], files[j]};
      }
    }
  }
  return std::nullopt;
}

}  // namespace converter
