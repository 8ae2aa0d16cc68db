#include "pipeline/icon_render.h"

#include <algorithm>
#include <optional>

#include "converter/ico_entry_copy.h"
#include "converter/operations.h"
#include "converter/vector_drawing.h"
#include "converter/written_image.h"

namespace pipeline {
namespace {

// One entry made at its own size: from an ICO source's own image, or drawn
// from the vector source by the SVG renderer or by ImageMagick.
converter::Fault DrawEntry(const IconRender& icon, const WorkingImage::SmallEntryDrawing& drawing,
                           const converter::IcoImageFile& entry) {
  const std::string stem = entry.path.substr(0, entry.path.rfind('.'));
  if (drawing.ico_image) {
    const std::string art = stem + ".ico";
    if (converter::Fault copied = converter::CopyIcoEntryFile(icon.image.source(), *drawing.ico_image, art);
        !copied.ok()) {
      return copied;
    }
    return converter::createIconEntryFromArt(icon.context, art, entry, drawing.trim, drawing.box);
  }
  if (!drawing.renderer) {
    return converter::createIconEntry(icon.context, icon.image.source(), entry, drawing.trim, drawing.margin,
                                      drawing.density);
  }
  const std::string drawn = stem + "-drawn.png";
  const converter::Fault drew =
      converter::drawVector(converter::SvgRendererContext(icon.context, icon.svg_renderer), icon.image.source(), drawn,
                            drawing.box_width, drawing.box_height);
  if (!drew.ok()) return drew;
  return converter::createIconEntry(icon.context, drawn, entry, drawing.trim, drawing.margin);
}

}  // namespace

converter::Fault DrawnEntries::Get(int64_t size,
                                   const std::function<converter::Fault(const converter::IcoImageFile&)>& draw,
                                   converter::IcoImageFile* image) {
  Slot* slot = nullptr;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    slot = &slots_[size];  // a map's elements stay where they are
  }
  *image = {size, converter::IcoImagePath(stem_, size)};
  std::call_once(slot->once, [&] { slot->fault = draw(*image); });
  return slot->fault;
}

converter::Fault RenderIcon(const IconRender& icon, std::vector<int64_t>* own_art) {
  own_art->clear();
  if (icon.sizes.empty()) return converter::Fault::Of(converter::FaultKind::kNoIconSizes);
  std::vector<converter::IcoImageFile> shrunk;
  std::vector<std::pair<int64_t, WorkingImage::SmallEntryDrawing>> drawn;
  for (const int64_t size : icon.sizes) {
    std::optional<WorkingImage::SmallEntryDrawing> drawing = icon.image.SmallEntry(size);
    if (drawing && !drawing->ico_image && size > kLargestDrawnEntry) drawing.reset();
    if (drawing) {
      drawn.emplace_back(size, *drawing);
    } else {
      shrunk.push_back({size, converter::IcoImagePath(icon.scratch, size)});
    }
  }
  const auto plain = [&] {
    own_art->clear();
    const int64_t side = *std::max_element(icon.sizes.begin(), icon.sizes.end());
    return converter::createICO(icon.context, icon.image.path(), icon.written, icon.sizes, icon.image.RenderDensity(),
                                icon.image.OutputFit(side, side));
  };
  if (drawn.empty()) return plain();

  std::vector<converter::IcoImageFile> images = shrunk;
  if (!shrunk.empty()) {
    const int64_t side = std::max_element(shrunk.begin(), shrunk.end(), [](const auto& a, const auto& b) {
                           return a.size < b.size;
                         })->size;
    if (converter::Fault status =
            converter::createIconImages(icon.context, icon.image.path(), shrunk, icon.written,
                                        icon.image.RenderDensity(), icon.image.OutputFit(side, side));
        !status.ok()) {
      return status;
    }
  }
  // An entry of its own that cannot be made leaves the icon to be made the
  // plain way: every entry shrunk from the large picture.
  for (const auto& [size, drawing] : drawn) {
    converter::IcoImageFile image;
    const converter::Fault made = icon.drawn_entries.Get(
        size, [&](const converter::IcoImageFile& entry) { return DrawEntry(icon, drawing, entry); }, &image);
    if (!made.ok()) return plain();
    images.push_back(image);
    if (drawing.ico_image) own_art->push_back(size);
  }
  std::sort(own_art->rbegin(), own_art->rend());
  if (!converter::WriteIcoFile(images, icon.written).ok()) return plain();
  return converter::CheckWrittenImage(icon.written);
}

}  // namespace pipeline
