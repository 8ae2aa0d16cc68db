/*
 * Computes the wizard's pixel areas in one pass from the design sizes. Each MulDiv rounds and
 * later steps start from the rounded values, so merging or reordering steps can shift a result by
 * a pixel.
 */
#include "converter/wizard_layout.h"

#include <algorithm>

namespace converter {
namespace {

// The form's design, in pixels at the original base units.
constexpr int64_t kDesignClientWidth = 497;
constexpr int64_t kDesignClientHeight = 360;
constexpr int64_t kDesignImageWidth = 164;
constexpr int64_t kDesignImageHeight = 314;
constexpr int64_t kDesignSmallImage = 58;

// The base unit height the form was designed with, and the font's at this
// screen, for the version.
struct FontRatio {
  int64_t scaled;
  int64_t original;
};

FontRatio RatioFor(InnoSetupVersion version, const ScreenScaling& screen) {
  if (version >= kInnoSetupLayout66) return {screen.base_unit_9pt, 15};
  return {screen.base_unit_8pt, 13};
}

}  // namespace

WizardAreas LayOutWizard(InnoSetupVersion version, const WizardLayout& layout, const ScreenScaling& screen) {
  const WizardLayout size = SettledLayout(version, layout);
  const FontRatio ratio = RatioFor(version, screen);
  const auto scaled = [&](int64_t design) { return MulDiv(design, ratio.scaled, ratio.original); };

  const int64_t client_height = scaled(kDesignClientHeight);
  int64_t grown_height = MulDiv(client_height, size.height_percent, 100);
  // Limited before the image height is derived, so the image shrinks too: at 250 % for 6.6, 1181
  // becomes 1148 and the image is 858 + 1148 - 984 = 1022 high.
  if (screen.client_height_limit > 0) grown_height = std::min(grown_height, screen.client_height_limit);

  WizardAreas areas;
  // Only the added height goes to the image: at 100 % with 150 percent, 314 + 540 - 360 = 494, and
  // the width follows as MulDiv(494, 164, 314) = 258.
  areas.image_height = scaled(kDesignImageHeight) + grown_height - client_height;
  areas.image_width = MulDiv(areas.image_height, kDesignImageWidth, kDesignImageHeight);
  areas.shown_image_height = areas.image_height - screen.client_height_shortfall;
  areas.pick_width = areas.image_width;
  areas.pick_height = areas.image_height;
  if (version < kInnoSetupLayout66) {
    areas.pick_height = scaled(kDesignImageHeight);
    areas.pick_width = MulDiv(areas.pick_height, kDesignImageWidth, kDesignImageHeight);
  }
  areas.small_image = scaled(kDesignSmallImage);
  areas.client_width = MulDiv(scaled(kDesignClientWidth), size.width_percent, 100);
  areas.client_height = grown_height;
  return areas;
}

}  // namespace converter
