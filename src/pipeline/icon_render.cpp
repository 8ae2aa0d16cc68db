#include "pipeline/icon_render.h"

#include <algorithm>
#include <future>
#include <optional>
#include <system_error>

#include "converter/ico_entry_copy.h"
#include "converter/operations.h"
#include "converter/vector_drawing.h"
#include "converter/written_image.h"

namespace pipeline {
namespace {

// The renderer's drawings of the entries, each a run of its own: side by
// side (they are small, and each costs mostly the renderer's start), but
// one after another where the commands are echoed, so that each shows
// where it runs. The first failure is the fault.
converter::Fault DrawWithRenderer(const IconRender& icon, const std::vector<converter::IconEntryDrawing>& entries,
                                  const std::vector<WorkingImage::SmallEntryDrawing>& drawings) {
  const auto draw = [&](size_t i) {
    return converter::drawVector(converter::SvgRendererContext(icon.context, icon.svg_renderer), icon.image.source(),
                                 entries[i].input, drawings[i].box_width, drawings[i].box_height);
  };
  std::vector<std::future<converter::Fault>> running;
  std::vector<converter::Fault> faults(entries.size());
  const bool side_by_side = !icon.context.EchoCommand;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!drawings[i].renderer || drawings[i].ico_image) continue;
    if (side_by_side) {
      try {
        running.push_back(std::async(std::launch::async, draw, i));
        continue;
      } catch (const std::system_error&) {
        // No thread to spare: drawn here.
      }
    }
    faults[i] = draw(i);
  }
  for (std::future<converter::Fault>& drawing : running) {
    converter::Fault fault = drawing.get();
    for (converter::Fault& slot : faults) {
      if (slot.ok() && !fault.ok()) {
        slot = std::move(fault);
        break;
      }
    }
  }
  for (const converter::Fault& fault : faults) {
    if (!fault.ok()) return fault;
  }
  return converter::Fault::None();
}

// The entries made at their own size, in one run of ImageMagick: an ICO
// source's own images of their sizes (each copied into an icon of its own
// first), or the vector source drawn for each by the SVG renderer, or by
// ImageMagick in that run.
converter::Fault DrawEntries(const IconRender& icon,
                             const std::vector<std::pair<int64_t, WorkingImage::SmallEntryDrawing>>& drawn,
                             const std::vector<converter::IcoImageFile>& images) {
  std::vector<converter::IconEntryDrawing> entries;
  std::vector<WorkingImage::SmallEntryDrawing> drawings;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const WorkingImage::SmallEntryDrawing& drawing = drawn[i].second;
    const converter::IcoImageFile& image = images[i];
    const std::string stem = image.path.substr(0, image.path.rfind('.'));
    converter::IconEntryDrawing entry{.trim = drawing.trim, .margin = drawing.margin, .output = image};
    if (drawing.ico_image) {
      entry.input = stem + ".ico";
      entry.box = drawing.box;
      if (converter::Fault copied = converter::CopyIcoEntryFile(icon.image.source(), *drawing.ico_image, entry.input);
          !copied.ok()) {
        return copied;
      }
    } else if (drawing.renderer) {
      entry.input = stem + "-drawn.png";
    } else {
      entry.input = icon.image.MagickSource();
      entry.density = drawing.density;
    }
    entries.push_back(std::move(entry));
    drawings.push_back(drawing);
  }
  if (converter::Fault drew = DrawWithRenderer(icon, entries, drawings); !drew.ok()) return drew;
  return converter::createIconEntries(icon.context, entries);
}

}  // namespace

converter::Fault DrawnEntries::Get(const std::vector<int64_t>& sizes, const Drawing& draw,
                                   std::vector<converter::IcoImageFile>* images) {
  // The sizes no one has asked for yet are this caller's to draw, in one
  // batch; those another caller took first are waited for. A caller takes
  // every size still free when it comes, so it never waits for one that
  // came after it.
  std::promise<converter::Fault> drawing;
  std::vector<converter::IcoImageFile> mine;
  std::vector<std::shared_future<converter::Fault>> others;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::shared_future<converter::Fault> made = drawing.get_future().share();
    for (const int64_t size : sizes) {
      const auto [slot, free] = slots_.try_emplace(size, made);
      if (free) {
        mine.push_back({size, converter::IcoImagePath(stem_, size)});
      } else {
        others.push_back(slot->second);
      }
    }
  }
  images->clear();
  for (const int64_t size : sizes) images->push_back({size, converter::IcoImagePath(stem_, size)});
  converter::Fault fault;
  if (!mine.empty()) {
    fault = draw(mine);
    drawing.set_value(fault);
  }
  for (const std::shared_future<converter::Fault>& other : others) {
    if (fault.ok()) fault = other.get();
  }
  return fault;
}

converter::Fault RenderIcon(const IconRender& icon, std::vector<int64_t>* own_art) {
  own_art->clear();
  if (icon.sizes.empty()) return converter::fault::NoIconSizes{};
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
  // The entries of their own, made once for both icons. One that cannot be
  // made leaves the icon to be made the plain way: every entry shrunk from
  // the large picture.
  std::vector<int64_t> sizes;
  for (const auto& [size, drawing] : drawn) sizes.push_back(size);
  std::vector<converter::IcoImageFile> entries;
  const converter::Fault made = icon.drawn_entries.Get(
      sizes,
      [&](const std::vector<converter::IcoImageFile>& files) {
        std::vector<std::pair<int64_t, WorkingImage::SmallEntryDrawing>> batch;
        for (const converter::IcoImageFile& file : files) {
          batch.push_back(*std::find_if(drawn.begin(), drawn.end(),
                                        [&](const auto& entry) { return entry.first == file.size; }));
        }
        return DrawEntries(icon, batch, files);
      },
      &entries);
  if (!made.ok()) return plain();
  images.insert(images.end(), entries.begin(), entries.end());
  for (const auto& [size, drawing] : drawn) {
    if (drawing.ico_image) own_art->push_back(size);
  }
  std::sort(own_art->rbegin(), own_art->rend());
  if (!converter::WriteIcoFile(images, icon.written).ok()) return plain();
  return converter::CheckWrittenImage(icon.written);
}

}  // namespace pipeline
