// What the preview shows of a run: its files sorted by the output they are,
// and which Inno Setup they are shown in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "converter/catalogue.h"
#include "converter/inno_target.h"

namespace gui {

// The files one conversion of the main window made, and what it was asked for.
struct ConvertedFiles {
  std::string source;              // the source as the run was given it, trimmed
  std::vector<std::string> files;  // the outputs made: full paths, in the order made
  // The Inno Setup the run made its wizard pictures for; nothing: the four-size set.
  std::optional<converter::InnoSetupVersion> inno_target;
  converter::BitmapFormat format = converter::BitmapFormat::kPng;  // of the wizard pictures
  converter::WizardLayout layout;                                  // the target's style and size
};

// A WizardImageFile or WizardSmallImageFile bitmap of a run.
struct ScaledFile {
  std::string path;
  int64_t dpi = 0;    // the DPI it is made for
  int64_t width = 0;  // its size as the run makes it
  int64_t height = 0;
  int64_t scaling = 0;  // a target's picture: the Windows scaling (percent) it is for; 0 in the four-size set
};

struct PreviewFiles {
  std::string folder;                   // where the files are
  std::optional<std::string> app_icon;  // <name>.ico
  std::optional<std::string> favicon;   // favicon.ico
  // In the order of their table: the four-size set's 96, 120, 144 and 192
  // DPI (55, 68, 80 and 110 px), a target's scalings from 100 to 250 %.
  std::vector<ScaledFile> wizard_images;
  std::vector<ScaledFile> small_images;
  // A target's pictures for its dark pages, likewise; empty for the others.
  std::vector<ScaledFile> dark_wizard_images;
  std::vector<ScaledFile> dark_small_images;
  // The Inno Setup whose pages show them (PreviewSetup), and the style and
  // size of its wizard (a target's).
  converter::InnoSetupVersion setup;
  converter::WizardLayout layout;
};

// The Inno Setup whose pages the preview draws for a run: its target; for
// the four-size set, as PNG the Setup people download today (6.6, whose
// areas every later one keeps), as BMP one before 6.5 (the areas of 6.0 to
// 6.5, the versions that read BMP only up to 6.4).
converter::InnoSetupVersion PreviewSetup(const std::optional<converter::InnoSetupVersion>& target,
                                         converter::BitmapFormat format);

// Sorts the files of a run by their names, which the run derives from the
// source's base name (converter/names.h): <name>.ico is the application
// icon (also when <name> is "favicon" and the run made no favicon),
// favicon.ico the favicon; without a target <name>-<DPI>.png and
// <name>-<size>.png (or .bmp) the four-size set; with one
// <name>-wizard-<scaling>, <name>-small-<scaling> and, for a target that
// shows dark pages, <name>-dark-wizard-<scaling> and
// <name>-dark-small-<scaling> (.png or .bmp) its pictures. Files of other
// names are left out; an output met twice counts once. The folder is that of
// the first file.
PreviewFiles SortRunFiles(const ConvertedFiles& run);

}  // namespace gui
