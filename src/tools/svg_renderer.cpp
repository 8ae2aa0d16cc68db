/*
 * Asks the program search on each call and returns the bare name, not a path.
 */
#include "tools/svg_renderer.h"

#include "platform/lookpath.h"

namespace tools {

std::optional<std::string> FindSvgRenderer() {
  if (!platform::LookPath(kSvgRendererName)) return std::nullopt;
  return std::string(kSvgRendererName);
}

}  // namespace tools
