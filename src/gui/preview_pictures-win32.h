// The pictures of the preview, read from the files a run made: every frame
// of a file as a picture ready for drawing with its alpha channel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace gui {

struct PictureFile {
  std::string path;
  std::string name;  // the last element of the path
  // Every frame in the order stored; nothing when the file cannot be read
  // or holds no picture WIC decodes.
  std::optional<std::vector<ui::Picture>> frames;
};

// Reads the file (it is only read) and decodes every frame.
PictureFile ReadPictureFile(const std::string& path);

}  // namespace gui
