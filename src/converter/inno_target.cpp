#include "converter/inno_target.h"

#include <vector>

namespace converter {

std::optional<InnoSetupVersion> ParseInnoSetupVersion(const std::string& text) {
  std::vector<int64_t> parts;
  size_t at = 0;
  while (true) {
    size_t end = at;
    int64_t value = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      if (value > 9999) return std::nullopt;
      value = value * 10 + (text[end] - '0');
      ++end;
    }
    if (end == at) return std::nullopt;
    parts.push_back(value);
    if (end == text.size()) break;
    if (text[end] != '.' || parts.size() == 3) return std::nullopt;
    at = end + 1;
  }
  return InnoSetupVersion{parts[0], parts.size() > 1 ? parts[1] : 0};
}

bool IsKnownInnoTarget(InnoSetupVersion version) { return version >= kOldestInnoTarget; }

std::string InnoSetupVersionText(InnoSetupVersion version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor);
}

BitmapFormat TargetBitmapFormat(InnoSetupVersion version) {
  return version >= kInnoSetupReadingPng ? BitmapFormat::kPng : BitmapFormat::kBmp;
}

bool TargetReadsDarkImages(InnoSetupVersion version) { return version >= kInnoSetupLayout66; }

std::span<const ScaledArea> WizardImageAreas(InnoSetupVersion version) {
  if (version >= kInnoSetupLayout66) return innoSetup66WizardImageAreas;
  return innoSetup60WizardImageAreas;
}

std::span<const ScaledArea> WizardSmallImageAreas(InnoSetupVersion version) {
  if (version >= kInnoSetupLayout66) return innoSetup66WizardSmallImageAreas;
  return innoSetup60WizardSmallImageAreas;
}

ScaledArea AreaForDpi(std::span<const ScaledArea> areas, int64_t dpi) {
  ScaledArea nearest = areas.front();
  for (const ScaledArea& area : areas) {
    const int64_t distance = ScalingDpi(area.Scaling) - dpi;
    const int64_t best = ScalingDpi(nearest.Scaling) - dpi;
    if ((distance < 0 ? -distance : distance) < (best < 0 ? -best : best)) nearest = area;
  }
  return nearest;
}

std::optional<size_t> PickSetupImage(std::span<const PictureSize> files, int64_t area_width, int64_t area_height) {
  std::optional<size_t> best;
  int64_t best_distance = 0;
  const int64_t area = area_width * area_height;
  for (size_t i = 0; i < files.size(); ++i) {
    const int64_t pixels = files[i].width * files[i].height;
    const int64_t distance = pixels > area ? pixels - area : area - pixels;
    if (!best || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace converter
