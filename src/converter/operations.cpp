#include "converter/operations.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "converter/ico_directory.h"
#include "converter/ico_writer.h"
#include "converter/names.h"
#include "converter/path_argument.h"
#include "converter/resource_limits.h"
#include "converter/written_image.h"

namespace converter {
namespace {

// In the name of a file it writes, ImageMagick also expands "%" escapes
// ("%d" becomes the frame number, "%%" one "%"): with every "%" doubled it
// writes the very name.
std::string OutputPathArgument(const InvocationContext& context, const std::string& path) {
  std::string argument;
  for (const char c : PathArgument(context, path)) {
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

// Nothing of the source's metadata and nothing that changes from run to run
// (the tIME chunk, the file times ImageMagick writes as date texts) goes
// into an output: the same source gives the same bytes on every run.
const std::vector<std::string> kSameBytesEveryRun = {"-strip", "-define", "png:exclude-chunks=date,time"};

// The parts of an argument vector, one after another.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> args;
  for (const std::vector<std::string>& part : parts) args.insert(args.end(), part.begin(), part.end());
  return args;
}

// The input path, with "-density" and its value in front when a vector is
// rendered at one (DensityText).
std::vector<std::string> Input(const InvocationContext& context, const std::string& path, double density) {
  if (density <= 0) return {ImageInputArgument(context, path)};
  return {"-density", DensityText(density), ImageInputArgument(context, path)};
}

// Runs one image step that writes `output`. A run that ended well counts
// only when the file is there and whole: a full disk lets ImageMagick end
// with status 0 and leave an empty or cut-off file, which is removed.
Fault RunImageStep(const InvocationContext& context, std::vector<std::string> args, const std::string& output) {
  const Fault ran = RunMagick(context, std::move(args));
  if (!ran.ok()) return ran;
  return CheckWrittenImage(output);
}

}  // namespace

std::string DensityText(double density) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", density);
  std::string digits = text;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

Fault extractLargestFromICO(const InvocationContext& context, const std::string& input, const std::string& output) {
  const size_t image = LargestIcoImageInFile(input).value_or(0);
  return RunImageStep(context,
                      {ImageInputArgument(context, input) + "[" + std::to_string(image) + "]",
                       OutputPathArgument(context, output)},
                      output);
}

Fault readSource(const InvocationContext& context, const std::string& input, const std::string& output,
                 const std::string& profile) {
  std::vector<std::string> args = {ImageInputArgument(context, input) + "[0]"};
  if (!profile.empty()) args.insert(args.end(), {"-profile", PathArgument(context, profile)});
  args.insert(args.end(), {"-strip", OutputPathArgument(context, output)});
  return RunImageStep(context, std::move(args), output);
}

Fault makeTransparent(const InvocationContext& context, const std::string& input, const std::string& output,
                      double density, bool input_is_vector) {
  // ImageMagick draws a vector on white unless told otherwise; its own
  // transparent parts (the hole of a ring) stay transparent only on a
  // transparent background. A raster input needs no background.
  const std::vector<std::string> background =
      input_is_vector ? std::vector<std::string>{"-background", "transparent"} : std::vector<std::string>{};
  return RunImageStep(context,
                      Concat({background,
                              Input(context, input, density),
                              {"-fuzz", "20%", "-compose", "copy", "-bordercolor", "white", "-border", "1", "-fill",
                               "none", "-draw", "color 0,0 floodfill", "-shave", "1x1",
                               OutputPathArgument(context, output)}}),
                      output);
}

namespace {

// "-resize NxN>": shrink to a long side of N at most, never enlarge. The
// resampled picture is kept at 8 bits a channel, as the outputs are, and
// written at zlib's fastest level: each of the ten output steps reads the
// file once, and it is removed at the end.
std::vector<std::string> ShrinkTo(int64_t long_side) {
  if (long_side <= 0) return {};
  return {"-resize", SizeText(long_side, long_side) + ">", "-depth", "8", "-define", "png:compression-level=1"};
}

// The margin of a large picture is laid as a plain copy onto the
// transparent border; the default Over blend gives the same pixels there,
// at the cost of a blend per pixel. A picture within the bound keeps the
// command it always had.
std::vector<std::string> BorderCompose(int64_t shrink_to) {
  if (shrink_to <= 0) return {};
  return {"-compose", "copy"};
}

}  // namespace

Fault trimAndAddMargin(const InvocationContext& context, const std::string& input, const std::string& output,
                       int64_t margin, double density, int64_t shrink_to) {
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(context, input, density),
                              {"-trim", "+repage", "-bordercolor", "transparent"},
                              BorderCompose(shrink_to),
                              {"-border", std::to_string(margin)},
                              ShrinkTo(shrink_to),
                              {OutputPathArgument(context, output)}}),
                      output);
}

