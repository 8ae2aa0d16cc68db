// The size an SVG document states for itself, read from its root element as
// librsvg reads it: "width" and "height" in CSS units (px, pt, pc, in, cm,
// mm, em, ex; a bare number is px), or, where they are missing or 100%, the
// "viewBox". ImageMagick's own renderer reads some units otherwise (Debian's
// ImageMagick 6 takes 282pt for 282 px, librsvg for 376), so a run that has
// ImageMagick draw the vector sizes it by this reading, and both ways of
// drawing give one composition.
//
// The root element is parsed here, not by a library: only the prolog
// (an XML declaration, processing instructions, comments, a DOCTYPE without
// an internal subset) and the root's start tag are read, within a bounded
// number of bytes. Anything else (an entity reference or an internal subset
// that could redefine what the attributes say, a document too large before
// its root, a number that is not a plain finite one, a size of zero or
// beyond a million pixels) gives nothing, and the run asks ImageMagick as
// before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace converter {

// A size in CSS pixels (96 a inch), which may fall between whole pixels.
struct SvgSize {
  double width = 0;
  double height = 0;
  bool operator==(const SvgSize&) const = default;
};

// At most this many bytes of a document are read for its root element.
inline constexpr size_t kSvgRootReadLimit = 64 * 1024;

// The root element's size of the document `text` (its first
// kSvgRootReadLimit bytes count); nothing when it cannot be told for sure.
std::optional<SvgSize> SvgRootSize(std::string_view text);

// SvgRootSize() of the file at `path`, read up to kSvgRootReadLimit bytes;
// nothing for a file that cannot be read or is compressed (SVGZ).
std::optional<SvgSize> ReadSvgRootSize(const std::string& path);

}  // namespace converter
