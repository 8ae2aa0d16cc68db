// The filter of an open-file dialog: the "text|patterns|text|patterns" form
// the program writes, and the form Win32 takes.
#pragma once

#include <string>
#include <vector>

namespace ui {

struct FilterPair {
  std::string text;      // "Képfájlok (*.png;*.svg;*.ico)"
  std::string patterns;  // "*.png;*.svg;*.ico"
};

// The pairs in order. A trailing text without its pattern list is dropped;
// an empty filter gives none.
std::vector<FilterPair> ParseFilter(const std::string& filter);

// Each text and pattern list followed by a NUL, the whole ended by one more
// NUL (GetOpenFileName's lpstrFilter); "" when there is no pair.
std::string Win32FilterString(const std::string& filter);

}  // namespace ui
