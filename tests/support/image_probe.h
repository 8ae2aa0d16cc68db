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

// Runs `program` with `args`; returns its output, or fails the test.
std::string RunTool(const std::string& program, const std::vector<std::string>& args);

// Runs ImageMagick with `args`; returns its output, or fails the test.
std::string RunImageMagick(const std::vector<std::string>& args);

// The edge lengths listed in an ICO file's directory, in stored order.
std::vector<int> IcoEntrySizes(const std::filesystem::path& ico);

// Width and height from a PNG file's header ({0, 0} when it is no PNG).
std::pair<int, int> PngSize(const std::filesystem::path& png);

// How each image of an ICO is stored, in directory order: "png D/C" for an
// embedded PNG with bit depth D and colour type C, "bmp B+mask" for a
// bitmap with B bits per pixel and its AND mask ("bmp B" without one), "?"
// for an entry outside the file.
std::vector<std::string> IcoEntryFormats(const std::filesystem::path& ico);

// A PNG's "D/C" (bit depth and colour type from its header), "" for no PNG.
std::string PngDepthAndColourType(const std::filesystem::path& png);

// A BMP file's form from its headers: "WxH, B bit, compression C, header H"
// (B bits per pixel, C the compression code, 0 for none, H the size of the
// info header: 40 for BITMAPINFOHEADER); "" for no BMP.
std::string BmpForm(const std::filesystem::path& bmp);

// How far an opaque image (a BMP) is from a picture with transparency laid
// onto white: the largest difference of any channel of any pixel, 0 to 1.
double DifferenceFromPictureOnWhite(const std::filesystem::path& opaque, const std::filesystem::path& picture);

// The alpha (0 to 1) of the four corner pixels, as "a,b,c,d".
std::string CornerAlphas(const std::filesystem::path& image);

// How soft a picture's edges are: the pixels of partial opacity (the edge
// band) for every fully opaque one. A picture enlarged from a coarse one
// has a wide band. `image` may name one image of a file ("a.ico[0]").
double EdgeBand(const std::string& image);

// The box of the pixels at least half opaque, as "WxH+X+Y": the picture's
// place and size without the softness of its edge.
struct Box {
  int width = 0, height = 0, x = 0, y = 0;
};
Box HalfOpaqueBox(const std::string& image);

}  // namespace testing_support
