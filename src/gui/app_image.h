// The program's logo compiled in: a 110 x 110 PNG, 8 bits per channel RGBA,
// made at build time from resources/app-image.png. The main window's icon
// is decoded from it.
#pragma once

#include <span>

#include "orvik/version.h"

namespace gui {

std::span<const unsigned char> appImage();

// The same logo as a 256 x 256 PNG, made from the same artwork
// (resources/about-image.png): the about dialog's picture, which the dialog
// scales down to its 110-pixel box at the display's DPI, so that it stays
// crisp at 150 % and 200 %.
std::span<const unsigned char> aboutImage();

// The version the title and the about dialog show.
inline constexpr const char* appVersion = orvik::kVersion;

}  // namespace gui
