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

Fault BringSourceIn(const std::string& source, SourceKind kind, const std::string& path) {
  if (kind == SourceKind::kIcon) {
    if (const std::optional<size_t> largest = LargestIcoImageInFile(source)) {
      if (CopyIcoEntryFile(source, *largest, path).ok()) return Fault::None();
    }
    return Link(source, path);
  }
  bool needs_filtering = false;
  if (PngFileNeedsFiltering(source, &needs_filtering).ok() && needs_filtering && FilterPngFile(source, path).ok()) {
    return Fault::None();
  }
  return Link(source, path);
}

}  // namespace converter
