// The pictures of the preview, read from the files a run made: every frame
// of a file as a bitmap ready for drawing with its alpha channel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/preview_page.h"

namespace gui {

// One frame: a 32-bit top-down DIB with premultiplied alpha, owned.
class Picture {
 public:
  Picture(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int width() const { return width_; }
  int height() const { return height_; }
  // Draws it into `where` with its alpha channel over what is there: at its
  // own size when `where` is as large, scaled otherwise.
  void Draw(HDC dc, const PageRect& where) const;

 private:
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

struct PictureFile {
  std::string path;
  std::string name;  // the last element of the path
  // Every frame in the order stored; nothing when the file cannot be read
  // or holds no picture WIC decodes.
  std::optional<std::vector<Picture>> frames;
};

// Reads the file (it is only read) and decodes every frame.
PictureFile ReadPictureFile(const std::string& path);

}  // namespace gui
