// Whether a file that ImageMagick reported as written is there and whole.
// A disk that fills up mid-write can leave an empty or cut-off file behind a
// run that ended with status 0; such a file must not count as made.
#pragma once

#include <string>
#include <string_view>

#include "converter/fault.h"

namespace converter {

// The format a file is written in, by its name: .png, .ico, .bmp (any
// letter case), or any other.
enum class ImageFormat { kAny, kPng, kIco, kBmp };
ImageFormat FormatByName(const std::string& path);

// Checks the bytes of a written image. Empty data is broken; so is data of
// another format than `expected` (a file named .png must begin with the PNG
// signature, .ico with an icon's header, .bmp with "BM"). Data that
// begins with the PNG signature must be a whole chunk sequence: IHDR first,
// every chunk inside the data, IEND ending it exactly. Data that begins
// with an ICO header (reserved 0, type 1) must list at least one image, and
// every listed image must lie inside the data. Data that begins with "BM"
// (a BMP) must be as long as its file header says. Data cut off inside the
// PNG signature or the ICO header counts as cut off. Anything else is accepted as it is:
// the image's pixels and dimensions are not looked at.
// On failure the fault says what is wrong.
Fault CheckImageBytes(std::string_view bytes, ImageFormat expected = ImageFormat::kAny);

// Reads the file at `path` and checks it as above, in the format its name
// says. A missing file fails; so
// does a file that cannot be read. When the file is there but broken it is
// removed (kOutputBroken, its cause Ok), or the fault tells why it was not.
Fault CheckWrittenImage(const std::string& path);

}  // namespace converter
