// A picture that owns its bitmap and draws itself with its alpha channel, at
// its own size or resampled to another (ui/picture_scale.h).
#pragma once

#include <windows.h>

#include <optional>

#include "ui/geometry.h"
#include "ui/image.h"

namespace ui {

class Picture {
 public:
  // Nothing when the bitmap cannot be made.
  static std::optional<Picture> FromImage(Image image);

  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int width() const { return image_.width; }
  int height() const { return image_.height; }

  // Draws it into `where` over what is there, blending with its alpha
  // channel: at its own size when `where` is as large; otherwise resampled to
  // that size first, which keeps its edges crisp where the system's
  // stretching would not. The last resampled size is kept for the next paint.
  void Draw(HDC dc, const Rect& where) const;

 private:
  Picture(Image image, HBITMAP bitmap) : image_(std::move(image)), bitmap_(bitmap) {}
  void Release();

  Image image_;
  HBITMAP bitmap_ = nullptr;             // at its own size, alpha premultiplied
  mutable HBITMAP resampled_ = nullptr;  // at resampled_size_
  mutable Extent resampled_size_;
};

}  // namespace ui
