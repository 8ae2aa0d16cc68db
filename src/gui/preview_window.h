// The preview: the files of the main window's last run that made any, read
// from disk when it opens and shown as they are, in the installer's pages
// and one by one.
#pragma once

#include <string>
#include <vector>

#include "gui/preview_files.h"

namespace gui {

// The margin around a picture shown alone, at 96 DPI: it shows the chosen
// background, so that a halo at the picture's edge can be seen.
inline constexpr int kPictureMargin96 = 6;

// "Fájl" -> "Előnézet...": the preview window, modal over the main window.
// Nothing when no run of the window has made a file yet.
void showPreviewWindow();

// On the user-interface thread, when a run has ended: a run that made files
// becomes the one the preview shows, and the menu entry is enabled. A run
// that made none changes nothing.
void recordConversionFiles(const ConvertedFiles& run);

}  // namespace gui
