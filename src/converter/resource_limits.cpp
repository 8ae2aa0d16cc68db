/*
 * Supplies the environment settings that bound an ImageMagick run, a reduced set for runs that
 * read just a header, and a size check that consults the process environment.
 */
#include "converter/resource_limits.h"

#include <cstdlib>

namespace converter {

std::vector<platform::EnvironmentDefault> ImageMagickLimits() {
  return {
      {"MAGICK_WIDTH_LIMIT", std::to_string(kMaxSourceSide)},
      {"MAGICK_HEIGHT_LIMIT", std::to_string(kMaxSourceSide)},
      {"MAGICK_AREA_LIMIT", std::to_string(kMaxSourceArea)},
      {"MAGICK_MEMORY_LIMIT", "1GiB"},
      {"MAGICK_MAP_LIMIT", "2GiB"},
      {"MAGICK_DISK_LIMIT", "4GiB"},
      {"MAGICK_TIME_LIMIT", "300"},
  };
}

// Filters by name and keeps the order, so the memory, map, disk and time limits still hold while a
// header is read.
std::vector<platform::EnvironmentDefault> HeaderReadingEnvironment(
    const std::vector<platform::EnvironmentDefault>& environment) {
  std::vector<platform::EnvironmentDefault> kept;
  for (const platform::EnvironmentDefault& setting : environment) {
    if (setting.name != "MAGICK_WIDTH_LIMIT" && setting.name != "MAGICK_HEIGHT_LIMIT" &&
        setting.name != "MAGICK_AREA_LIMIT") {
      kept.push_back(setting);
    }
  }
  return kept;
}

// A variable that is set counts as the user's even when its value is empty. With none set, 20000 x
// 20 gives "MAGICK_WIDTH_LIMIT=16384", and 16384 x 16384 passes both sides but exceeds the area of
// 134217728 pixels.
std::optional<std::string> SizeLimitPassed(int64_t width, int64_t height) {
  return SizeLimitPassed(width, height, [](const std::string& name) { return std::getenv(name.c_str()) != nullptr; });
}

}  // namespace converter
