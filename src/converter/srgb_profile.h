// The sRGB colour profile a source's own profile is converted to before
// the profile is dropped: an ICC version 2 display profile of the sRGB
// primaries and white (adapted to the profile connection space's D50, as
// ICC profiles state them) and the sRGB transfer curve, written here so
// that no profile file of the system's is needed.
#pragma once

#include <string>

namespace converter {

// The profile's bytes.
std::string SrgbIccProfile();

// The file name the profile takes in a run's folder.
inline constexpr const char* kSrgbProfileName = "srgb.icc";

}  // namespace converter
