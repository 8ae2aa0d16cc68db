#include "pipeline/icon_render.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "converter/ico_merge.h"
#include "converter/operations.h"
#include "converter/vector_drawing.h"
#include "converter/written_image.h"

namespace pipeline {
namespace {

// One small entry, drawn at its own size into an icon of its own.
converter::Fault DrawEntry(const IconRender& icon, int64_t size, const WorkingImage::SmallEntryDrawing& drawing,
                           const std::string& entry) {
  const std::string stem = icon.scratch + "-" + std::to_string(size);
  if (!drawing.renderer) {
    return converter::createIconEntry(icon.context, icon.image.MagickSource(), entry, size, drawing.trim,
                                      drawing.margin, drawing.density);
  }
  const std::string drawn = stem + ".png";
  const converter::Fault drew =
      converter::drawVector(converter::SvgRendererContext(icon.context, icon.svg_renderer), icon.image.source(), drawn,
                            drawing.box_width, drawing.box_height);
  if (!drew.ok()) return drew;
  return converter::createIconEntry(icon.context, drawn, entry, size, drawing.trim, drawing.margin);
}

// The icon of `sizes` shrunk from the working image, in as many runs as
// ImageMagick's ICO writer needs: up to kMostAutoResizeSizes sizes of
// kLeastAutoResizeSize and above in each, every smaller size in a run of
// its own, the parts ("<stem>-<n>.ico") then joined into `output`.
converter::Fault ShrinkInParts(const IconRender& icon, std::span<const int64_t> sizes, const std::string& output,
                               const std::string& stem) {
  std::vector<std::string> parts;
  std::vector<int64_t> group;
  const auto part_name = [&] { return stem + "-" + std::to_string(parts.size()) + ".ico"; };
  const auto write_group = [&]() -> converter::Fault {
    if (group.empty()) return converter::Fault::None();
    const std::string part = part_name();
    const converter::Fault written =
        converter::createICO(icon.context, icon.image.path(), part, group, icon.image.RenderDensity(),
                             icon.image.OutputFit(group.front(), group.front()));
    group.clear();
    if (written.ok()) parts.push_back(part);
    return written;
  };
  for (const int64_t size : sizes) {
    if (size >= converter::kLeastAutoResizeSize) {
      group.push_back(size);
      if (group.size() == converter::kMostAutoResizeSizes) {
        if (converter::Fault written = write_group(); !written.ok()) return written;
      }
      continue;
    }
    const std::string part = part_name();
    if (converter::Fault written =
            converter::createSingleICO(icon.context, icon.image.path(), part, size, icon.image.RenderDensity(),
                                       icon.image.OutputFit(size, size));
        !written.ok()) {
      return written;
    }
    parts.push_back(part);
  }
  if (converter::Fault written = write_group(); !written.ok()) return written;
  if (converter::Fault merged = converter::MergeIcoFiles(parts, output); !merged.ok()) return merged;
  return converter::CheckWrittenImage(output);
}

}  // namespace

converter::Fault RenderIcon(const IconRender& icon) {
  std::vector<int64_t> shrunk;
  std::vector<std::pair<int64_t, WorkingImage::SmallEntryDrawing>> drawn;
  for (const int64_t size : icon.sizes) {
    // An entry below ImageMagick's least icon size is shrunk like a large one.
    const bool drawable = size <= kLargestDrawnEntry && size >= converter::kLeastAutoResizeSize;
    const std::optional<WorkingImage::SmallEntryDrawing> drawing =
        drawable ? icon.image.SmallEntry(size) : std::nullopt;
    if (drawing) {
      drawn.emplace_back(size, *drawing);
    } else {
      shrunk.push_back(size);
    }
  }
  const auto shrink = [&](std::span<const int64_t> sizes, const std::string& output) {
    if (!converter::OneIcoRunWrites(sizes)) {
      return ShrinkInParts(icon, sizes, output,
                           output == icon.written ? icon.scratch + "-all" : icon.scratch + "-part");
    }
    const int64_t side = *std::max_element(sizes.begin(), sizes.end());
    return converter::createICO(icon.context, icon.image.path(), output, sizes, icon.image.RenderDensity(),
                                icon.image.OutputFit(side, side));
  };
  if (drawn.empty()) return shrink(icon.sizes, icon.written);

  std::vector<std::string> parts;
  if (!shrunk.empty()) {
    const std::string large = icon.scratch + "-large.ico";
    if (converter::Fault status = shrink(shrunk, large); !status.ok()) return status;
    parts.push_back(large);
  }
  // A drawing of its own that fails leaves the icon to be made the plain
  // way: every entry shrunk from the large picture.
  for (const auto& [size, drawing] : drawn) {
    const std::string entry = icon.scratch + "-" + std::to_string(size) + ".ico";
    if (!DrawEntry(icon, size, drawing, entry).ok()) return shrink(icon.sizes, icon.written);
    parts.push_back(entry);
  }
  if (!converter::MergeIcoFiles(parts, icon.written).ok()) return shrink(icon.sizes, icon.written);
  return converter::CheckWrittenImage(icon.written);
}

}  // namespace pipeline
