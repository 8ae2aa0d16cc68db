// How large the working image is made, worked out from what ImageMagick
// answers about the image it reads: the density a vector source is drawn at
// so that no output has to enlarge the working image and none has to shrink
// one far larger than it needs, the margin scaled with it, the bound a large
// raster source is shrunk to, and whether an output enlarges the working
// image enough to blur it. Arithmetic only; the probes themselves are image
// operations.
//
// Every output fits the working image into its canvas with the aspect ratio
// kept, so an output of W x H scales a working image of w x h by
// min(W / w, H / h); the largest of those over the outputs is the
// enlargement of the run. A vector source is drawn anew at any density, and
// the working image grows or shrinks as a whole by the factor the density
// gives: content and margin keep the proportions they have when the source
// is drawn at its own size, only the pixel count changes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "converter/operations.h"
#include "converter/png_header.h"

namespace pipeline {

// A size in whole pixels.
using PixelSize = converter::ImageSize;

// A size in pixels that may fall between whole pixels.
struct FractionalSize {
  double width = 0;
  double height = 0;
};

// What one probe tells about an image as ImageMagick reads it: its size and
// the box the trim step keeps of it.
struct ProbedImage {
  PixelSize full;
  PixelSize trimmed;
  bool operator==(const ProbedImage&) const = default;
};

// The probe's answer: "W,H,BWxBH+X+Y" (ImageMagick's "%w,%h,%@"), with
// blanks and line ends around it allowed. Nothing for any other text, a
// zero or unreasonably large size, or an empty trim box (an image of one
// colour).
std::optional<ProbedImage> ParseProbeAnswer(std::string_view answer);

// What a file's header tells: its (first image's) size, and how many
// images it holds.
struct HeaderAnswer {
  PixelSize size;
  int64_t frames = 1;
  bool operator==(const HeaderAnswer&) const = default;
};

// The size query's answer: "W,H,N" (ImageMagick's "%w,%h,%n\n" of a file
// read for its headers only: one line per image, each with the number of
// images), of which the first line counts; "W,H" alone is one image.
// Blanks around it allowed. Nothing for any other text or a zero size;
// sizes up to a billion pixels a side are taken, so that a source too large
// for the limits can be named.
std::optional<HeaderAnswer> ParseSizeAnswer(std::string_view answer);

// The working image of a probed image: the trim box with `margin` on every
// side, or the whole image when nothing is trimmed.
FractionalSize WorkingExtent(const ProbedImage& image, bool trim, double margin);

// The factor by which the output that enlarges the working image most
// scales it; at most 1 when none enlarges it, 0 for no outputs or an empty
// working image.
double Enlargement(FractionalSize working, std::span<const PixelSize> outputs);

// The output with the most pixels (the first of equals); zero for none.
PixelSize LargestOutput(std::span<const PixelSize> outputs);

// An enlargement beyond this blurs the large outputs visibly: the run says so.
inline constexpr double kBlurringEnlargement = 1.5;

// Bounds, in multiples of the largest output's long side: the working
// image's long side (a larger working image is shrunk to it; 1256 px with
// the whole catalogue), and the long side of a vector's whole drawing
// before the trim.
inline constexpr double kMaxWorkingSide = 2;
inline constexpr double kMaxRenderSide = 4;

// kMaxWorkingSide times the largest output's long side, in whole pixels; 0
// for no outputs.
int64_t WorkingSideBound(std::span<const PixelSize> outputs);

// The density a vector drawn at density / 96 pixels per unit is first drawn
// and probed at, from its size at its own density (96; the size query's
// answer): 0, its own, unless its long side passes WorkingSideBound(), when
// the density draws it at about the largest output's long side instead, so
// that a huge document is never drawn at full size just to be measured (a
// pixel of that drawing moves the working image by well under one of an
// output's).
inline constexpr int64_t kReferenceDensity = 96;
int64_t FirstDrawingDensity(PixelSize natural, std::span<const PixelSize> outputs);

// A probe of a drawing at `density` (0: its own) as it would read at the
// drawing's own size.
ProbedImage AtOwnSize(const ProbedImage& probed, int64_t density);

// The density of ImageMagick's second probe of a vector source, at which
// the working image would be about as large as the outputs need (when an
// output enlarges the drawing at its own size, or when that makes a working
// image larger than WorkingSideBound()) if ImageMagick draws density / 96
// of the image's units,
// as measured (the second probe checks it): 0 when the drawing at its own
// size needs neither, or when a larger density would pass kMaxRenderSide.
int64_t ProbeDensity(const ProbedImage& natural, bool trim, int64_t margin, std::span<const PixelSize> outputs);

// Each output's canvas is asked for this many pixels wider and higher than
// it is, so that the trim box's and the rounded margin's pixel of
// difference between the probe and the render cannot leave the working
// image a pixel short of an output.
inline constexpr double kSizeAllowance = 4;

// How a vector source is drawn.
struct VectorRender {
  int64_t density = 0;     // "-density" before the input path, or the renderer's zoom times 96
  int64_t margin = 0;      // the trim step's margin, grown or shrunk with the picture
  FractionalSize working;  // the working image it gives, as estimated
};

// The drawing of a vector source from two probes: `natural` at its own
// density and `dense` at `probe_density`. The size ratio of the two whole
// drawings gives the factor per density unit, whatever ImageMagick's own
// density is. The density is the smallest at which the working image of the
// drawing at its own size, grown by the factor it gives, is enlarged by no
// output, within the bounds above; a working image beyond
// WorkingSideBound() is shrunk alike, to as large as the outputs need. The
// margin makes the working image just that: the working image at the
// source's own size scaled by the factor, the picture drawn sharp in it.
// (That trim box holds the coarse drawing's soft edge, a pixel or so that
// the dense drawing hardly has; the margin takes that part over, so that
// content and margin keep their proportions.) Nothing when the answers make
// no sense (the dense drawing not scaled the way its density says, an empty
// working image) or when the drawing at its own size is right as it is.
std::optional<VectorRender> PlanVectorRender(const ProbedImage& natural, int64_t probe_density,
                                             const ProbedImage& dense, bool trim, int64_t margin,
                                             std::span<const PixelSize> outputs);

// The drawing of a vector source by a renderer known to draw density / 96
// pixels per unit (rsvg-convert, and ImageMagick as measured), from one
// probe of its drawing at its own size: PlanVectorRender() with the second
// probe's answer worked out instead of asked for.
std::optional<VectorRender> PlanLinearVectorRender(const ProbedImage& natural, bool trim, int64_t margin,
                                                   std::span<const PixelSize> outputs);

// The density a renderer known to draw density / 96 pixels per unit first
// draws a document of `natural` size at, when an output would enlarge it:
// what PlanLinearVectorRender() asks of the whole document taken for its
// picture, with kFirstDrawingSpare to spare. The picture is never larger
// than the document, so the drawing for the probe is mostly large enough
// to be the run's (KeepLinearVectorRender()), and the document is drawn
// once. 0 when the document at its own size is enough, or nothing would be
// drawn larger.
inline constexpr double kFirstDrawingSpare = 0.05;
int64_t FirstRendererDensity(PixelSize natural, bool trim, int64_t margin, std::span<const PixelSize> outputs);

// The drawing at `density` kept as the run's: when PlanLinearVectorRender()
// of the probe `natural` (at the document's own size) asks for no more than
// `density`, and `density` is within its bounds; its margin grown with it.
// Nothing otherwise: the document is drawn again as PlanLinearVectorRender()
// says.
std::optional<VectorRender> KeepLinearVectorRender(const ProbedImage& natural, bool trim, int64_t margin,
                                                   std::span<const PixelSize> outputs, int64_t density);

// The box an output of width x height fits a picture of `picture` into so
// that the picture stands with a margin of `percent` of its long side on
// every side, the whole fitted into the canvas: the composition of a
// working image padded by that share, worked out at the output's own
// resolution instead of the source's (where a 16 px source could hold its
// margin only in whole pixels). Each side rounded, at least 1.
converter::FitBox FitWithShare(int64_t width, int64_t height, PixelSize picture, double percent);

}  // namespace pipeline
