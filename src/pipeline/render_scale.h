// How large the working image is made, worked out from what ImageMagick
// answers about the image it reads: the density a vector source is rendered
// at so that no output has to enlarge the working image, the margin scaled
// with it, and whether an output enlarges the working image enough to blur
// it. Arithmetic only; the probes themselves are image operations.
//
// Every output fits the working image into its canvas with the aspect ratio
// kept, so an output of W x H scales a working image of w x h by
// min(W / w, H / h); the largest of those over the outputs is the
// enlargement of the run. A vector source is rendered anew at any density,
// and the working image grows as a whole by the factor the density gives:
// content and margin keep today's proportions, only the pixel count
// changes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pipeline {

struct PixelSize {
  int64_t width = 0;
  int64_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A size in pixels that may fall between whole pixels.
struct Extent {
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

// The working image of a probed image: the trim box with `margin` on every
// side, or the whole image when nothing is trimmed.
Extent WorkingExtent(const ProbedImage& image, bool trim, double margin);

// The factor by which the output that enlarges the working image most
// scales it; at most 1 when none enlarges it, 0 for no outputs or an empty
// working image.
double Enlargement(Extent working, std::span<const PixelSize> outputs);

// The output with the most pixels (the first of equals); zero for none.
PixelSize LargestOutput(std::span<const PixelSize> outputs);

// An enlargement beyond this blurs the large outputs visibly: the run says so.
inline constexpr double kBlurringEnlargement = 1.5;

// The density the probe of a vector source asks for, at which the working
// image would be about as large as the outputs need if ImageMagick renders
// at density / 96 of the image's units, as measured (the second probe
// checks it): 0 when no output enlarges the image as ImageMagick reads it
// without a density, or when the render at that density would pass the
// bound of kMaxRenderSide.
inline constexpr int64_t kReferenceDensity = 96;
int64_t ProbeDensity(const ProbedImage& plain, bool trim, int64_t margin, std::span<const PixelSize> outputs);

// Bounds of a vector render, in multiples of the largest output's long
// side: the working image's long side, and the whole render's (before the
// trim) long side.
inline constexpr double kMaxWorkingSide = 2;
inline constexpr double kMaxRenderSide = 4;

// Each output's canvas is asked for this many pixels wider and higher than
// it is, so that the trim box's and the rounded margin's pixel of
// difference between the probe and the render cannot leave the working
// image a pixel short of an output.
inline constexpr double kSizeAllowance = 4;

// How a vector source is rendered.
struct VectorRender {
  int64_t density = 0;  // "-density" before the input path
  int64_t margin = 0;   // the trim step's margin, grown with the picture
  Extent working;       // the working image it gives, as estimated
};

// The render of a vector source from two probes: `plain` without a density
// (today's render) and `dense` at `probe_density`. The size ratio of the two
// whole renders gives the factor per density unit, whatever ImageMagick's
// base density is. The density is the smallest at which today's working
// image, grown by the factor it gives, is enlarged by no output, within the
// bounds above. The margin makes the working image just that: today's
// working image grown by the factor, the picture drawn sharp in it. (Today's
// trim box holds the coarse render's soft edge, a pixel or so that the dense
// render's hardly has; the margin takes that part over, so that content and
// margin keep today's proportions.) Nothing when the answers make no sense
// (the dense render no larger than the plain one, an empty working image)
// or when the density would not render the picture larger than today.
std::optional<VectorRender> PlanVectorRender(const ProbedImage& plain, int64_t probe_density,
                                             const ProbedImage& dense, bool trim, int64_t margin,
                                             std::span<const PixelSize> outputs);

// The render of a vector source by a renderer known to draw density / 96
// pixels per unit (rsvg-convert), from one probe of its drawing at its own
// size (density 96): PlanVectorRender() with the second probe's answer
// worked out instead of asked for.
std::optional<VectorRender> PlanLinearVectorRender(const ProbedImage& natural, bool trim, int64_t margin,
                                                   std::span<const PixelSize> outputs);

}  // namespace pipeline
