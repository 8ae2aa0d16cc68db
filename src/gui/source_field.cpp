/*
 * Decides whether a new source also fills the output folder, and with what.
 */
#include "gui/source_field.h"

#include "platform/paths.h"

namespace gui {

std::optional<std::string> OutputFolderToFill(const std::string& source, const std::string& output_text) {
  if (!output_text.empty()) return std::nullopt;
  return platform::paths::Dir(source);
}

}  // namespace gui
