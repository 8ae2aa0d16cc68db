// The edge lengths of the application icon's images, as a user may ask for
// them: a list, or a named set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace converter {

// The sizes Windows 11 shows an application's icon at, each exact (Windows
// takes an exact size first, else the next larger one scaled down): 16, 20,
// 24, 32, 40, 48 and 64 for the title bar, menus, the tray and Explorer's
// lists at 100 % to 400 % scaling; 96 for Explorer's large icons; 128 and
// 256 for the largest views. Sizes between (the taskbar's 30, 36, 60, 72)
// are the next larger ones scaled down a little.
inline constexpr std::array<int64_t, 10> windows11IconSizes = {256, 128, 96, 64, 48, 40, 32, 24, 20, 16};

// The name of that set on the command line.
inline constexpr const char* kWindows11IconSetName = "windows11";

inline constexpr int64_t kLargestIconSize = 256;

// Why a text is no list of icon sizes.
struct IconSizesFault {
  enum class Kind {
    kNotASize,  // item: an item that is no size from 1 to kLargestIconSize
    kTwice,     // size: a size given twice
    kNoSize,    // nothing but blanks
  };
  Kind kind = Kind::kNoSize;
  std::string item{};
  int64_t size = 0;
};

// "256,64,48,32" (decimal sizes from 1 to 256 separated by commas, blanks
// around each allowed, none twice) or "windows11": the sizes, largest first,
// as the icon stores them. Nothing for any other text, with the reason in
// *fault.
std::optional<std::vector<int64_t>> ParseIconSizes(const std::string& text, IconSizesFault* fault);

}  // namespace converter
