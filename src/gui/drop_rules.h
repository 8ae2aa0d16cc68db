// What a drop of files on the main window does, apart from the window.
#pragma once

#include <string>
#include <vector>

namespace gui {

// The extension as the drop reads it: the path is scanned backwards from its
// end; the first "." gives the extension (the "." and all after it), a "\" or
// "/" met first gives none (""). ASCII letters are lower-cased.
std::string DroppedExtension(const std::string& path);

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
// accepted when its extension is exactly ".png", ".svg" or ".ico".
DropDecision DecideDrop(const std::vector<std::string>& paths);

}  // namespace gui