Fault shrinkToSide(const InvocationContext& context, const std::string& input, const std::string& output,
                   int64_t long_side) {
  return RunImageStep(context,
                      Concat({{"-background", "transparent", ImageInputArgument(context, input)},
                              ShrinkTo(long_side),
                              {OutputPathArgument(context, output)}}),
                      output);
}

namespace {

// "-resize" to the fit box, or to the canvas.
std::string FitGeometry(FitBox fit, int64_t width, int64_t height) {
  return fit.width > 0 && fit.height > 0 ? SizeText(fit.width, fit.height) : SizeText(width, height);
}

}  // namespace

namespace {

// The file an icon entry's picture goes to, in the form its name says
// (IcoImagePath): an 8-bit RGBA PNG, or raw RGBA pixels.
std::string IconImageArgument(const InvocationContext& context, const std::string& path) {
  const bool raw = path.size() >= 5 && path.compare(path.size() - 5, 5, ".rgba") == 0;
  return (raw ? "RGBA:" : "PNG32:") + OutputPathArgument(context, path);
}

}  // namespace

Fault createIconImages(const InvocationContext& context, const std::string& input, std::span<const IcoImageFile> images,
                       const std::string& icon, double density, FitBox fit) {
  if (images.empty()) return fault::NoIconSizes{};
  int64_t largest = 0;
  for (const IcoImageFile& image : images) largest = std::max(largest, image.size);
  const std::string geometry = SizeText(largest, largest);
  std::vector<std::string> args =
      Concat({{"-background", "transparent"},
              Input(context, input, density),
              {"-resize", FitGeometry(fit, largest, largest), "-gravity", "center", "-extent", geometry},
              kEightBitRgba,
              kSameBytesEveryRun});
  // Each entry is resized from the square of the largest, as ImageMagick's
  // own icon writer does; the last one is the run's output.
  for (size_t i = 0; i + 1 < images.size(); ++i) {
    args.insert(args.end(), {"(", "+clone", "-resize", SizeText(images[i].size, images[i].size), "-write",
                             IconImageArgument(context, images[i].path), "+delete", ")"});
  }
  const IcoImageFile& last = images.back();
  args.insert(args.end(), {"-resize", SizeText(last.size, last.size), IconImageArgument(context, last.path)});
  const Fault ran = RunMagick(context, std::move(args));
  if (!ran.ok()) return ran;
  for (const IcoImageFile& image : images) {
    Fault checked = CheckWrittenImage(image.path);
    if (checked.ok()) continue;
    // A picture is part of the icon the user asked for: the fault names that.
    std::visit(
        [&](auto& kind) {
          if constexpr (requires { kind.path; }) {
            if (!icon.empty() && kind.path == image.path) kind.path = icon;
          }
        },
        checked);
    return checked;
  }
  return Fault::None();
}

Fault createICO(const InvocationContext& context, const std::string& input, const std::string& output,
                std::span<const int64_t> sizes, double density, FitBox fit) {
  std::vector<IcoImageFile> images;
  for (const int64_t size : sizes) images.push_back({size, IcoImagePath(output, size)});
  if (Fault drawn = createIconImages(context, input, images, output, density, fit); !drawn.ok()) return drawn;
  if (Fault written = WriteIcoFile(images, output); !written.ok()) return written;
  return CheckWrittenImage(output);
}

