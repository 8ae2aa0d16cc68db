// What a drop of files on the main window does, apart from the window.
#pragma once

#include <string>
#include <vector>

namespace gui {

struct DropDecision {
  enum class Kind {
    kIgnore,  // nothing was dropped
    kAccept,  // `path` becomes the source
    kRefuse,  // a file of another kind: the warning box, no field changes
  };
  Kind kind = Kind::kIgnore;
  std::string path;  // the first dropped path, as dropped
};

// Only the first path counts; the others are ignored without a word. It is
// accepted when its extension (converter::Extension: after the last "." that
// no "\" or "/" follows), in any letter case, names a source format the
// window takes dropped (converter::IsDroppedSourceExtension: PNG, SVG, ICO).
DropDecision DecideDrop(const std::vector<std::string>& paths);

}  // namespace gui
