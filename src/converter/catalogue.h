// The outputs every conversion makes, walked in the order given here.
#pragma once

#include <array>
#include <cstdint>

namespace converter {

// The transparent border, in pixels, that the trim step adds unless the user
// sets another: the console program's -margin default and the window's
// margin field start from it.
inline constexpr int64_t kDefaultMargin = 13;

// Edge lengths of the images inside the application icon.
inline constexpr std::array<int64_t, 6> appIconSizes = {256, 128, 64, 48, 32, 16};

// Edge lengths of the images inside favicon.ico.
inline constexpr std::array<int64_t, 3> faviconSizes = {48, 32, 16};

// WizardImageFile: the tall picture on the left of the installer wizard.
struct WizardImageSize {
  int64_t Width;
  int64_t Height;
  int64_t DPI;
};

inline constexpr std::array<WizardImageSize, 4> wizardImageSizes = {{
    {164, 314, 96},
    {205, 392, 120},
    {246, 471, 144},
    {328, 628, 192},
}};

// WizardSmallImageFile: the square picture in the wizard's top right corner.
struct WizardSmallImageSize {
  int64_t Size;
  int64_t DPI;
};

inline constexpr std::array<WizardSmallImageSize, 4> wizardSmallImageSizes = {{
    {55, 96},
    {68, 120},
    {80, 144},
    {110, 192},
}};

// The file format of the WizardImageFile and WizardSmallImageFile bitmaps.
// Inno Setup reads PNG there from version 6.5 on; an older one reads only
// BMP.
enum class BitmapFormat {
  kPng,  // 8-bit RGBA with its transparency
  kBmp,  // 24-bit, its transparency flattened onto the wizard's window colour
};

}  // namespace converter
