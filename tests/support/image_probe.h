// Reading back what ImageMagick wrote: ICO directory entries and PNG sizes
// from the file bytes, pixel alpha through the real ImageMagick.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// "magick" when it is on PATH, else ImageMagick 6's "convert".
std::string ImageMagickProgram();

// Runs ImageMagick with `args`; returns its output, or fails the test.
std::string RunImageMagick(const std::vector<std::string>& args);

// The edge lengths listed in an ICO file's directory, in stored order.
std::vector<int> IcoEntrySizes(const std::filesystem::path& ico);

// Width and height from a PNG file's header ({0, 0} when it is no PNG).
std::pair<int, int> PngSize(const std::filesystem::path& png);

// How each image of an ICO is stored, in directory order: "png D/C" for an
// embedded PNG with bit depth D and colour type C, "bmp B" for a bitmap
// with B bits per pixel, "?" for an entry outside the file.
std::vector<std::string> IcoEntryFormats(const std::filesystem::path& ico);

// A PNG's "D/C" (bit depth and colour type from its header), "" for no PNG.
std::string PngDepthAndColourType(const std::filesystem::path& png);

// The alpha (0 to 1) of the four corner pixels, as "a,b,c,d".
std::string CornerAlphas(const std::filesystem::path& image);

}  // namespace testing_support
