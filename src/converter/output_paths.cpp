/*
 * Turns a folder, a base name and the choice of steps and outputs into the paths a run will write.
 * PlanRunFiles names the intermediates and leaves the rest to PlanOutputs; All() then joins both
 * into one list, with Paths() supplying the outputs. A step or output that is off leaves an empty
 * string, optional or vector, which adds nothing to the list.
 */
#include "converter/output_paths.h"

#include "converter/catalogue.h"
#include "converter/names.h"
#include "platform/paths.h"

namespace converter {

std::vector<std::string> PlannedOutputs::Paths() const {
  std::vector<std::string> paths;
  if (app_icon) paths.push_back(app_icon->path);
  if (favicon) paths.push_back(favicon->path);
  for (const PlannedBitmap& bitmap : wizard_images) paths.push_back(bitmap.path);
  for (const PlannedBitmap& bitmap : wizard_small_images) paths.push_back(bitmap.path);
  return paths;
}

PlannedOutputs PlanOutputs(const std::string& folder, const std::string& base, const OutputSelection& selection) {
  const auto in_folder = [&](const std::string& name) { return platform::paths::Join(folder, name); };
  PlannedOutputs outputs;
  // PlannedIcon keeps only a view of the size table, so the table has to outlive the plan.
  if (selection.app_icon) outputs.app_icon = PlannedIcon{appIconSizes, in_folder(AppIconName(base))};
  if (selection.favicon) outputs.favicon = PlannedIcon{faviconSizes, in_folder(FaviconName())};
  if (selection.wizard_images) {
    for (const auto& row : wizardImageSizes) {
      outputs.wizard_images.push_back(
          {row.Width, row.Height, row.DPI, in_folder(ScaledImageName(base, row.DPI, selection.bitmap_format))});
    }
  }
  if (selection.wizard_small_images) {
    for (const auto& row : wizardSmallImageSizes) {
      // These images are square and named by their edge length, where the larger ones above are
      // named by DPI.
      outputs.wizard_small_images.push_back(
          {row.Size, row.Size, row.DPI, in_folder(ScaledImageName(base, row.Size, selection.bitmap_format))});
    }
  }
  return outputs;
}

std::vector<std::string> RunFiles::All() const {
  std::vector<std::string> paths;
  for (const std::string* intermediate : {&extraction, &drawing, &transparent, &processed}) {
    if (!intermediate->empty()) paths.push_back(*intermediate);
  }
  const std::vector<std::string> output_paths = outputs.Paths();
  paths.insert(paths.end(), output_paths.begin(), output_paths.end());
  return paths;
}

RunFiles PlanRunFiles(const std::string& folder, const std::string& base, const IntermediateSteps& steps,
                      const OutputSelection& selection) {
  const auto in_folder = [&](const std::string& name) { return platform::paths::Join(folder, name); };
  RunFiles files;
  if (steps.extract_icon) files.extraction = in_folder(ExtractionName(base));
  if (steps.draw_vector) files.drawing = in_folder(DrawingName(base));
  if (steps.make_transparent) files.transparent = in_folder(TransparentName(base));
  // Trimming and shrinking share one working image, so either of them is enough to name the file.
  if (steps.trim || steps.may_shrink) files.processed = in_folder(ProcessedName(base));
  files.outputs = PlanOutputs(folder, base, selection);
  return files;
}

}  // namespace converter
