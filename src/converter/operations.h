// The five image operations and the probe. Each is one run of ImageMagick
// with a fixed argument vector, started in the run's own folder: a file in
// that folder goes by its bare name, any other absolute (ChildPath); an input
// path enters it after the coder of its format (ImageInputArgument:
// "png:work-source.png"), an output path as it is.
// A run that ends well is followed by a check of the file it wrote
// (CheckWrittenImage): a missing, empty or cut-off file fails the operation,
// and a broken one is removed.
//
// An operation that reads a vector source can render it at a `density`
// (dots per inch; ImageMagick draws density / 96 pixels per unit of the
// drawing, and takes a fraction): above 0, "-density" and its value
// (DensityText) stand right before the input path. 0 leaves the density to
// ImageMagick, and the vector is the one of a raster input.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "converter/fault.h"
#include "converter/ico_writer.h"
#include "converter/invocation.h"

namespace converter {

// A density as it stands in an argument vector: at most three decimals,
// without trailing zeros ("96", "1.857"), the same on every run. A 16 px
// entry of an 800-unit drawing needs a density near 1.9, which a whole
// number would draw at half that size.
std::string DensityText(double density);

// Writes the image of an ICO file that has the most pixels (the first of
// equals), found from the file's directory; when that cannot be read, the
// first image stored, and ImageMagick reports what is wrong with the file.
Fault extractLargestFromICO(const InvocationContext& context, const std::string& input, const std::string& output);

// Reads a raster source once into a PNG of its first image ("input[0]": an
// animation or a multi-page file holds several), without its metadata
// ("-strip": comments, EXIF, IPTC, profiles); with `profile` not empty, its
// pixels are first converted from the source's own colour profile to that
// one ("-profile"), so that dropping the profile keeps the colours.
Fault readSource(const InvocationContext& context, const std::string& input, const std::string& output,
                 const std::string& profile);

// Makes the white background transparent: every pixel within 20% of white
// that is connected to the image's border through such pixels. White inside
// the picture (a letter on a disc) stays, and so does what was transparent.
// A 1-pixel white frame lets the fill start from one corner and reach the
// background along every edge; it is shaved off again. A vector input
// (`input_is_vector`: ImageMagick draws it) is drawn on a transparent
// background first, at `density` when that is above 0.
Fault makeTransparent(const InvocationContext& context, const std::string& input, const std::string& output,
                      double density = 0, bool input_is_vector = false);

// Trims the uniform border and adds a transparent one `margin` pixels wide.
// With `shrink_to` above 0, a result whose long side is longer is shrunk to
// that long side in the same run ("-resize NxN>"), never enlarged.
Fault trimAndAddMargin(const InvocationContext& context, const std::string& input, const std::string& output,
                       int64_t margin, double density = 0, int64_t shrink_to = 0);

// Writes the image shrunk so that its long side is `long_side` at most
// ("-resize NxN>"), never enlarged: the working image of a large source
// that is not trimmed.
Fault shrinkToSide(const InvocationContext& context, const std::string& input, const std::string& output,
                   int64_t long_side);

// The box an output fits the image into, when that is not the whole canvas:
// the image then stands centred in the canvas with the room around it
// transparent (a margin laid at the output's own resolution). Zero: the
// canvas.
struct FitBox {
  int64_t width = 0;
  int64_t height = 0;
};

// Writes the pictures of an icon's entries, one file per size in the form
// its name says (IcoImagePath; WriteIcoFile() joins them): the image is
// fitted into the largest size (or `fit` within it) and centred on a
// transparent square, and each smaller entry resized from that square.
// `images` must not be empty. A picture missing or broken is told as the
// icon's, `icon`.
Fault createIconImages(const InvocationContext& context, const std::string& input, std::span<const IcoImageFile> images,
                       const std::string& icon, double density = 0, FitBox fit = {});

// Writes an ICO holding one image per size: createIconImages() into files
// beside `output` ("<output>-<size>.png", ".rgba"), joined by
// WriteIcoFile().
Fault createICO(const InvocationContext& context, const std::string& input, const std::string& output,
                std::span<const int64_t> sizes, double density = 0, FitBox fit = {});

// One icon entry's picture made from a drawing or an image made for its
// size: `input` (read at `density` when above 0), trimmed (with `trim`)
// and given `margin` pixels, or, with `box` above 0, shrunk to fit a square
// of `box` pixels when larger (never enlarged), then centred on a
// transparent square of the entry's size, `output`.
struct IconEntryDrawing {
  std::string input;
  double density = 0;
  bool trim = true;
  int64_t margin = 0;
  int64_t box = 0;
  IcoImageFile output;
};

// Writes the pictures of `entries` in one run of ImageMagick, each never
// resampled but for a `box`: a drawing a pixel larger (the faint edge the
// trim keeps) loses that pixel instead of being shrunk soft. `entries`
// must not be empty.
Fault createIconEntries(const InvocationContext& context, std::span<const IconEntryDrawing> entries);

// Fills width x height with the image, as a backdrop: scaled to cover the
// area and the overflow cut off evenly on both sides (a centre crop to the
// area's aspect), no border.
Fault createFilledPNG(const InvocationContext& context, const std::string& input, const std::string& output,
                      int64_t width, int64_t height, double density);

// Fits the image into width x height (or `fit`) and centres it on a
// transparent canvas of exactly width x height.
Fault createPNG(const InvocationContext& context, const std::string& input, const std::string& output, int64_t width,
                int64_t height, double density = 0, FitBox fit = {});

// Fits the image into width x height and centres it on a canvas of exactly
// that size, like createPNG, then lays it onto kWizardWindowColour and
// writes a 24-bit BMP without alpha (BITMAPINFOHEADER, uncompressed): the
// form every Inno Setup reads and draws as it is, whatever it does with an
// alpha channel.
Fault createBMP(const InvocationContext& context, const std::string& input, const std::string& output, int64_t width,
                int64_t height, double density = 0, FitBox fit = {});

// One bitmap output of createBitmaps(): its file, its canvas and the box
// the image is fitted into (zero: the canvas).
struct BitmapOutput {
  std::string path;
  int64_t width = 0;
  int64_t height = 0;
  FitBox fit;
};

// The bitmaps' file form: PNG as createPNG() writes it, BMP as createBMP().
enum class BitmapForm { kPng, kBmp };

// Writes every bitmap of `outputs` from one read of `input`, in one run of
// ImageMagick: each resized from the same pixels (a copy of the image read,
// "( +clone ... -write FILE +delete )"), so each is the very file that
// createPNG() or createBMP() writes alone. One output gives that very
// command. `outputs` must not be empty; a file missing or broken is the
// fault, named.
Fault createBitmaps(const InvocationContext& context, const std::string& input, std::span<const BitmapOutput> outputs,
                    BitmapForm form, double density = 0);

// The colour an installer's wizard shows around and behind its pictures: the
// standard window colour, white. The BMP images carry it where the picture
// is transparent.
inline constexpr const char* kWizardWindowColour = "white";

// The probe's format: the image's width and height and the box the trim
// step would keep ("W,H,BWxBH+X+Y"), without a blank, so that the echoed
// command line reads as its words.
inline constexpr const char* kProbeFormat = "%w,%h,%@";

// Asks ImageMagick, without writing a file, for kProbeFormat of the image
// it reads from `input` on a transparent background; `answer` gets what it
// printed.
Fault ProbeImage(const InvocationContext& context, const std::string& input, std::string* answer, double density = 0);

// The page colour of Inno Setup's dark wizard styles, around and behind the
// DynamicDark pictures.
inline constexpr const char* kDarkPageColour = "#202020";

// Asks ImageMagick how much of the picture in `input` would stand out on
// the pages it lands on, with a threshold on its luminance (no per-pixel
// expression): `answer` gets "A,D,L,N," where A is the picture's mean alpha
// (the share of the canvas it covers), D and L the mean alpha of its pixels
// whose contrast with kDarkPageColour (D) or with kWizardWindowColour,
// white (L), is at least 3:1 in the sense of relative luminance in linear
// light ((L1 + 0.05) / (L2 + 0.05), the measure of the web's accessibility
// guidelines, whose least contrast for graphics is 3:1), and N the share of
// the canvas that is not white once the picture is laid onto white, as a
// BMP output is. D / A and L / A are the shares of the picture that stand
// out. It reads a copy shrunk to at most 128 px a side: the shares do not
// need more.
Fault MeasurePageContrast(const InvocationContext& context, const std::string& input, std::string* answer,
                          double density = 0);

// The measure's format: the four means, each a pixel of the last image.
inline constexpr const char* kPageContrastFormat = "%[fx:p{0,0}.r],%[fx:p{0,1}.r],%[fx:p{0,2}.r],%[fx:p{0,3}.r],";

// Asks ImageMagick for the resource limits it works under ("-list
// resource"), its policy's and the environment's together.
Fault ListResources(const InvocationContext& context, std::string* answer);

// Asks ImageMagick for the width and height of `input` and the number of
// images it holds ("W,H,N", a line for each image) read for its headers
// only ("-ping"): no pixel is decoded, and a vector is not drawn. It
// runs under the limits that bound time, memory and disk, not under those
// of a picture's size, so that a source too large for those can be named.
Fault QueryImageSize(const InvocationContext& context, const std::string& input, std::string* answer);

}  // namespace converter
