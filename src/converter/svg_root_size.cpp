#include "converter/svg_root_size.h"

#include <cmath>
#include <vector>

#include "platform/files.h"

namespace converter {
namespace {

// A size beyond this is taken for nonsense, not measured.
constexpr double kMaxSide = 1'000'000;

// At most this many attributes are looked at on the root element.
constexpr size_t kMaxAttributes = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '-' || c == '.' ||
         c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

void SkipBlanks(std::string_view text, size_t& at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
}

// Moves past `end` from `at`; false when it is not there.
bool SkipPast(std::string_view text, size_t& at, std::string_view end) {
  const size_t found = text.find(end, at);
  if (found == std::string_view::npos) return false;
  at = found + end.size();
  return true;
}

// Moves `at` to the root element's "<"; false for anything the prolog may
// not hold, or a DOCTYPE with an internal subset (its entities could
// change what the attributes say).
bool SkipProlog(std::string_view text, size_t& at) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;  // a UTF-8 byte order mark
  for (;;) {
    SkipBlanks(text, at);
    if (at >= text.size() || text[at] != '<') return false;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<?")) {
      if (!SkipPast(text, at, "?>")) return false;
    } else if (rest.starts_with("<!--")) {
      if (!SkipPast(text, at, "-->")) return false;
    } else if (rest.starts_with("<!DOCTYPE")) {
      const size_t end = text.find('>', at);
      if (end == std::string_view::npos || text.substr(at, end - at).find('[') != std::string_view::npos) return false;
      at = end + 1;
    } else {
      return rest.size() > 1 && IsNameChar(rest[1]);
    }
  }
}

struct Attribute {
  std::string_view name;
  std::string_view value;
};

// The root's name and attributes, from its "<" to its ">"; false for a tag
// that does not parse, or holds a character or entity reference.
bool ReadStartTag(std::string_view text, size_t at, std::string_view* name, std::vector<Attribute>* attributes) {
  ++at;
  const size_t name_start = at;
  while (at < text.size() && IsNameChar(text[at])) ++at;
  *name = text.substr(name_start, at - name_start);
  for (;;) {
    const size_t before = at;
    SkipBlanks(text, at);
    if (at >= text.size()) return false;
    if (text[at] == '>' || text.substr(at, 2) == "/>") return true;
    if (at == before || attributes->size() == kMaxAttributes) return false;  // attributes stand apart
    const size_t attribute_start = at;
    while (at < text.size() && IsNameChar(text[at])) ++at;
    const std::string_view attribute = text.substr(attribute_start, at - attribute_start);
    SkipBlanks(text, at);
    if (attribute.empty() || at >= text.size() || text[at] != '=') return false;
    ++at;
    SkipBlanks(text, at);
    if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return false;
    const char quote = text[at++];
    const size_t end = text.find(quote, at);
    if (end == std::string_view::npos) return false;
    const std::string_view value = text.substr(at, end - at);
    if (value.find('&') != std::string_view::npos || value.find('<') != std::string_view::npos) return false;
    attributes->push_back({attribute, value});
    at = end + 1;
  }
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A plain decimal number (sign, digits, point, exponent) at `at`, read
// without the locale; false for none, or one out of range.
bool ReadNumber(std::string_view text, size_t& at, double* value) {
  double sign = 1;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
  double number = 0;
  size_t digits = 0;
  while (at < text.size() && IsDigit(text[at]) && digits < 20) number = number * 10 + (text[at++] - '0'), ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    double scale = 0.1;
    while (at < text.size() && IsDigit(text[at]) && digits < 40) {
      number += (text[at++] - '0') * scale;
      scale /= 10;
      ++digits;
    }
  }
  if (digits == 0 || (at < text.size() && IsDigit(text[at]))) return false;
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E') &&
      (IsDigit(text[at + 1]) || text[at + 1] == '-' || text[at + 1] == '+')) {
    ++at;
    int exponent_sign = 1;
    if (text[at] == '+' || text[at] == '-') exponent_sign = text[at++] == '-' ? -1 : 1;
    int exponent = 0;
    size_t exponent_digits = 0;
    while (at < text.size() && IsDigit(text[at]) && exponent_digits < 3) {
      exponent = exponent * 10 + (text[at++] - '0');
      ++exponent_digits;
    }
    if (exponent_digits == 0 || (at < text.size() && IsDigit(text[at]))) return false;
    number *= std::pow(10.0, exponent_sign * exponent);
  }
  *value = sign * number;
  return std::isfinite(*value);
}

