/*
 * Turns a comma-separated text, or the name of the fixed set, into sizes sorted largest first,
 * stopping at the first item that ParseSize refuses or that repeats an earlier one.
 */
#include "converter/icon_sizes.h"

#include <algorithm>

namespace converter {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// A decimal number from 1 to kLargestIconSize, nothing else.
std::optional<int64_t> ParseSize(const std::string& text) {
  // Three digits at most keep the value at 999 or below, so it cannot overflow. Leading zeros pass
  // within that length: 016 is 16, while 0016 is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > kLargestIconSize) return std::nullopt;
  return value;
}

}  // namespace

std::variant<std::vector<int64_t>, IconSizesFault> ParseIconSizes(const std::string& text) {
  if (Trimmed(text) == kWindows11IconSetName) {
    return std::vector<int64_t>(windows11IconSizes.begin(), windows11IconSizes.end());
  }
  std::vector<int64_t> sizes;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string item =
        Trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // Lets only a wholly blank text through to NoSize. In "16," the last item is blank too, but
    // sizes already holds 16, so it is reported as NotASize.
    if (!(item.empty() && comma == std::string::npos && sizes.empty())) {
      const std::optional<int64_t> size = ParseSize(item);
      if (!size) return icon_sizes::NotASize{item};
      if (std::find(sizes.begin(), sizes.end(), *size) != sizes.end()) return icon_sizes::SizeTwice{*size};
      sizes.push_back(*size);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (sizes.empty()) return icon_sizes::NoSize{};
  std::sort(sizes.begin(), sizes.end(), std::greater<>());
  return sizes;
}

}  // namespace converter
