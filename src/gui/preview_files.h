// What the preview shows of a run: its files sorted by the output they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gui {

// The files one conversion of the main window made.
struct ConvertedFiles {
  std::string source;               // the source as the run was given it, trimmed
  std::vector<std::string> files;   // the outputs made: full paths, in the order made
};

// A WizardImageFile or WizardSmallImageFile bitmap of a run.
struct ScaledFile {
  std::string path;
  int64_t dpi = 0;     // the DPI it is made for
  int64_t width = 0;   // its size in the output catalogue
  int64_t height = 0;
};

struct PreviewFiles {
  std::string folder;                   // where the files are
  std::optional<std::string> app_icon;  // <name>.ico
  std::optional<std::string> favicon;   // favicon.ico
  std::vector<ScaledFile> wizard_images;  // in the catalogue's order (96, 120, 144, 192 DPI)
  std::vector<ScaledFile> small_images;   // likewise (55, 68, 80, 110 px)
};

// Sorts the files of a run by their names, which the run derives from the
// source's base name (converter/names.h): <name>.ico is the application
// icon (also when <name> is "favicon" and the run made no favicon),
// favicon.ico the favicon, <name>-<DPI>.png and <name>-<size>.png (or .bmp)
// the scaled bitmaps. Files of other names are left out; an output met twice
// counts once. The folder is that of the first file.
PreviewFiles SortRunFiles(const ConvertedFiles& run);

}  // namespace gui
