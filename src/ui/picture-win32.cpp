/*
 * Draws an image with its own transparency through GDI bitmaps. A picture owns one bitmap at the
 * image's size and, once drawn at another size, a second one resampled to it, kept so that
 * repainting at that size need not scale again. The original pixels stay in the picture as the
 * source for each new size.
 */
#include "ui/picture.h"

#include <utility>

#include "ui/picture_scale.h"

namespace ui {
namespace {

void Blend(HDC dc, HBITMAP bitmap, const Rect& where) {
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;
  HGDIOBJ previous = SelectObject(source, bitmap);
  // The constant alpha of 255 leaves the transparency to the pixels, whose colours AlphaBlend
  // expects to be premultiplied.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // Source and target sizes are the same, so nothing is stretched: the bitmap must be as large as
  // `where`.
  AlphaBlend(dc, where.left, where.top, where.Width(), where.Height(), source, 0, 0, where.Width(), where.Height(),
             blend);
  // The bitmap has to leave the DC before it can be selected again or deleted.
  SelectObject(source, previous);
  DeleteDC(source);
}

}  // namespace

std::optional<Picture> Picture::FromImage(Image image) {
  HBITMAP bitmap = BitmapFromImage(image);
  if (bitmap == nullptr) return std::nullopt;
  return Picture(std::move(image), bitmap);
}

// The source is left with null handles, so its destructor frees nothing; the size it keeps is not
// looked at while `resampled_` is null.
Picture::Picture(Picture&& other) noexcept
    : image_(std::move(other.image_)),
      bitmap_(std::exchange(other.bitmap_, nullptr)),
      resampled_(std::exchange(other.resampled_, nullptr)),
      resampled_size_(other.resampled_size_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    Release();
    image_ = std::move(other.image_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    resampled_ = std::exchange(other.resampled_, nullptr);
    resampled_size_ = other.resampled_size_;
  }
  return *this;
}

Picture::~Picture() { Release(); }

void Picture::Release() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (resampled_ != nullptr) DeleteObject(resampled_);
  bitmap_ = resampled_ = nullptr;
}

void Picture::Draw(HDC dc, const Rect& where) const {
  if (bitmap_ == nullptr || where.Width() <= 0 || where.Height() <= 0) return;
  if (where.Width() == width() && where.Height() == height()) {
    Blend(dc, bitmap_, where);
    return;
  }
  // One size is kept at a time: drawing at 50 x 50 and then at 80 x 80 drops the first.
  if (resampled_ == nullptr || resampled_size_.width != where.Width() || resampled_size_.height != where.Height()) {
    if (resampled_ != nullptr) DeleteObject(resampled_);
    const Image scaled{where.Width(), where.Height(),
                       ScalePicture(image_.bgra, image_.width, image_.height, where.Width(), where.Height())};
    resampled_ = BitmapFromImage(scaled);
    resampled_size_ = {where.Width(), where.Height()};
  }
  // If the bitmap could not be made nothing is drawn, and the null handle makes the next call try
  // again.
  if (resampled_ != nullptr) Blend(dc, resampled_, where);
}

}  // namespace ui
