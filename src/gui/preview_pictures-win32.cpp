#include "gui/preview_pictures-win32.h"

#include <span>
#include <utility>

#include "gui/ui/image.h"
#include "gui/ui/image_frames.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace gui {

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), width_(other.width_), height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

Picture::~Picture() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

void Picture::Draw(HDC dc, const PageRect& where) const {
  if (bitmap_ == nullptr || where.Width() <= 0 || where.Height() <= 0) return;
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;
  HGDIOBJ previous = SelectObject(source, bitmap_);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(dc, where.left, where.top, where.Width(), where.Height(), source, 0, 0, width_, height_, blend);
  SelectObject(source, previous);
  DeleteDC(source);
}

PictureFile ReadPictureFile(const std::string& path) {
  PictureFile file{path, platform::paths::Base(path), std::nullopt};
  std::string bytes, err;
  if (!platform::ReadWholeFile(path, &bytes, &err)) return file;
  const auto data = std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::optional<std::vector<ui::Image>> images = ui::DecodeImageFrames(data);
  if (!images) return file;
  std::vector<Picture> frames;
  for (const ui::Image& image : *images) {
    HBITMAP bitmap = ui::BitmapFromImage(image);
    if (bitmap == nullptr) return file;
    frames.emplace_back(bitmap, image.width, image.height);
  }
  file.frames = std::move(frames);
  return file;
}

}  // namespace gui
