/*
 * Picks a bitmap's index in one pass that tracks two candidates.
 */
#include "gui/preview_dpi.h"

namespace gui {

std::optional<size_t> PickWizardFileForDpi(int screen_dpi, const std::vector<int64_t>& file_dpis) {
  std::optional<size_t> fitting;  // the smallest DPI at least the screen's
  std::optional<size_t> largest;
  for (size_t i = 0; i < file_dpis.size(); ++i) {
    const int64_t dpi = file_dpis[i];
    // Strict comparisons keep the first of equals: files 144, 144 on a 120 DPI screen give index
    // 0.
    if (dpi >= screen_dpi && (!fitting || dpi < file_dpis[*fitting])) fitting = i;
    if (!largest || dpi > file_dpis[*largest]) largest = i;
  }
  return fitting ? fitting : largest;
}

}  // namespace gui
