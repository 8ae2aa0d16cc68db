// The application icon and the favicon. Every entry is the working image
// fitted into its square, but a vector source's entries of
// kLargestDrawnEntry pixels and below, and an ICO source's entries of a
// size the source holds an image of: each is drawn by the SVG renderer (or
// by ImageMagick) at its own size, or made from the source's own image of
// that size, with the trim and the share of margin of the large entries, so
// that its edges fall on its own pixels instead of being shrunk from a
// 256 px picture. Such an entry is made once for both icons. The entries
// come together in one icon, largest first, written by orvik's own ICO
// writer (converter/ico_writer.h).
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "converter/fault.h"
#include "converter/ico_writer.h"
#include "converter/invocation.h"
#include "pipeline/working_image.h"

namespace pipeline {

inline constexpr int64_t kLargestDrawnEntry = 48;

// The entries made at their own size, made once for the icon and the
// favicon alike, whichever asks first; the other waits for them and takes
// the same pictures. Safe to use from the threads the outputs render on.
class DrawnEntries {
 public:
  // `stem`: the start of the pictures' names in the run's folder
  // ("<folder>/entry"; see converter::IcoImagePath).
  explicit DrawnEntries(std::string stem) : stem_(std::move(stem)) {}

  // `images` gets the pictures of the entries of `sizes` (one a size, named
  // here). Those no caller asked for before are made by `draw`, given them,
  // in one batch; the others are waited for. The first fault of the
  // drawings they come from, or none.
  using Drawing = std::function<converter::Fault(const std::vector<converter::IcoImageFile>& images)>;
  converter::Fault Get(const std::vector<int64_t>& sizes, const Drawing& draw,
                       std::vector<converter::IcoImageFile>* images);

 private:
  const std::string stem_;
  std::mutex mutex_;
  std::map<int64_t, std::shared_future<converter::Fault>> slots_;  // each size's drawing, once begun
};

struct IconRender {
  const converter::InvocationContext& context;
  const WorkingImage& image;
  std::span<const int64_t> sizes;
  std::string written;  // the icon to write, in the run's folder
  // The start of the names of the icon's own intermediate files, in the
  // run's folder ("<folder>/icon").
  std::string scratch;
  std::string svg_renderer;  // empty: ImageMagick draws the vector
  DrawnEntries& drawn_entries;
};

// Writes the icon. `own_art` gets the sizes of the entries made from an
// ICO source's own images, largest first.
converter::Fault RenderIcon(const IconRender& icon, std::vector<int64_t>* own_art);

}  // namespace pipeline
