/*
 * Sorts the output files of a run by looking up expected names rather than by taking the names
 * apart. SortRunFiles derives the names from the source's base name, and FindNamed searches the
 * run's list for them. Walking the size tables instead of the list gives the bitmaps their fixed
 * order.
 */
#include "gui/preview_files.h"

#include <algorithm>

#include "converter/catalogue.h"
#include "converter/names.h"
#include "platform/paths.h"

namespace gui {
namespace {

// The path among `files` whose last element is `name`.
std::optional<std::string> FindNamed(const std::vector<std::string>& files, const std::string& name) {
  const auto found = std::find_if(files.begin(), files.end(),
                                  [&](const std::string& path) { return platform::paths::Base(path) == name; });
  if (found == files.end()) return std::nullopt;
  return *found;
}

// The scaled bitmap named by `number` among `files`, as PNG or as BMP.
std::optional<std::string> FindScaled(const std::vector<std::string>& files, const std::string& base,
                                      int64_t number) {
  // PNG is tried first, so it wins when a run lists both formats of one size.
  for (const converter::BitmapFormat format : {converter::BitmapFormat::kPng, converter::BitmapFormat::kBmp}) {
    if (auto path = FindNamed(files, converter::ScaledImageName(base, number, format))) return path;
  }
  return std::nullopt;
}

}  // namespace

PreviewFiles SortRunFiles(const ConvertedFiles& run) {
  PreviewFiles sorted;
  if (!run.files.empty()) sorted.folder = platform::paths::Dir(run.files.front());
  const std::string base = converter::BaseName(run.source);
  const std::string app_icon_name = converter::AppIconName(base);
  sorted.app_icon = FindNamed(run.files, app_icon_name);
  // With both names equal, one file would otherwise be shown as two icons.
  if (app_icon_name != converter::FaviconName()) sorted.favicon = FindNamed(run.files, converter::FaviconName());
  for (const auto& size : converter::wizardImageSizes) {
    if (auto path = FindScaled(run.files, base, size.DPI)) {
      sorted.wizard_images.push_back({*path, size.DPI, size.Width, size.Height});
    }
  }
  for (const auto& size : converter::wizardSmallImageSizes) {
    // Small images are named by pixel size, not DPI: for logo the 96 DPI one is logo-55.
    if (auto path = FindScaled(run.files, base, size.Size)) {
      sorted.small_images.push_back({*path, size.DPI, size.Size, size.Size});
    }
  }
  return sorted;
}

}  // namespace gui
