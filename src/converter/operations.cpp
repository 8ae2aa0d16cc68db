#include "converter/operations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "converter/ico_directory.h"
#include "converter/names.h"
#include "converter/written_image.h"
#include "platform/paths.h"

namespace converter {
namespace {

// ImageMagick reads more than a file name in a file name: a leading "-" is
// an option, a leading "@" names a list of files to read, and "png:" or any
// other prefix before a colon picks a format ("R:" too, a one-letter channel
// format, except on Windows, where a letter and a colon are a drive). A
// relative path that could be read so goes in as "./path", which names the
// same file; every other path goes in exactly as it was given.
std::string PathArgument(const std::string& path) {
  const bool relative = !platform::paths::IsAbs(path) && platform::paths::VolumeName(path).empty();
  const bool read_otherwise = !path.empty() && (path[0] == '-' || path[0] == '@' || path.find(':') != std::string::npos);
  if (relative && read_otherwise) return "./" + path;
  return path;
}

// In the name of a file it writes, ImageMagick also expands "%" escapes
// ("%d" becomes the frame number, "%%" one "%"): with every "%" doubled it
// writes the very name.
std::string OutputPathArgument(const std::string& path) {
  std::string argument;
  for (const char c : PathArgument(path)) {
    argument += c;
    if (c == '%') argument += '%';
  }
  return argument;
}

// Windows reads a PNG inside an icon only as 8 bits per channel RGBA, and
// installers show the wizard bitmaps best in that form too. ImageMagick
// keeps a 16-bit source's depth (every SVG renders at 16 bits) and may write
// a palette for few colours, so every output is asked for 8-bit RGBA.
const std::vector<std::string> kEightBitRgba = {"-depth", "8", "-define", "png:color-type=6"};

// The parts of an argument vector, one after another.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> args;
  for (const std::vector<std::string>& part : parts) args.insert(args.end(), part.begin(), part.end());
  return args;
}

// The input path, with "-density" and its value in front when a vector is
// rendered at one.
std::vector<std::string> Input(const std::string& path, int64_t density) {
  if (density <= 0) return {PathArgument(path)};
  return {"-density", std::to_string(density), PathArgument(path)};
}

// Runs one image step that writes `output`. A run that ended well counts
// only when the file is there and whole: a full disk lets ImageMagick end
// with status 0 and leave an empty or cut-off file, which is removed.
platform::Status RunImageStep(const InvocationContext& context, std::vector<std::string> args,
                              const std::string& output, bool verbose) {
  const platform::Status ran = RunMagick(context, std::move(args), verbose);
  if (!ran.ok()) return ran;
  return CheckWrittenImage(output);
}

}  // namespace

platform::Status extractLargestFromICO(const InvocationContext& context, const std::string& input,
                                       const std::string& output, bool verbose) {
  const size_t image = LargestIcoImageInFile(input).value_or(0);
  return RunImageStep(context,
                      {PathArgument(input) + "[" + std::to_string(image) + "]", OutputPathArgument(output)}, output,
                      verbose);
}

platform::Status makeTransparent(const InvocationContext& context, const std::string& input,
                                 const std::string& output, bool verbose, int64_t density) {
  // ImageMagick draws a vector on white unless told otherwise; its own
  // transparent parts (the hole of a ring) stay transparent only on a
  // transparent background. A raster input needs no background.
  const std::vector<std::string> background =
      density > 0 ? std::vector<std::string>{"-background", "transparent"} : std::vector<std::string>{};
  return RunImageStep(context,
                      Concat({background,
                              Input(input, density),
                              {"-fuzz", "20%", "-compose", "copy", "-bordercolor", "white", "-border", "1", "-fill",
                               "none", "-draw", "color 0,0 floodfill", "-shave", "1x1", OutputPathArgument(output)}}),
                      output, verbose);
}

platform::Status trimAndAddMargin(const InvocationContext& context, const std::string& input,
                                  const std::string& output, int64_t margin, bool verbose, int64_t density) {
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(input, density),
                              {"-trim", "+repage", "-bordercolor", "transparent", "-border", std::to_string(margin),
                               OutputPathArgument(output)}}),
                      output, verbose);
}

platform::Status createICO(const InvocationContext& context, const std::string& input, const std::string& output,
                           std::span<const int64_t> sizes, bool verbose, int64_t density) {
  if (sizes.empty()) return platform::Status::Error("az ICO fájlhoz legalább egy méret kell");
  const int64_t largest = *std::max_element(sizes.begin(), sizes.end());
  std::string size_list;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) size_list += ",";
    size_list += std::to_string(sizes[i]);
  }
  const std::string geometry = SizeText(largest, largest);
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(input, density),
                              {"-resize", geometry, "-gravity", "center", "-extent", geometry, "-define",
                               "icon:auto-resize=" + size_list},
                              kEightBitRgba,
                              {OutputPathArgument(output)}}),
                      output, verbose);
}

platform::Status createPNG(const InvocationContext& context, const std::string& input, const std::string& output,
                           int64_t width, int64_t height, bool verbose, int64_t density) {
  const std::string geometry = SizeText(width, height);
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(input, density),
                              {"-resize", geometry, "-gravity", "center", "-extent", geometry},
                              kEightBitRgba,
                              {OutputPathArgument(output)}}),
                      output, verbose);
}

platform::Status createBMP(const InvocationContext& context, const std::string& input, const std::string& output,
                           int64_t width, int64_t height, bool verbose, int64_t density) {
  const std::string geometry = SizeText(width, height);
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(input, density),
                              {"-resize", geometry, "-gravity", "center", "-extent", geometry, "-background",
                               kWizardWindowColour, "-alpha", "remove", "-alpha", "off", "-type", "TrueColor",
                               "-define", "bmp:format=bmp3", OutputPathArgument(output)}}),
                      output, verbose);
}

platform::Status ProbeImage(const InvocationContext& context, const std::string& input, bool verbose,
                            std::string* answer, int64_t density) {
  return QueryMagick(context,
                     Concat({{"-background", "transparent"},
                             Input(input, density),
                             {"-format", kProbeFormat, "info:"}}),
                     verbose, answer);
}

}  // namespace converter
