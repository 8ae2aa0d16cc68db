/*
 * Turns the flat list of paths a run made into the preview's sorted lists. SortRunFiles rebuilds
 * each expected file name from the source's base name and looks it up, so the tables fix the order
 * of the results and a path with no expected name drops out. A run with a target and one without
 * take separate branches and never mix their wizard pictures. The files themselves are not opened:
 * sizes and DPI come from the tables.
 */
#include "gui/preview_files.h"

#include <algorithm>
#include <functional>

#include "converter/names.h"
#include "platform/paths.h"

namespace gui {
namespace {

using converter::BitmapFormat;

// The path among `files` whose last element is `name`.
std::optional<std::string> FindNamed(const std::vector<std::string>& files, const std::string& name) {
  // The whole last element must match, letter case included: for the base Logo, logo-55.png is not
  // found. The first match ends the search, so a path listed twice counts once.
  const auto found = std::find_if(files.begin(), files.end(),
                                  [&](const std::string& path) { return platform::paths::Base(path) == name; });
  if (found == files.end()) return std::nullopt;
  return *found;
}

// The bitmap among `files` that `name` names in a format, as PNG or as BMP.
std::optional<std::string> FindBitmap(const std::vector<std::string>& files,
                                      const std::function<std::string(BitmapFormat)>& name) {
  // PNG is tried first, so it wins where a run lists both formats of one picture.
  for (const BitmapFormat format : {BitmapFormat::kPng, BitmapFormat::kBmp}) {
    if (auto path = FindNamed(files, name(format))) return path;
  }
  return std::nullopt;
}

// A target's pictures of one directive, in the order of its table.
std::vector<ScaledFile> FindTargetPictures(const ConvertedFiles& run, const std::string& base,
                                           converter::SetupPicture picture, bool dark) {
  // Needs a run with a target: SortRunFiles calls this only after testing inno_target.
  const converter::InnoSetupVersion target = *run.inno_target;
  const auto areas = picture == converter::SetupPicture::kWizardImage
                         ? converter::WizardImageAreas(target, run.layout)
                         : converter::WizardSmallImageAreas(target, run.layout);
  std::vector<ScaledFile> found;
  for (const converter::ScaledArea& area : areas) {
    const auto path = FindBitmap(run.files, [&](BitmapFormat format) {
      return converter::SetupPictureName(base, picture, area.Scaling, format, dark);
    });
    // A missing picture leaves no gap, so a position in the result does not tell the scaling; read
    // it from the entry.
    if (path) found.push_back({*path, converter::ScalingDpi(area.Scaling), area.Width, area.Height, area.Scaling});
  }
  return found;
}

}  // namespace

converter::InnoSetupVersion PreviewSetup(const std::optional<converter::InnoSetupVersion>& target,
                                         BitmapFormat format) {
  if (target) return *target;
  return format == BitmapFormat::kPng ? converter::kInnoSetupLayout66 : converter::InnoSetupVersion{6, 4};
}

PreviewFiles SortRunFiles(const ConvertedFiles& run) {
  PreviewFiles sorted;
  sorted.setup = PreviewSetup(run.inno_target, run.format);
  if (run.inno_target) sorted.layout = run.layout;
  // front() needs a non-empty list; a run without files leaves the folder empty.
  if (!run.files.empty()) sorted.folder = platform::paths::Dir(run.files.front());
  const std::string base = converter::BaseName(run.source);
  const std::string app_icon_name = converter::AppIconName(base);
  sorted.app_icon = FindNamed(run.files, app_icon_name);
  // For a source named favicon both names are favicon.ico, and the one file goes to app_icon
  // alone.
  if (app_icon_name != converter::FaviconName()) sorted.favicon = FindNamed(run.files, converter::FaviconName());
  if (run.inno_target) {
    using converter::SetupPicture;
    sorted.wizard_images = FindTargetPictures(run, base, SetupPicture::kWizardImage, false);
    sorted.small_images = FindTargetPictures(run, base, SetupPicture::kWizardSmallImage, false);
    if (converter::TargetReadsDarkImages(*run.inno_target)) {
      sorted.dark_wizard_images = FindTargetPictures(run, base, SetupPicture::kWizardImage, true);
      sorted.dark_small_images = FindTargetPictures(run, base, SetupPicture::kWizardSmallImage, true);
    }
    return sorted;
  }
  for (const auto& size : converter::wizardImageSizes) {
    const auto path =
        FindBitmap(run.files, [&](BitmapFormat format) { return converter::ScaledImageName(base, size.DPI, format); });
    if (path) sorted.wizard_images.push_back({*path, size.DPI, size.Width, size.Height});
  }
  for (const auto& size : converter::wizardSmallImageSizes) {
    // Small images carry their pixel size in the name where wizard images carry the DPI:
    // logo-55.png becomes the 96 DPI entry.
    const auto path =
        FindBitmap(run.files, [&](BitmapFormat format) { return converter::ScaledImageName(base, size.Size, format); });
    if (path) sorted.small_images.push_back({*path, size.DPI, size.Size, size.Size});
  }
  return sorted;
}

}  // namespace gui
