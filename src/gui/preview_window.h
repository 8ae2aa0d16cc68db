// The preview: the files of the main window's last run that made any, read
// from disk when it opens and shown as they are, in the installer's pages
// and one by one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gui/preview_files.h"

namespace gui {

// The margin around a picture shown alone, at 96 DPI: it shows the chosen
// background, so that a halo at the picture's edge can be seen.
inline constexpr int kPictureMargin96 = 6;

// The preview window of `run`, the last run that made files, modal over
// `owner` (the main window).
void showPreviewWindow(const ConvertedFiles& run, HWND owner);

}  // namespace gui
