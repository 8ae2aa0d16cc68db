// The resource limits every ImageMagick run of orvik works under. They bound
// what a source can make ImageMagick do (memory, the pixel cache on disk,
// the size of a picture, the time of one run) at values no sane logo comes
// near and far below what fills a disk. ImageMagick reads them from its
// environment; a limit the user has set in the environment already is left
// as the user set it: the user's own value wins, larger or smaller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/child_environment.h"

namespace converter {

inline constexpr int64_t kMaxSourceSide = 16384;                // MAGICK_WIDTH_LIMIT, MAGICK_HEIGHT_LIMIT
inline constexpr int64_t kMaxSourceArea = 128LL * 1024 * 1024;  // MAGICK_AREA_LIMIT, pixels

// Every limit, as ImageMagick reads it from the environment.
std::vector<platform::EnvironmentDefault> ImageMagickLimits();

// The settings of `environment` that a run reading only an image's header
// keeps: all but the limits of the picture's size.
std::vector<platform::EnvironmentDefault>
HeaderReadingEnvironment(const std::vector<platform::EnvironmentDefault>& environment);

// A picture's size against the size limits orvik sets: the limit it passes,
// as "NAME=value", or nothing. A limit the user set in the environment is
// ImageMagick's to apply and is not checked here; `user_has` tells whether
// the user set a variable.
template <typename UserHas>
std::optional<std::string> SizeLimitPassed(int64_t width, int64_t height, const UserHas& user_has) {
  const auto passes = [&](const char* name, bool over) { return over && !user_has(std::string(name)); };
  if (passes("MAGICK_WIDTH_LIMIT", width > kMaxSourceSide))
    return "MAGICK_WIDTH_LIMIT=" + std::to_string(kMaxSourceSide);
  if (passes("MAGICK_HEIGHT_LIMIT", height > kMaxSourceSide)) {
    return "MAGICK_HEIGHT_LIMIT=" + std::to_string(kMaxSourceSide);
  }
  if (passes("MAGICK_AREA_LIMIT", width * height > kMaxSourceArea)) {
    return "MAGICK_AREA_LIMIT=" + std::to_string(kMaxSourceArea);
  }
  return std::nullopt;
}

// SizeLimitPassed() against this process's environment.
std::optional<std::string> SizeLimitPassed(int64_t width, int64_t height);

// The limits of a picture's size that ImageMagick lists ("-list resource":
// "  Width: 16KP", "  Area: 128MP"; pixel counts in powers of 1000,
// "unlimited" for none), each with its line as listed ("Width: 16KP");
// nothing for one not listed or unlimited.
struct ListedLimit {
  int64_t pixels = 0;
  std::string text;
};
struct ListedSizeLimits {
  std::optional<ListedLimit> width;
  std::optional<ListedLimit> height;
  std::optional<ListedLimit> area;
};
ListedSizeLimits ParseListedSizeLimits(const std::string& list);

// A picture's size against the listed limits: the line of the first it
// passes, or nothing.
std::optional<std::string> ListedLimitPassed(int64_t width, int64_t height, const ListedSizeLimits& limits);

// Sizes at which a source is worth checking against the listed limits: no
// policy of ImageMagick's known to us refuses less (Debian's allows 16000
// pixels a side and 128 million in all).
inline constexpr int64_t kPolicyCheckSide = 4096;
inline constexpr int64_t kPolicyCheckArea = 16LL * 1024 * 1024;

}  // namespace converter