Fault createIconEntries(const InvocationContext& context, std::span<const IconEntryDrawing> entries) {
  if (entries.empty()) return fault::NoIconSizes{};
  std::vector<std::string> args = {"-background", "transparent"};
  for (size_t i = 0; i < entries.size(); ++i) {
    const IconEntryDrawing& entry = entries[i];
    const bool last = i + 1 == entries.size();
    const std::string geometry = SizeText(entry.output.size, entry.output.size);
    std::vector<std::string> fitted;
    if (entry.trim) fitted = {"-trim", "+repage"};
    if (entry.trim && entry.box <= 0) {
      fitted.insert(fitted.end(), {"-bordercolor", "transparent", "-border", std::to_string(entry.margin)});
    }
    if (entry.box > 0) fitted.insert(fitted.end(), {"-resize", SizeText(entry.box, entry.box) + ">"});
    // The gravity is taken back after the extent: a setting holds for the
    // reads after it, and ImageMagick's own SVG renderer places text by it.
    std::vector<std::string> part = Concat({Input(context, entry.input, entry.density),
                                            fitted,
                                            {"-gravity", "center", "-extent", geometry, "+gravity"},
                                            kEightBitRgba,
                                            kSameBytesEveryRun});
    if (last) {
      part.push_back(IconImageArgument(context, entry.output.path));
    } else {
      part.insert(part.begin(), "(");
      part.insert(part.end(), {"-write", IconImageArgument(context, entry.output.path), "+delete", ")"});
    }
    args.insert(args.end(), part.begin(), part.end());
  }
  const Fault ran = RunMagick(context, std::move(args));
  if (!ran.ok()) return ran;
  for (const IconEntryDrawing& entry : entries) {
    if (Fault checked = CheckWrittenImage(entry.output.path); !checked.ok()) return checked;
  }
  return Fault::None();
}

namespace {

// What turns the image before it into one bitmap output, its file's name
// aside: fitted, centred on its canvas, and put in the output's form.
std::vector<std::string> BitmapFinish(const BitmapOutput& output, BitmapForm form) {
  const std::string geometry = SizeText(output.width, output.height);
  std::vector<std::string> args = {"-resize",  FitGeometry(output.fit, output.width, output.height),
                                   "-gravity", "center",
                                   "-extent",  geometry};
  if (form == BitmapForm::kBmp) {
    args.insert(args.end(), {"-background", kWizardWindowColour, "-alpha", "remove", "-alpha", "off", "-type",
                             "TrueColor", "-define", "bmp:format=bmp3", "-strip"});
    return args;
  }
  return Concat({args, kEightBitRgba, kSameBytesEveryRun});
}

}  // namespace

Fault createBitmaps(const InvocationContext& context, const std::string& input, std::span<const BitmapOutput> outputs,
                    BitmapForm form, double density) {
  if (outputs.empty()) return fault::NoIconSizes{};
  std::vector<std::string> args = Concat({{"-background", "transparent"}, Input(context, input, density)});
  for (size_t i = 0; i + 1 < outputs.size(); ++i) {
    // A BMP's white background setting outlives the parentheses; the next
    // canvas is transparent again.
    std::vector<std::string> part = {"(", "+clone"};
    if (form == BitmapForm::kBmp && i > 0) part.insert(part.end(), {"-background", "transparent"});
    args = Concat({args,
                   part,
                   BitmapFinish(outputs[i], form),
                   {"-write", OutputPathArgument(context, outputs[i].path), "+delete", ")"}});
  }
  if (form == BitmapForm::kBmp && outputs.size() > 1) args.insert(args.end(), {"-background", "transparent"});
  args = Concat({args, BitmapFinish(outputs.back(), form), {OutputPathArgument(context, outputs.back().path)}});
  const Fault ran = RunMagick(context, std::move(args));
  if (!ran.ok()) return ran;
  for (const BitmapOutput& output : outputs) {
    if (Fault checked = CheckWrittenImage(output.path); !checked.ok()) return checked;
  }
  return Fault::None();
}

