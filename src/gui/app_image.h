// The program's logo compiled in: a 110 x 110 PNG, 8 bits per channel RGBA,
// made at build time from resources/app-image.png. The main window's icon
// and the about dialog's picture are decoded from it.
#pragma once

#include <span>

#include "orvik/version.h"

namespace gui {

std::span<const unsigned char> appImage();

// The version the title and the about dialog show.
inline constexpr const char* appVersion = orvik::kVersion;

}  // namespace gui
