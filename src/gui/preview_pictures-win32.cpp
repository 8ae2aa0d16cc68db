/*
 * Loads a picture file whole into memory and turns its decoded images into drawable pictures; a
 * failure at any step still returns the path and name, with `frames` unset.
 */
#include "gui/preview_pictures-win32.h"

#include <span>
#include <utility>

#include "platform/files.h"
#include "platform/paths.h"
#include "ui/image_frames.h"

namespace gui {

PictureFile ReadPictureFile(const std::string& path) {
  PictureFile file{path, platform::paths::Base(path), std::nullopt};
  std::string bytes;
  if (!platform::ReadWholeFile(path, &bytes).ok()) return file;
  const auto data = std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::optional<std::vector<ui::Image>> images = ui::DecodeImageFrames(data);
  if (!images) return file;
  // Collected apart from `file`, so that one frame failing to convert leaves no partial list
  // behind.
  std::vector<ui::Picture> frames;
  for (ui::Image& image : *images) {
    std::optional<ui::Picture> picture = ui::Picture::FromImage(std::move(image));
    if (!picture) return file;
    frames.push_back(std::move(*picture));
  }
  file.frames = std::move(frames);
  return file;
}

}  // namespace gui
