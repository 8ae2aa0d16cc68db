/*
 * Turns a selection of outputs into the full paths and sizes to be made, and a set of steps into
 * the paths of their intermediate files. It only builds names and touches no file, so the plan can
 * be checked before anything is written. PlanOutputs takes one of two routes for the bitmaps:
 * exact areas for a chosen Inno Setup version, or the fixed catalogue tables. Paths() then
 * flattens the result into one list.
 */
#include "converter/output_paths.h"

#include "converter/catalogue.h"
#include "converter/names.h"
#include "converter/srgb_profile.h"
#include "platform/ascii.h"
#include "platform/paths.h"

namespace converter {

// The order counts beyond the listing: FindOutputClash reports the earlier of two clashing paths
// as `first`. A new group of outputs must be added here too, or its files escape that check.
std::vector<std::string> PlannedOutputs::Paths() const {
  std::vector<std::string> paths;
  if (app_icon) paths.push_back(app_icon->path);
  if (favicon) paths.push_back(favicon->path);
  for (const PlannedBitmap& bitmap : wizard_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : wizard_small_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : dark_wizard_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : dark_wizard_small_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : back_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : dark_back_images) paths.push_back(bitmap.path);
  return paths;
}

namespace {

// A target's pictures of one directive: one per scaling, of its exact area.
std::vector<PlannedBitmap> TargetPictures(const std::string& folder, const std::string& base, SetupPicture picture,
                                          std::span<const ScaledArea> areas, BitmapFormat format, bool dark) {
  std::vector<PlannedBitmap> bitmaps;
  for (const ScaledArea& area : areas) {
    bitmaps.push_back({area.Width, area.Height, ScalingDpi(area.Scaling),
                       platform::paths::Join(folder, SetupPictureName(base, picture, area.Scaling, format, dark)),
                       area.Scaling});
  }
  return bitmaps;
}

}  // namespace

PlannedOutputs PlanOutputs(const std::string& folder, const std::string& base, const OutputSelection& selection) {
  const auto in_folder = [&](const std::string& name) { return platform::paths::Join(folder, name); };
  PlannedOutputs outputs;
  if (selection.app_icon) {
    // The caller's sizes are kept in the order given, neither sorted nor checked here; an empty
    // list falls back to the catalogue's.
    std::vector<int64_t> sizes = selection.app_icon_sizes;
    if (sizes.empty()) sizes.assign(appIconSizes.begin(), appIconSizes.end());
    outputs.app_icon = PlannedIcon{std::move(sizes), in_folder(AppIconName(base))};
  }
  if (selection.favicon) {
    outputs.favicon = PlannedIcon{{faviconSizes.begin(), faviconSizes.end()}, in_folder(FaviconName())};
  }
  if (selection.inno_target) {
    const InnoSetupVersion target = *selection.inno_target;
    const BitmapFormat format = selection.bitmap_format;
    // A request for dark pictures is dropped without an error when the target does not read them.
    const bool dark = selection.dark_images && TargetReadsDarkImages(target);
    if (selection.wizard_images) {
      outputs.wizard_images = TargetPictures(folder, base, SetupPicture::kWizardImage,
                                             WizardImageAreas(target, selection.wizard_layout), format, false);
      if (dark) {
        outputs.dark_wizard_images = TargetPictures(folder, base, SetupPicture::kWizardImage,
                                                    WizardImageAreas(target, selection.wizard_layout), format, true);
      }
    }
    if (selection.wizard_small_images) {
      outputs.wizard_small_images =
          TargetPictures(folder, base, SetupPicture::kWizardSmallImage,
                         WizardSmallImageAreas(target, selection.wizard_layout), format, false);
      if (dark) {
        outputs.dark_wizard_small_images =
            TargetPictures(folder, base, SetupPicture::kWizardSmallImage,
                           WizardSmallImageAreas(target, selection.wizard_layout), format, true);
      }
    }
    // Background pictures exist only on the target route. The dark ones need back_images as well
    // and do not depend on dark_images; the chosen bitmap format is ignored in favour of PNG.
    if (selection.back_images && TargetReadsBackImages(target)) {
      const std::vector<ScaledArea> areas = WizardBackImageAreas(target, selection.wizard_layout);
      outputs.back_images = TargetPictures(folder, base, SetupPicture::kBackImage, areas, BitmapFormat::kPng, false);
      if (selection.dark_back_images) {
        outputs.dark_back_images =
            TargetPictures(folder, base, SetupPicture::kBackImage, areas, BitmapFormat::kPng, true);
      }
    }
    // Leaves before the catalogue tables below, so a plan never mixes the two sets.
    return outputs;
  }
  if (selection.wizard_images) {
    for (const auto& row : wizardImageSizes) {
      outputs.wizard_images.push_back({row.Width, row.Height, row.DPI,
                                       in_folder(ScaledImageName(base, row.DPI, selection.bitmap_format))});
    }
  }
  if (selection.wizard_small_images) {
    for (const auto& row : wizardSmallImageSizes) {
      // Small pictures are square and carry their edge length in the name, while the large ones
      // carry their DPI. Both go through ScaledImageName with the same base, so a number found in
      // both tables would give two pictures one path.
      outputs.wizard_small_images.push_back({row.Size, row.Size, row.DPI,
                                             in_folder(ScaledImageName(base, row.Size, selection.bitmap_format))});
    }
  }
  return outputs;
}

WorkingFiles PlanWorkingFiles(const std::string& work_folder, const std::string& prefix, PictureFormat format,
                              const IntermediateSteps& steps) {
  const auto in_folder = [&](const std::string& name) { return platform::paths::Join(work_folder, name); };
  WorkingFiles files;
  // For the prefix "work" and a PNG source this gives work-source.png and work-read.png. The
  // profile's name has no prefix, so sources sharing a work folder share that one path.
  if (steps.stage_source) {
    files.staged = in_folder(prefix + "-source" + std::string(ExtensionOf(format)));
    files.read_source = in_folder(prefix + "-read.png");
    files.profile = in_folder(std::string(kSrgbProfileName));
  }
  if (steps.extract_icon) files.extraction = in_folder(ExtractionName(prefix));
  if (steps.draw_vector) files.drawing = in_folder(DrawingName(prefix));
  if (steps.make_transparent) files.transparent = in_folder(TransparentName(prefix));
  // Trimming and shrinking share one output file, so the path is set when either may run and stays
  // empty when neither does.
  if (steps.trim || steps.may_shrink) files.processed = in_folder(ProcessedName(prefix));
  return files;
}

}  // namespace converter