Fault createPNG(const InvocationContext& context, const std::string& input, const std::string& output, int64_t width,
                int64_t height, double density, FitBox fit) {
  const BitmapOutput bitmap{output, width, height, fit};
  return createBitmaps(context, input, {&bitmap, 1}, BitmapForm::kPng, density);
}

Fault createFilledPNG(const InvocationContext& context, const std::string& input, const std::string& output,
                      int64_t width, int64_t height, double density) {
  const std::string geometry = SizeText(width, height);
  return RunImageStep(context,
                      Concat({{"-background", "transparent"},
                              Input(context, input, density),
                              {"-resize", geometry + "^", "-gravity", "center", "-extent", geometry},
                              kEightBitRgba,
                              kSameBytesEveryRun,
                              {OutputPathArgument(context, output)}}),
                      output);
}

Fault createBMP(const InvocationContext& context, const std::string& input, const std::string& output, int64_t width,
                int64_t height, double density, FitBox fit) {
  const BitmapOutput bitmap{output, width, height, fit};
  return createBitmaps(context, input, {&bitmap, 1}, BitmapForm::kBmp, density);
}

Fault ProbeImage(const InvocationContext& context, const std::string& input, std::string* answer, double density) {
  return QueryMagick(context,
                     Concat({{"-background", "transparent"},
                             Input(context, input, density),
                             {"-format", kProbeFormat, "info:"}}),
                     answer);
}

Fault MeasurePageContrast(const InvocationContext& context, const std::string& input, std::string* answer,
                          double density) {
  // "-colorspace RGB" makes the values linear, so that Rec. 709 luminance
  // is the plain weighted sum of the separate channels ("-poly"; the
  // Windows ImageMagick 7's "-grayscale Rec709Luminance" darkens linear
  // values once more, Debian's ImageMagick 6's does not); a
  // threshold on it gives the pixels of 3:1 contrast or more (Y >= 0.1432
  // against the dark page's 0.0144, Y <= 0.30 against white's 1), each
  // mask multiplied by the alpha, so that every pixel counts as opaque as
  // it is. The last image is the picture laid onto white, its pixels that
  // are not white in white. The four, one under the other, scaled to one
  // pixel each give their means in one go (a mean of each image apart
  // costs ImageMagick twice the run).
  const std::vector<std::string> luminance = {
      "-clone", "0", "-alpha", "off", "-separate", "-poly", "0.2126,1 0.7152,1 0.0722,1"};
  const std::vector<std::string> times_alpha = {"-clone", "1", "-compose", "multiply", "-composite"};
  return QueryMagick(context,
                     Concat({{"-background", "transparent"},
                             Input(context, input, density),
                             {"-resize", "128x128>", "-colorspace", "RGB", "(", "-clone", "0", "-alpha", "extract", ")",
                              "("},
                             luminance,
                             {"-threshold", "14.32%"},
                             times_alpha,
                             {")", "("},
                             luminance,
                             {"-threshold", "30%", "-negate"},
                             times_alpha,
                             {")",
                              "(",
                              "-clone",
                              "0",
                              "-background",
                              kWizardWindowColour,
                              "-alpha",
                              "remove",
                              "-alpha",
                              "off",
                              "-fill",
                              "black",
                              "+opaque",
                              "white",
                              "-negate",
                              ")",
                              "-delete",
                              "0",
                              "-append",
                              "-scale",
                              "1x4!",
                              "-format",
                              kPageContrastFormat,
                              "info:"}}),
                     answer);
}

Fault ListResources(const InvocationContext& context, std::string* answer) {
  return QueryMagick(context, {"-list", "resource"}, answer);
}

Fault QueryImageSize(const InvocationContext& context, const std::string& input, std::string* answer) {
  InvocationContext header_only = context;
  header_only.Environment = HeaderReadingEnvironment(context.Environment);
  return QueryMagick(header_only, {"-ping", ImageInputArgument(header_only, input), "-format", "%w,%h,%n\\n", "info:"},
                     answer);
}

}  // namespace converter
