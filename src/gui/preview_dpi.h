// Which of the listed WizardImageFile (or WizardSmallImageFile) bitmaps the
// installer shows on a screen of a given DPI.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gui {

// The rule: of the files, each made for a DPI, the one for the smallest DPI
// that is at least the screen's (it is shrunk, if at all, and stays sharp);
// when every file is for a smaller DPI, the one for the largest (enlarged
// the least). Of files for the same DPI the first listed. Its index in
// `file_dpis`, or nothing when there are no files.
//
//   screen 96, files 96 120 144 192   -> 96       screen 100 -> 120
//   screen 144, files 96 192          -> 192      screen 240 -> 192
std::optional<size_t> PickWizardFileForDpi(int screen_dpi, const std::vector<int64_t>& file_dpis);

}  // namespace gui
