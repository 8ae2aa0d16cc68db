#include "gui/drop_rules.h"

namespace gui {

std::string DroppedExtension(const std::string& path) {
  for (size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (c == '\\' || c == '/') return "";
    if (c == '.') {
      std::string extension = path.substr(i - 1);
      for (char& ch : extension) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
      }
      return extension;
    }
  }
  return "";
}

DropDecision DecideDrop(const std::vector<std::string>& paths) {
  if (paths.empty()) return {};
  const std::string& first = paths.front();
  const std::string extension = DroppedExtension(first);
  const bool supported = extension == ".png" || extension == ".svg" || extension == ".ico";
  return {supported ? DropDecision::Kind::kAccept : DropDecision::Kind::kRefuse, first};
}

}  // namespace gui
