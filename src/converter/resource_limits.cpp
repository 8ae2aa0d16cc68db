/*
 * Supplies the limits as environment settings and checks picture sizes against two sets of them:
 * the program's own constants, and those parsed from ImageMagick's listing.
 * ParseListedSizeLimits() splits the listing into lines and has ParsePixels() turn each value into
 * a count, which ListedLimitPassed() then compares. In both checks a size equal to the limit
 * passes, and width is tried before height and height before area.
 */
#include "converter/resource_limits.h"

#include <cstdlib>
#include <string_view>

namespace converter {

std::vector<platform::EnvironmentDefault> ImageMagickLimits() {
  return {
      {"MAGICK_WIDTH_LIMIT", std::to_string(kMaxSourceSide)},
      {"MAGICK_HEIGHT_LIMIT", std::to_string(kMaxSourceSide)},
      {"MAGICK_AREA_LIMIT", std::to_string(kMaxSourceArea)},
      {"MAGICK_MEMORY_LIMIT", "1GiB"},
      {"MAGICK_MAP_LIMIT", "2GiB"},
      {"MAGICK_DISK_LIMIT", "4GiB"},
      {"MAGICK_TIME_LIMIT", "300"},
  };
}

std::vector<platform::EnvironmentDefault>
HeaderReadingEnvironment(const std::vector<platform::EnvironmentDefault>& environment) {
  std::vector<platform::EnvironmentDefault> kept;
  for (const platform::EnvironmentDefault& setting : environment) {
    if (setting.name != "MAGICK_WIDTH_LIMIT" && setting.name != "MAGICK_HEIGHT_LIMIT" &&
        setting.name != "MAGICK_AREA_LIMIT") {
      kept.push_back(setting);
    }
  }
  return kept;
}

std::optional<std::string> SizeLimitPassed(int64_t width, int64_t height) {
  // Presence alone counts: a variable set to an empty string also switches off the check of that
  // limit.
  return SizeLimitPassed(width, height, [](const std::string& name) { return std::getenv(name.c_str()) != nullptr; });
}

namespace {

// "16KP", "128MP", "16.384KP", "1GP": a number, an SI prefix of powers of
// 1000, and "P".
std::optional<int64_t> ParsePixels(std::string_view text) {
  size_t at = 0;
  double value = 0;
  bool digits = false;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at++] - '0');
    digits = true;
  }
  if (at < text.size() && text[at] == '.') {
    double scale = 0.1;
    // "16.384KP" adds 0.3, 0.08 and 0.004 to 16, then the prefix makes it 16384.
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10) {
      value += (text[at] - '0') * scale;
      digits = true;
    }
  }
  // "unlimited" ends here, having no digits, and so leaves its limit unset.
  if (!digits) return std::nullopt;
  static constexpr std::string_view kPrefixes = "KMGTPE";
  if (at < text.size() && kPrefixes.find(text[at]) != std::string_view::npos) {
    // The position in kPrefixes gives the power: M is at 1, so 128 is multiplied by 1000 twice, to
    // 128000000.
    for (size_t power = kPrefixes.find(text[at]) + 1; power > 0; --power) value *= 1000;
    ++at;
  }
  if (text.substr(at) != "P" && !text.substr(at).empty()) return std::nullopt;
  // Checked before the cast, since converting a double beyond the range of int64_t is undefined.
  if (value > 9e18) return std::nullopt;
  // The half rounds to the nearest pixel, as decimal fractions summed in a double can land just
  // below the whole number.
  return static_cast<int64_t>(value + 0.5);
}

}  // namespace

ListedSizeLimits ParseListedSizeLimits(const std::string& list) {
  ListedSizeLimits limits;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string_view line(list.data() + start, end - start);
    start = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    std::optional<ListedLimit>* slot = name == "Width"    ? &limits.width
                                       : name == "Height" ? &limits.height
                                       : name == "Area"   ? &limits.area
                                                          : nullptr;
    if (slot == nullptr) continue;
    // A value that does not parse leaves the slot as it was; a repeated name that parses replaces
    // the earlier one.
    if (const std::optional<int64_t> pixels = ParsePixels(value)) *slot = ListedLimit{*pixels, std::string(line)};
  }
  return limits;
}

// Listed limits can be tighter than the constants: a width of 16384 is within kMaxSourceSide but
// passes a listed "16KP", which is 16000. A limit without a value is skipped.
std::optional<std::string> ListedLimitPassed(int64_t width, int64_t height, const ListedSizeLimits& limits) {
  if (limits.width && width > limits.width->pixels) return limits.width->text;
  if (limits.height && height > limits.height->pixels) return limits.height->text;
  if (limits.area && width * height > limits.area->pixels) return limits.area->text;
  return std::nullopt;
}

}  // namespace converter