// A length: its value in px, or, for a percentage, its share; nothing for
// anything else.
struct Length {
  double value = 0;
  bool percent = false;
};

std::optional<Length> ParseLength(std::string_view text) {
  text = Trimmed(text);
  size_t at = 0;
  double number = 0;
  if (!ReadNumber(text, at, &number)) return std::nullopt;
  const std::string_view unit = text.substr(at);
  struct Unit {
    std::string_view name;
    double px;
  };
  // CSS's absolute units; em and ex of librsvg's default font size, 12 px.
  static constexpr Unit kUnits[] = {{"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96},
                                    {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"em", 12},        {"ex", 6}};
  if (unit == "%") return Length{number / 100, true};
  for (const Unit& known : kUnits) {
    if (unit == known.name) return Length{number * known.px, false};
  }
  return std::nullopt;
}

// "min-x min-y width height", separated by blanks or commas.
std::optional<SvgSize> ParseViewBox(std::string_view text) {
  double numbers[4] = {};
  size_t at = 0;
  for (size_t i = 0; i < 4; ++i) {
    SkipBlanks(text, at);
    if (i > 0 && at < text.size() && text[at] == ',') {
      ++at;
      SkipBlanks(text, at);
    }
    if (!ReadNumber(text, at, &numbers[i])) return std::nullopt;
  }
  SkipBlanks(text, at);
  if (at != text.size() || !(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return SvgSize{numbers[2], numbers[3]};
}

bool Reasonable(double side) { return side > 0 && side <= kMaxSide; }

}  // namespace

std::optional<SvgSize> SvgRootSize(std::string_view text) {
  text = text.substr(0, kSvgRootReadLimit);
  size_t at = 0;
  if (!SkipProlog(text, at)) return std::nullopt;
  std::string_view name;
  std::vector<Attribute> attributes;
  if (!ReadStartTag(text, at, &name, &attributes)) return std::nullopt;
  if (name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg")) return std::nullopt;
  std::optional<std::string_view> width_text, height_text, view_box_text;
  for (const Attribute& attribute : attributes) {
    std::optional<std::string_view>* slot = attribute.name == "width"     ? &width_text
                                            : attribute.name == "height"  ? &height_text
                                            : attribute.name == "viewBox" ? &view_box_text
                                                                          : nullptr;
    if (slot == nullptr) continue;
    if (slot->has_value()) return std::nullopt;  // an attribute given twice: no well-formed document
    *slot = attribute.value;
  }
  const std::optional<SvgSize> view_box = view_box_text ? ParseViewBox(*view_box_text) : std::nullopt;
  if (view_box_text && !view_box) return std::nullopt;
  // A missing width or height is 100%.
  const std::optional<Length> width = width_text ? ParseLength(*width_text) : Length{1, true};
  const std::optional<Length> height = height_text ? ParseLength(*height_text) : Length{1, true};
  if (!width || !height) return std::nullopt;
  SvgSize size{width->value, height->value};
  if (width->percent || height->percent) {
    // A share of a viewport the document does not know, but for its
    // viewBox.
    if (!view_box) return std::nullopt;
    const SvgSize box = view_box.value_or(SvgSize{});
    if (width->percent && height->percent) {
      // Only the whole (100%) is the viewBox's own size.
      if (width->value != 1 || height->value != 1) return std::nullopt;
      size = box;
    } else if (width->percent) {
      // One side given, the other missing: taken from the viewBox's
      // proportions; a share given beside a length is not told for sure.
      if (width_text) return std::nullopt;
      size = {height->value * box.width / box.height, height->value};
    } else {
      if (height_text) return std::nullopt;
      size = {width->value, width->value * box.height / box.width};
    }
  }
  if (!Reasonable(size.width) || !Reasonable(size.height)) return std::nullopt;
  return size;
}

std::optional<SvgSize> ReadSvgRootSize(const std::string& path) {
  std::string bytes;
  if (!platform::ReadFileAt(path, 0, kSvgRootReadLimit, &bytes).ok()) return std::nullopt;
  if (bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b') return std::nullopt;  // gzip: SVGZ
  return SvgRootSize(bytes);
}

}  // namespace converter
