// The Inno Setup a run makes its wizard pictures for, and the areas that
// Setup fills with them at each Windows scaling (default font and wizard
// size, as Inno Setup's help lists them). Inno Setup 6.6 changed the
// defaults, so the areas depend on the version; Setup picks, among the
// files a directive lists, the one whose pixel area is nearest the area to
// fill (PickSetupImage) and stretches it to fit. A target gets one file of
// exactly that area per scaling, so Setup never resamples them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/catalogue.h"

namespace converter {

struct InnoSetupVersion {
  int64_t major = 0;
  int64_t minor = 0;
  int64_t patch = 0;

  friend bool operator==(const InnoSetupVersion&, const InnoSetupVersion&) = default;
  friend auto operator<=>(const InnoSetupVersion&, const InnoSetupVersion&) = default;
};

// The oldest Inno Setup a target may name.
inline constexpr InnoSetupVersion kOldestInnoTarget{6, 0};
// Setup reads PNG wizard pictures from this version on.
inline constexpr InnoSetupVersion kInnoSetupReadingPng{6, 5, 2};
// The version whose larger areas every later one keeps, and which reads the
// DynamicDark pictures of its dark styles.
inline constexpr InnoSetupVersion kInnoSetupLayout66{6, 6};
// The version that added the pages' background picture
// (WizardBackImageFile and WizardBackImageFileDynamicDark).
inline constexpr InnoSetupVersion kInnoSetupBackImage{6, 7};
// The newest version whose layout Orvik knows (any patch level of it); a
// later one gets its areas.
inline constexpr InnoSetupVersion kNewestKnownInnoSetup{6, 7};

// "6", "6.4", "6.5.2", "7.1": decimal numbers separated by dots, at most
// three (major, minor, patch; a missing one is 0), nothing else. Nothing
// for any other text. Whether Orvik has pictures for it is
// IsKnownInnoTarget's question.
std::optional<InnoSetupVersion> ParseInnoSetupVersion(const std::string& text);

// From kOldestInnoTarget on.
bool IsKnownInnoTarget(InnoSetupVersion version);

// Whether the version is later than every one whose layout Orvik knows
// (kNewestKnownInnoSetup): its pictures get the newest known areas.
bool IsNewerThanKnown(InnoSetupVersion version);

// "6.4", "7.0", "6.5.2": the patch level only when there is one.
std::string InnoSetupVersionText(InnoSetupVersion version);

// The format the target reads: PNG from 6.5.2 on, the 24-bit BMP before.
BitmapFormat TargetBitmapFormat(InnoSetupVersion version);

// Whether the target shows DynamicDark pictures on its dark pages (6.6 on).
bool TargetReadsDarkImages(InnoSetupVersion version);

// Whether the target shows a background picture behind its pages (6.7 on).
bool TargetReadsBackImages(InnoSetupVersion version);

// The wizard's style (WizardStyle), as far as it changes the layout.
enum class WizardStyle { kClassic, kModern };

// The wizard's style and size a target's pictures are made for.
struct WizardLayout {
  WizardStyle style = WizardStyle::kClassic;  // Setup's default
  // WizardSizePercent, across and down (100 to 150); 0: Setup's default for
  // the version and style (DefaultWizardSizePercent).
  int64_t width_percent = 0;
  int64_t height_percent = 0;

  friend bool operator==(const WizardLayout&, const WizardLayout&) = default;
};

// The smallest and largest WizardSizePercent Setup takes.
inline constexpr int64_t kLeastWizardSizePercent = 100;
inline constexpr int64_t kMostWizardSizePercent = 150;

// Setup's WizardSizePercent when a script sets none: 120 from 6.6 on and
// with the modern style before, 100 otherwise.
int64_t DefaultWizardSizePercent(InnoSetupVersion version, WizardStyle style);

// The layout with its percentages settled (none left 0).
WizardLayout SettledLayout(InnoSetupVersion version, const WizardLayout& layout);

// "classic" or "modern", as WizardStyle names them; nothing for any other
// text.
std::optional<WizardStyle> ParseWizardStyle(const std::string& text);
std::string WizardStyleText(WizardStyle style);

// "120" (both ways) or "150,120" (across, down), as WizardSizePercent
// takes it, each from kLeastWizardSizePercent to kMostWizardSizePercent, in
// decimal digits; nothing for any other text. The style is left classic.
std::optional<WizardLayout> ParseWizardSize(const std::string& text);

// "150" for a size the same both ways, "150,120" for two.
std::string WizardSizeText(const WizardLayout& settled);

// One Windows scaling and the area Setup fills at it.
struct ScaledArea {
  int64_t Scaling;  // percent: 100 is 96 DPI
  int64_t Width;
  int64_t Height;

  friend bool operator==(const ScaledArea&, const ScaledArea&) = default;
};

// The DPI of a scaling: 100 % is 96 DPI, 150 % 144.
inline constexpr int64_t ScalingDpi(int64_t scaling) { return 96 * scaling / 100; }

// Whether the layout names a style or size of its own (not all Setup's
// defaults left as they are).
inline bool IsLayoutGiven(const WizardLayout& layout) { return !(layout == WizardLayout{}); }

// "WizardStyle=modern, WizardSizePercent=120": the [Setup] directives the
// pictures of the layout are sized for, its percentages settled.
std::string LayoutDirectivesText(InnoSetupVersion version, const WizardLayout& layout);

// The areas of WizardImageFile, WizardSmallImageFile and (6.7 on)
// WizardBackImageFile for the version, style and size on Windows at the
// seven scalings 100 % to 250 %, from Setup's layout
// (converter/wizard_layout.h); a version later than the newest known gets
// that one's. At Setup's default style and size they are the tables of
// Inno Setup's help.
std::vector<ScaledArea> WizardImageAreas(InnoSetupVersion version, const WizardLayout& layout = {});
std::vector<ScaledArea> WizardSmallImageAreas(InnoSetupVersion version, const WizardLayout& layout = {});
std::vector<ScaledArea> WizardBackImageAreas(InnoSetupVersion version, const WizardLayout& layout = {});

// The areas Setup picks its WizardImageFile file for: before 6.6 those of
// the wizard before WizardSizePercent grows it, from 6.6 on the areas it
// fills (converter/wizard_layout.h).
std::vector<ScaledArea> WizardImagePickAreas(InnoSetupVersion version, const WizardLayout& layout = {});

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
