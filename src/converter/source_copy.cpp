#include "converter/source_copy.h"

#include <optional>
#include <utility>

#include "converter/ico_directory.h"
#include "converter/ico_entry_copy.h"
#include "converter/png_chunk_filter.h"
#include "platform/work_folder.h"

namespace converter {
namespace {

Fault Link(const std::string& source, const std::string& path) {
  if (platform::Status linked = platform::LinkIntoWorkFolder(source, path); !linked.ok()) {
    return Fault::System(std::move(linked));
  }
  return Fault::None();
}

}  // namespace

Fault BringSourceIn(const std::string& source, PictureFormat format, const std::string& path) {
  if (format == PictureFormat::kIco) {
    if (const std::optional<size_t> largest = LargestIcoImageInFile(source)) {
      if (CopyIcoEntryFile(source, *largest, path).ok()) return Fault::None();
    }
    return Link(source, path);
  }
  if (format == PictureFormat::kPng) {
    // A PNG the walk cannot follow to its end is refused whole: handed on
    // unfiltered, its lying lengths would reach ImageMagick's decoder.
    bool needs_filtering = false;
    if (Fault scanned = PngFileNeedsFiltering(source, &needs_filtering); !scanned.ok()) return scanned;
    if (needs_filtering) return FilterPngFile(source, path);
  }
  return Link(source, path);
}

}  // namespace converter
