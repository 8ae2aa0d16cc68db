/*
 * Parses and prints the Inno Setup version and wizard layout a user targets, and works out the
 * pixel areas Setup fills with each picture. The version decides the picture format, the extra
 * images that are read and the default wizard size. For areas, AreasOf() lays the wizard out once
 * per Windows scaling and keeps the one pair of sizes asked for. The last two functions choose
 * among results: an area by DPI, a picture file by pixel count.
 */
#include "converter/inno_target.h"

#include <vector>

#include "converter/wizard_layout.h"

namespace converter {

std::optional<InnoSetupVersion> ParseInnoSetupVersion(const std::string& text) {
  std::vector<int64_t> parts;
  size_t at = 0;
  while (true) {
    size_t end = at;
    int64_t value = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      // Tested before the digit is added, so a number can reach 99999 and no further, which keeps
      // it far from overflow.
      if (value > 9999) return std::nullopt;
      value = value * 10 + (text[end] - '0');
      ++end;
    }
    // Catches empty text, a leading dot and a trailing one: "6." fails here, as the part after the
    // dot has no digits.
    if (end == at) return std::nullopt;
    parts.push_back(value);
    if (end == text.size()) break;
    if (text[end] != '.' || parts.size() == 3) return std::nullopt;
    at = end + 1;
  }
  // Parts left out count as 0, so "6.5" and "6.5.0" are the same version.
  return InnoSetupVersion{parts[0], parts.size() > 1 ? parts[1] : 0, parts.size() > 2 ? parts[2] : 0};
}

bool IsKnownInnoTarget(InnoSetupVersion version) { return version >= kOldestInnoTarget; }

bool IsNewerThanKnown(InnoSetupVersion version) {
  // The patch number is left out, so a later patch of the newest known minor version does not
  // count as newer.
  return InnoSetupVersion{version.major, version.minor} > kNewestKnownInnoSetup;
}

std::string InnoSetupVersionText(InnoSetupVersion version) {
  std::string text = std::to_string(version.major) + "." + std::to_string(version.minor);
  if (version.patch != 0) text += "." + std::to_string(version.patch);
  return text;
}

BitmapFormat TargetBitmapFormat(InnoSetupVersion version) {
  return version >= kInnoSetupReadingPng ? BitmapFormat::kPng : BitmapFormat::kBmp;
}

bool TargetReadsDarkImages(InnoSetupVersion version) { return version >= kInnoSetupLayout66; }

bool TargetReadsBackImages(InnoSetupVersion version) { return version >= kInnoSetupBackImage; }

int64_t DefaultWizardSizePercent(InnoSetupVersion version, WizardStyle style) {
  // The condition is the whole "or": the modern style gets 120 in any version, the classic one
  // only from kInnoSetupLayout66 on.
  return version >= kInnoSetupLayout66 || style == WizardStyle::kModern ? 120 : 100;
}

// A percentage of 0 stands for "not given". Each direction is filled by itself: 0 across and 110
// down with a default of 120 become 120 and 110.
WizardLayout SettledLayout(InnoSetupVersion version, const WizardLayout& layout) {
  WizardLayout settled = layout;
  const int64_t fallback = DefaultWizardSizePercent(version, layout.style);
  if (settled.width_percent == 0) settled.width_percent = fallback;
  if (settled.height_percent == 0) settled.height_percent = fallback;
  return settled;
}

// Expects a settled layout, since a 0 would be printed as it is. Equal percentages give one
// number, "120"; others give both, "120,110".
std::string WizardSizeText(const WizardLayout& settled) {
  std::string text = std::to_string(settled.width_percent);
  if (settled.height_percent != settled.width_percent) text += "," + std::to_string(settled.height_percent);
  return text;
}

std::optional<WizardStyle> ParseWizardStyle(const std::string& text) {
  if (text == "classic") return WizardStyle::kClassic;
  if (text == "modern") return WizardStyle::kModern;
  return std::nullopt;
}

std::string WizardStyleText(WizardStyle style) { return style == WizardStyle::kModern ? "modern" : "classic"; }

