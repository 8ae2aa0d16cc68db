// Drawing a vector source with librsvg's rsvg-convert. ImageMagick draws SVG
// with librsvg only where it was built with it (the Windows ImageMagick is);
// its own internal renderer, which Debian's ImageMagick 6 has, draws masks,
// <use>, gradients and CSS classes wrong or stops on them. When rsvg-convert
// is on the search path, a run has it draw the source into a PNG of the size
// the outputs need and goes on from that PNG as from a raster source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "converter/invocation.h"
#include "platform/status.h"

namespace converter {

// The program's bare name; the platform's program search finds it.
inline constexpr const char* kSvgRendererName = "rsvg-convert";

// kSvgRendererName when the program search finds it, else nothing.
std::optional<std::string> FindSvgRenderer();

// How a run starts the SVG renderer `program`: with the window, echo and
// time bound of the run's ImageMagick context, named as given.
InvocationContext SvgRendererContext(const InvocationContext& magick_context, const std::string& program);

// rsvg-convert's zoom for an ImageMagick density: density / 96, as a decimal
// of at most four places, rounded up so that the drawing is never smaller
// than the density asks ("6.3855" for 613).
std::string ZoomText(int64_t density);

// Draws `input` into the PNG `output` at density / 96 pixels per unit, on a
// transparent background; 0 draws at the drawing's own size. With `box`
// above 0 it is drawn instead as large as fits a square of that side,
// keeping its proportions ("-w box -h box --keep-aspect-ratio"): for a
// drawing whose own size cannot be read, which would otherwise be drawn at
// whatever size its document claims. The run and the file it writes are
// checked like an ImageMagick step's.
platform::Status drawVector(const InvocationContext& renderer, const std::string& input, const std::string& output,
                            int64_t density, bool verbose, int64_t box = 0);

// Asks ImageMagick for its format list ("-list format"); `answer` gets it.
platform::Status ListFormats(const InvocationContext& context, bool verbose, std::string* answer);

// Whether ImageMagick's format list says that its SVG coder is librsvg
// (the SVG line names RSVG): true or false, nothing when the list has no
// SVG line.
std::optional<bool> SvgCoderIsLibrsvg(std::string_view format_list);

}  // namespace converter
