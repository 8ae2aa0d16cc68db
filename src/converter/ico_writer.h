// Orvik's own ICO writer. Which form ImageMagick gives an icon's entries
// changes between builds (Debian's ImageMagick 6 writes every entry, the
// 256 px one too, as an uncompressed bitmap; the Windows ImageMagick 7 the
// 256 px one as PNG), so the icon is put together here from one picture per
// entry: an entry of kSmallestPngEntry pixels and up is stored as the PNG it
// is (8-bit RGBA, which Windows reads from Vista on), a smaller one as a
// 32-bit BGRA bitmap with its AND mask, the form every reader of icon
// resources takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/fault.h"

namespace converter {

inline constexpr int64_t kSmallestPngEntry = 64;

// The largest entry an icon holds: its directory's size byte says 0 for 256.
inline constexpr int64_t kLargestIcoEntry = 256;

// The file a picture of an entry of `size` pixels is written to for the
// writer: `stem` + "-<size>.png" at kSmallestPngEntry and up, otherwise
// `stem` + "-<size>.rgba", the raw pixels (8 bits each of red, green, blue
// and alpha, row by row from the top).
std::string IcoImagePath(const std::string& stem, int64_t size);

// One entry's picture: its edge length and the bytes of its file (a PNG of
// 8-bit RGBA, or raw RGBA pixels: as IcoImagePath names it).
struct IcoImageBytes {
  int64_t size = 0;
  std::string bytes;
};

// The icon of `images`, stored largest first: a PNG entry's bytes as they
// are, a raw one as a bitmap (BITMAPINFOHEADER of twice its height, 32-bit
// BGRA rows from the bottom, then the AND mask: a set bit for each pixel of
// alpha 0, rows padded to 32 bits). Nothing when an image is not of that
// form: no images, a size outside 1..256, a PNG that is not 8-bit RGBA of
// its size, raw pixels of another count, or two images of one size.
std::optional<std::string> IcoBytes(std::vector<IcoImageBytes> images);

// One entry's picture as a file named by IcoImagePath.
struct IcoImageFile {
  int64_t size = 0;
  std::string path;
};

// Writes the icon of the files `images` to `target`, which must not exist.
// A file that cannot be read fails with the system's fault; pictures not of
// the form above with kOutputBroken naming `target`.
Fault WriteIcoFile(const std::vector<IcoImageFile>& images, const std::string& target);

}  // namespace converter