std::optional<WizardLayout> ParseWizardSize(const std::string& text) {
  const auto percent = [](const std::string& part) -> std::optional<int64_t> {
    // Three digits at most and nothing but digits: stoll can then neither throw nor overflow, and
    // signs and blanks are refused.
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int64_t value = std::stoll(part);
    if (value < kLeastWizardSizePercent || value > kMostWizardSizePercent) return std::nullopt;
    return value;
  };
  const size_t comma = text.find(',');
  const std::optional<int64_t> across = percent(text.substr(0, comma));
  // One number serves both directions. The split is at the first comma, so "120," fails on an
  // empty part and "120,110,100" on the comma left in the second.
  const std::optional<int64_t> down = comma == std::string::npos ? across : percent(text.substr(comma + 1));
  if (!across || !down) return std::nullopt;
  // The style is not part of this text and keeps WizardLayout's default; a caller with another
  // style has to set it.
  return WizardLayout{.width_percent = *across, .height_percent = *down};
}

std::string LayoutDirectivesText(InnoSetupVersion version, const WizardLayout& layout) {
  return "WizardStyle=" + WizardStyleText(layout.style) +
         ", WizardSizePercent=" + WizardSizeText(SettledLayout(version, layout));
}

namespace {

enum class Picture { kWizard, kWizardPick, kSmall, kBack };

// Gives one area per entry of windowsScreenScalings, in that order, even where two scalings come
// to the same size.
std::vector<ScaledArea> AreasOf(Picture picture, InnoSetupVersion version, const WizardLayout& layout) {
  // A version beyond the known ones is laid out like the newest known one.
  if (IsNewerThanKnown(version)) version = kNewestKnownInnoSetup;
  std::vector<ScaledArea> areas;
  for (const ScreenScaling& screen : windowsScreenScalings) {
    const WizardAreas laid = LayOutWizard(version, layout, screen);
    switch (picture) {
      case Picture::kWizard: areas.push_back({screen.scaling, laid.image_width, laid.image_height}); break;
      case Picture::kWizardPick: areas.push_back({screen.scaling, laid.pick_width, laid.pick_height}); break;
      // The small image's area is square, so one number serves as width and height.
      case Picture::kSmall: areas.push_back({screen.scaling, laid.small_image, laid.small_image}); break;
      case Picture::kBack: areas.push_back({screen.scaling, laid.client_width, laid.client_height}); break;
    }
  }
  return areas;
}

}  // namespace

std::vector<ScaledArea> WizardImageAreas(InnoSetupVersion version, const WizardLayout& layout) {
  return AreasOf(Picture::kWizard, version, layout);
}

std::vector<ScaledArea> WizardSmallImageAreas(InnoSetupVersion version, const WizardLayout& layout) {
  return AreasOf(Picture::kSmall, version, layout);
}

std::vector<ScaledArea> WizardImagePickAreas(InnoSetupVersion version, const WizardLayout& layout) {
  return AreasOf(Picture::kWizardPick, version, layout);
}

std::vector<ScaledArea> WizardBackImageAreas(InnoSetupVersion version, const WizardLayout& layout) {
  return AreasOf(Picture::kBack, version, layout);
}

ScaledArea AreaForDpi(std::span<const ScaledArea> areas, int64_t dpi) {
  // `areas` must hold at least one entry, as front() of an empty span is undefined.
  ScaledArea nearest = areas.front();
  for (const ScaledArea& area : areas) {
    const int64_t distance = ScalingDpi(area.Scaling) - dpi;
    const int64_t best = ScalingDpi(nearest.Scaling) - dpi;
    // Strictly nearer is needed to replace the choice, so the earlier area wins a tie: 108 DPI is
    // 12 away from both 96 and 120.
    if ((distance < 0 ? -distance : distance) < (best < 0 ? -best : best)) nearest = area;
  }
  return nearest;
}

// Compares pixel counts alone, not shapes: for an area of 100 x 100, a file of 50 x 200 has
// distance 0 and beats one of 101 x 100, which is 100 off. The first of equally near files is
// kept, and an empty list gives nothing.
std::optional<size_t> PickSetupImage(std::span<const PictureSize> files, int64_t area_width, int64_t area_height) {
  std::optional<size_t> best;
  int64_t best_distance = 0;
  const int64_t area = area_width * area_height;
  for (size_t i = 0; i < files.size(); ++i) {
    const int64_t pixels = files[i].width * files[i].height;
    const int64_t distance = pixels > area ? pixels - area : area - pixels;
    // The test of `best` comes first because best_distance means nothing until a file has been
    // chosen.
    if (!best || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace converter
