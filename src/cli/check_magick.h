// The console program's check of ImageMagick before a run. (The windowed
// program's check, pipeline::CheckImageMagick, goes through its settings.)
#pragma once

#include <string>

namespace cli {

// Tests that ImageMagick answers its version query (config::RunVersionQuery)
// and names the program the image steps run: "magick" found along PATH, or,
// where the platform allows it and no "magick" is there, ImageMagick 6's
// "convert". The child shares the console; its output is discarded.
bool checkImageMagick(std::string* program);

}  // namespace cli
