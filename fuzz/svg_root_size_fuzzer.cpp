// The reading of an SVG document's own size from its root element.
// Input: arbitrary bytes, read as a document's text.
//
// Properties:
// - it never crashes;
// - only the first kSvgRootReadLimit bytes decide: what follows them
//   changes nothing;
// - a size found is finite, above zero and at most a million pixels a side;
// - the same text gives the same answer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "check.h"
#include "converter/svg_root_size.h"

namespace {

using converter::SvgSize;
using fuzz::Check;
using fuzz::Printable;

std::string Shown(const std::optional<SvgSize>& size) {
  if (!size) return "nothing";
  return std::to_string(size->width) + " x " + std::to_string(size->height);
}

bool Sound(double side) { return std::isfinite(side) && side > 0 && side <= 1'000'000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::optional<SvgSize> found = converter::SvgRootSize(input);
  const auto shown = [&] { return Printable(input.substr(0, 200)) + " -> " + Shown(found); };

  Check(converter::SvgRootSize(input) == found, "the same text gives the same answer", shown);
  if (found) Check(Sound(found->width) && Sound(found->height), "a size found is a sound one", shown);
  if (input.size() >= converter::kSvgRootReadLimit) {
    const std::string longer = input + " width=\"1\" height=\"1\">";
    Check(converter::SvgRootSize(longer) == found, "only the read window decides", shown);
  }
  return 0;
}
