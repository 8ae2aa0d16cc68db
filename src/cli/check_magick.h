#pragma once

#include <string>

namespace cli {

// Tests that ImageMagick answers "-version" and names the program the image
// steps run: "magick" found along PATH, or, where the platform allows it and
// no "magick" is there, ImageMagick 6's "convert". Output is discarded.
bool checkImageMagick(std::string* program);

}  // namespace cli
