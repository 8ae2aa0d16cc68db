// Drawing a vector source with librsvg's rsvg-convert. ImageMagick draws SVG
// with librsvg only where it was built with it (the Windows ImageMagick is);
// its own internal renderer, which Debian's ImageMagick 6 has, draws masks,
// <use>, gradients and CSS classes wrong or stops on them. When rsvg-convert
// is on the search path, a run has it draw the source into a PNG of the size
// the outputs need and goes on from that PNG as from a raster source.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "converter/invocation.h"
#include "platform/status.h"

namespace converter {

// The memory bound of an rsvg-convert run: above any drawing of the working
// image's size, below what a huge picture embedded in the document asks for
// (the figures: bench/README.md, "Where the bounds come from").
inline constexpr uint64_t kSvgRendererMemoryLimit = 1ULL << 30;

// The malloc arenas an rsvg-convert run keeps at most (Linux): librsvg draws
// a filter with a thread a core, and the arenas those threads would reserve
// alone pass the memory bound on a machine of 16 cores, while four give the
// same drawing in the same time (bench/README.md, "Where the bounds come
// from").
inline constexpr int kSvgRendererMallocArenas = 4;

// The time bound of an rsvg-convert run: the slowest icon of Debian's icon
// themes draws at the largest working image in under 5 s (bench/README.md,
// "Where the bounds come from"), while a document made to be slow (a blur
// filter over thousands of shapes) would run for minutes; ended at 45 s,
// such a run stays within a minute as a whole.
inline constexpr std::chrono::seconds kSvgRendererTimeLimit{45};

// How a run starts the SVG renderer `program`: with the window and echo of
// the run's ImageMagick context, its own memory and time bounds, named as
// given.
InvocationContext SvgRendererContext(const InvocationContext& magick_context, const std::string& program);

// Draws `input` into the PNG `output` on a transparent background, as large
// as fits `width` x `height`, its proportions kept ("-w W -h H
// --keep-aspect-ratio"): the size is always the run's own, never whatever
// size the document claims (a document of "2730em" would ask for tens of
// thousands of pixels a side). The run and the file it writes are checked
// like an ImageMagick step's.
Fault drawVector(const InvocationContext& renderer, const std::string& input, const std::string& output, int64_t width,
                 int64_t height);

}  // namespace converter
