// The Inno Setup a run makes its wizard pictures for, and the areas that
// Setup fills with them at each Windows scaling (default font and wizard
// size, as Inno Setup's help lists them). Inno Setup 6.6 changed the
// defaults, so the areas depend on the version; Setup picks, among the
// files a directive lists, the one whose pixel area is nearest the area to
// fill (PickSetupImage) and stretches it to fit. A target gets one file of
// exactly that area per scaling, so Setup never resamples them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "converter/catalogue.h"

namespace converter {

struct InnoSetupVersion {
  int64_t major = 0;
  int64_t minor = 0;

  friend bool operator==(const InnoSetupVersion&, const InnoSetupVersion&) = default;
  friend auto operator<=>(const InnoSetupVersion&, const InnoSetupVersion&) = default;
};

// The oldest Inno Setup a target may name.
inline constexpr InnoSetupVersion kOldestInnoTarget{6, 0};
// Setup reads PNG wizard pictures from this version on.
inline constexpr InnoSetupVersion kInnoSetupReadingPng{6, 5};
// The version whose larger areas every later one keeps, and which reads the
// DynamicDark pictures of its dark styles.
inline constexpr InnoSetupVersion kInnoSetupLayout66{6, 6};

// "6", "6.4", "6.4.1" (the patch level is read and passed over), "7.1":
// decimal numbers separated by dots, at most three, nothing else. Nothing
// for any other text. Whether Orvik has pictures for it is
// IsKnownInnoTarget's question.
std::optional<InnoSetupVersion> ParseInnoSetupVersion(const std::string& text);

// From kOldestInnoTarget on.
bool IsKnownInnoTarget(InnoSetupVersion version);

// "6.4", "7.0".
std::string InnoSetupVersionText(InnoSetupVersion version);

// The format the target reads: PNG from 6.5 on, the 24-bit BMP before.
BitmapFormat TargetBitmapFormat(InnoSetupVersion version);

// Whether the target shows DynamicDark pictures on its dark pages (6.6 on).
bool TargetReadsDarkImages(InnoSetupVersion version);

// One Windows scaling and the area Setup fills at it.
struct ScaledArea {
  int64_t Scaling;  // percent: 100 is 96 DPI
  int64_t Width;
  int64_t Height;
};

// The DPI of a scaling: 100 % is 96 DPI, 150 % 144.
inline constexpr int64_t ScalingDpi(int64_t scaling) { return 96 * scaling / 100; }

inline constexpr std::array<ScaledArea, 7> innoSetup60WizardImageAreas = {{
    {100, 164, 314},
    {125, 202, 386},
    {150, 240, 459},
    {175, 290, 556},
    {200, 315, 604},
    {225, 366, 700},
    {250, 416, 797},
}};
inline constexpr std::array<ScaledArea, 7> innoSetup66WizardImageAreas = {{
    {100, 202, 386},
    {125, 269, 515},
    {150, 336, 643},
    {175, 403, 772},
    {200, 430, 824},
    {225, 498, 953},
    {250, 534, 1022},
}};
inline constexpr std::array<ScaledArea, 7> innoSetup60WizardSmallImageAreas = {{
    {100, 58, 58},
    {125, 71, 71},
    {150, 85, 85},
    {175, 103, 103},
    {200, 112, 112},
    {225, 129, 129},
    {250, 147, 147},
}};
inline constexpr std::array<ScaledArea, 7> innoSetup66WizardSmallImageAreas = {{
    {100, 58, 58},
    {125, 77, 77},
    {150, 97, 97},
    {175, 116, 116},
    {200, 124, 124},
    {225, 143, 143},
    {250, 159, 159},
}};

// The areas of WizardImageFile and WizardSmallImageFile for the version.
std::span<const ScaledArea> WizardImageAreas(InnoSetupVersion version);
std::span<const ScaledArea> WizardSmallImageAreas(InnoSetupVersion version);

// The area of the scaling nearest `dpi` (the lower of two as near): what
// Setup fills on a screen of that DPI.
ScaledArea AreaForDpi(std::span<const ScaledArea> areas, int64_t dpi);

struct PictureSize {
  int64_t width = 0;
  int64_t height = 0;
};

// Setup's own choice among the files a directive lists: the one whose pixel
// area is nearest that of the area to fill, the first of those as near.
// Nothing when there are no files.
std::optional<size_t> PickSetupImage(std::span<const PictureSize> files, int64_t area_width, int64_t area_height);

}  // namespace converter
