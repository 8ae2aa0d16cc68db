// The edge lengths of the application icon's images, as a user may ask for
// them: a list, or a named set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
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

// Why a text is no list of icon sizes (worded by messages::IconSizesReason).
namespace icon_sizes {
struct NotASize {  // an item that is no size from 1 to kLargestIconSize
  std::string item;
};
struct SizeTwice {  // a size given twice
  int64_t size = 0;
};
struct NoSize {};  // nothing but blanks
}  // namespace icon_sizes
using IconSizesFault = std::variant<icon_sizes::NotASize, icon_sizes::SizeTwice, icon_sizes::NoSize>;

// "256,64,48,32" (decimal sizes from 1 to 256 separated by commas, blanks
// around each allowed, none twice) or "windows11": the sizes, largest first,
// as the icon stores them, or for any other text why it is none.
std::variant<std::vector<int64_t>, IconSizesFault> ParseIconSizes(const std::string& text);

}  // namespace converter
