/*
 * Decides a drop from the extension of its first path.
 */
#include "gui/drop_rules.h"

#include "converter/names.h"
#include "converter/source_formats.h"

namespace gui {

DropDecision DecideDrop(const std::vector<std::string>& paths) {
  // front() needs a non-empty list; the default decision is kIgnore.
  if (paths.empty()) return {};
  const std::string& first = paths.front();
  const bool supported = converter::IsDroppedSourceExtension(converter::Extension(first));
  return {supported ? DropDecision::Kind::kAccept : DropDecision::Kind::kRefuse, first};
}

}  // namespace gui
