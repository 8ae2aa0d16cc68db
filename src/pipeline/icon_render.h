// The application icon and the favicon. Every entry is the working image
// fitted into its square, but a vector source's entries of
// kLargestDrawnEntry pixels and below: each is drawn by the SVG renderer (or
// by ImageMagick) at its own size, with the trim and the share of margin of
// the large entries, so that its edges fall on its own pixels instead of
// being shrunk from a 256 px picture. The entries come together in one icon,
// largest first.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "converter/fault.h"
#include "converter/invocation.h"
#include "pipeline/working_image.h"

namespace pipeline {

inline constexpr int64_t kLargestDrawnEntry = 48;

struct IconRender {
  const converter::InvocationContext& context;
  const WorkingImage& image;
  std::span<const int64_t> sizes;
  std::string written;  // the icon to write, in the run's folder
  // The start of the names of the icon's own intermediate files, in the
  // run's folder ("<folder>/icon-0").
  std::string scratch;
  std::string svg_renderer;  // empty: ImageMagick draws the vector
};

converter::Fault RenderIcon(const IconRender& icon);

}  // namespace pipeline
