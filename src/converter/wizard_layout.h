// Setup's own layout of its wizard window, as a pure function: the areas its
// pictures fill at one screen scaling, from the form's design sizes, the
// dialog font's base units at that DPI, WizardSizePercent and the aspect
// the wizard image keeps.
//
// The form is designed at a client area of 497 x 360 with the wizard image
// at 164 x 314 in its top left corner (anchored top and bottom, so it grows
// with the window) and the small image at 58 x 58. On start Setup scales
// every size by BaseUnit / OrigBaseUnit (MulDiv, rounding to nearest): 6.0
// to 6.5 by the base unit height of an 8 pt dialog font against 13, 6.6 and
// later by that of a 9 pt font against 15 (one ratio for both directions).
// Then WizardSizePercent sets the client area to MulDiv(size, percent, 100);
// the image grows by the height added; its width is then set back to the
// image's 164:314. The small image is not grown by the percent.
//
// Setup 6.0 to 6.5 picks its wizard image file (the listed file of nearest
// pixel area) before the percent grows the window, and stretches that file
// to the grown area: so seen with the real Setup 6.4.1 under Wine, where
// with WizardStyle=modern at 120 DPI it took the 202x386 file for its
// 189x362 area, not the 248x475 one nearer the 232x445 it then filled. 6.6
// and later are taken to pick for the grown area, the one their help's
// table lists (120 % by default).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "converter/inno_target.h"

namespace converter {

// What the screen Setup runs on gives its layout at one scaling.
struct ScreenScaling {
  int64_t scaling = 100;       // percent: 100 is 96 DPI
  int64_t base_unit_8pt = 13;  // the base unit height of an 8 pt dialog font (the tmHeight)
  int64_t base_unit_9pt = 15;  // of a 9 pt one
  // The client area's greatest height, as the screen allows it; 0: no limit.
  // It is applied before the image's aspect is set.
  int64_t client_height_limit = 0;
  // How many pixels lower than Setup set it the window's client area comes
  // out, after Setup has laid it out and picked its pictures.
  int64_t client_height_shortfall = 0;
};

// Windows with Segoe UI, the screen the tables of Inno Setup's help describe.
// At 250 % both of the help's 6.6 tables (the wizard image and the
// background) give a client area of 1148 high where the 9 pt font gives
// 1181: the help's screen held the window to that height.
inline constexpr std::array<ScreenScaling, 7> windowsScreenScalings = {{
    {100, 13, 15, 0, 0},
    {125, 16, 20, 0, 0},
    {150, 19, 25, 0, 0},
    {175, 23, 30, 0, 0},
    {200, 25, 32, 0, 0},
    {225, 29, 37, 0, 0},
    {250, 33, 41, 1148, 0},
}};

// Wine (its Tahoma as the 8 pt dialog font) with Xvfb and no window manager,
// as the real Setup 6.4.1 lays out there: the base units its areas give, and
// the window's client area a pixel or few lower than Setup set it (measured
// at 96 to 240 DPI: classic, WizardStyle=modern and WizardSizePercent=150).
// On the installer test's 1920x1200 screen Setup held the client area to
// 1164 high at 240 DPI (WizardSizePercent=150 would have made it 1246).
// The 9 pt units are not measured there.
inline constexpr std::array<ScreenScaling, 7> wineScreenScalings = {{
    {100, 12, 0, 0, 1},
    {125, 15, 0, 0, 1},
    {150, 17, 0, 0, 2},
    {175, 21, 0, 0, 1},
    {200, 23, 0, 0, 2},
    {225, 27, 0, 0, 2},
    {250, 30, 0, 1164, 3},
}};

// Windows' MulDiv: a * b / c rounded to the nearest, halves away from zero
// (positive operands).
inline constexpr int64_t MulDiv(int64_t a, int64_t b, int64_t c) { return (a * b + c / 2) / c; }

// What the wizard shows at one scaling.
struct WizardAreas {
  // The wizard image's control as Setup sizes it and picks its file for.
  int64_t image_width = 0;
  int64_t image_height = 0;
  // The image's area as the window shows it (lower by the shortfall).
  int64_t shown_image_height = 0;
  // The area Setup picks the wizard image's file for.
  int64_t pick_width = 0;
  int64_t pick_height = 0;
  int64_t small_image = 0;  // the small image's side
  // The client area, which the background picture fills (6.7 on).
  int64_t client_width = 0;
  int64_t client_height = 0;
};

WizardAreas LayOutWizard(InnoSetupVersion version, const WizardLayout& layout, const ScreenScaling& screen);

}  // namespace converter
