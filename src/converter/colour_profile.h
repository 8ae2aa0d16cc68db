// Whether a raster source carries a colour profile of its own: a PNG's iCCP
// chunk, a JPEG's ICC_PROFILE segments. Its pixels are then read through it
// into sRGB before the profile is dropped, so that its colours stay as they
// were meant. Other formats are not looked into.
#pragma once

#include <string>

namespace converter {

bool HoldsColourProfile(const std::string& path);

}  // namespace converter
