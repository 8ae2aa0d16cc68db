// The files a run writes, named in one place: the source guard checks the
// whole list before the first image step, and the make steps write exactly
// the files listed here, in the order listed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/catalogue.h"
#include "converter/image_signature.h"
#include "converter/inno_target.h"

namespace converter {

struct OutputSelection {
  bool app_icon = true;
  bool favicon = true;
  bool wizard_images = true;
  bool wizard_small_images = true;
  // The edge lengths of the application icon's images, largest first;
  // empty: appIconSizes.
  std::vector<int64_t> app_icon_sizes;
  // The format of the wizard_images and wizard_small_images bitmaps.
  BitmapFormat bitmap_format = BitmapFormat::kPng;
  // The Inno Setup the bitmaps are made for: one per Windows scaling, each
  // of exactly the area that version fills (converter/inno_target.h), in
  // place of the four-size set. Nothing: the four-size set.
  std::optional<InnoSetupVersion> inno_target;
  // The target's wizard style and size, which its areas follow.
  WizardLayout wizard_layout;
  // With a target that reads them: the bitmaps of the dark pages too, made
  // from a second source.
  bool dark_images = false;
  // With a target that shows them (6.7 on): the pages' background pictures
  // (always PNG), from a source of their own, and those of the dark pages
  // from another.
  bool back_images = false;
  bool dark_back_images = false;
};

// An ICO output: the edge lengths of its images and its full path.
struct PlannedIcon {
  std::vector<int64_t> sizes;
  std::string path;
};

// A bitmap output: its canvas, the screen scale it serves and its full path.
struct PlannedBitmap {
  int64_t width = 0;
  int64_t height = 0;
  int64_t dpi = 0;
  std::string path;
  int64_t scaling = 0;  // the Windows scaling (percent) of a target's picture; 0 in the four-size set
};

// The outputs of the catalogue that a selection asks for.
struct PlannedOutputs {
  std::optional<PlannedIcon> app_icon;
  std::optional<PlannedIcon> favicon;
  std::vector<PlannedBitmap> wizard_images;        // empty when not selected
  std::vector<PlannedBitmap> wizard_small_images;  // empty when not selected
  // The dark pages' pictures, from the dark source; empty unless asked for.
  std::vector<PlannedBitmap> dark_wizard_images;
  std::vector<PlannedBitmap> dark_wizard_small_images;
  // The pages' background pictures, from the background sources; empty
  // unless asked for.
  std::vector<PlannedBitmap> back_images;
  std::vector<PlannedBitmap> dark_back_images;

  // Every path above, in the order the outputs are made.
  std::vector<std::string> Paths() const;
};

PlannedOutputs PlanOutputs(const std::string& folder, const std::string& base, const OutputSelection& selection);

// The steps before the outputs that write a file of their own.
struct IntermediateSteps {
  bool stage_source = false;      // the source linked into the run's folder under a name of ours
  bool extract_icon = false;      // the first image of an ICO source
  bool draw_vector = false;       // a vector source drawn into pixels by the SVG renderer
  bool make_transparent = false;  // white made transparent (the windowed program)
  bool trim = true;               // trimmed and padded
  bool may_shrink = false;        // a large raster source's working image shrunk, also when not trimmed
};

// The intermediate files on the way from one source to its working image,
// all in the run's own folder (platform/work_folder.h) under names of ours;
// a path is empty when its step does not run.
struct WorkingFiles {
  std::string staged;       // the source itself, linked (or filtered): "work-source.png"
  std::string read_source;  // the source read once: its first image, in sRGB, without metadata
  std::string profile;      // the sRGB profile a source's own is converted to
  std::string extraction;
  std::string drawing;
  std::string transparent;
  std::string processed;  // the working image: trimmed and padded, or shrunk
};

// The files of one source in `work_folder`, named with `prefix` ("work" for
// the source, "dark" for the dark source): prefix-source.ext (ext the
// extension of the source's `format`, found from its bytes: never anything
// of the source's own name), prefix-read.png, prefix-ico-temp.png,
// prefix-svg-temp.png, prefix-transparent.png, prefix-processed.png.
WorkingFiles PlanWorkingFiles(const std::string& work_folder, const std::string& prefix, PictureFormat format,
                              const IntermediateSteps& steps);

}  // namespace converter
