/*
 * Turns the raw contents of the window's controls into the engine's request. Texts are trimmed and
 * numbers forced into their ranges here, so odd input gives a usable value instead of an error.
 * Whether the dark and background sources count depends on the Inno Setup target, and that rule is
 * applied both to the paths and to the selection of outputs, which must agree.
 */
#include "gui/convert_button_fields.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "converter/invocation.h"
#include "gui/inno_target_choice.h"
#include "platform/utf8.h"
#include "tools/imagemagick_check.h"
#include "tools/svg_renderer.h"

namespace gui {
namespace {

bool IsSpaceCodePoint(char32_t c) {
  switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    // U+2000 to U+200A are all spaces, so one range check covers them.
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

// The dark source of a run: the field's text, trimmed, where it counts.
std::string DarkSourceOf(const ConversionFields& fields) {
  return DarkSourceApplies(fields.inno_target) ? TrimSpace(fields.dark_source_text) : std::string();
}

}  // namespace

// A byte that starts no well-formed sequence (a stray byte, a cut sequence)
// is no space.
std::string TrimSpace(const std::string& text) {
  // `begin` stays npos until the first character that is no space, and `end` moves behind each
  // such character. For " a b " they finish at 1 and 4, which gives "a b"; text of spaces alone
  // gives "".
  size_t begin = std::string::npos;
  size_t end = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = platform::Utf8SequenceLength(text, pos);
    // A malformed byte counts as one step, or the loop would never advance.
    const size_t step = length == 0 ? 1 : length;
    if (length == 0 || !IsSpaceCodePoint(platform::Utf8CodePoint(text, pos, length))) {
      if (begin == std::string::npos) begin = pos;
      end = pos + step;
    }
    pos += step;
  }
  return begin == std::string::npos ? "" : text.substr(begin, end - begin);
}

int64_t MarginFromValue(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it. The
  // limits come before the cast for the same reason: 12.9 gives 12, -3 gives 0 and 1e300 gives
  // 100.
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated <= 0) return 0;
  if (truncated >= kMarginFieldMax) return kMarginFieldMax;
  return static_cast<int64_t>(truncated);
}

double MarginShareFromValue(double value) {
  // std::clamp would hand NaN back unchanged. Unlike the pixel margin, the fraction is kept: 7.5
  // stays 7.5.
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0, kMarginShareFieldMax);
}

converter::OutputSelection SelectionFromFields(const ConversionFields& fields) {
  converter::OutputSelection selection{.app_icon = !fields.no_ico,
                                       .favicon = !fields.no_favicon,
                                       .wizard_images = !fields.no_wizard,
                                       .wizard_small_images = !fields.no_small,
                                       .bitmap_format =
                                           fields.bmp ? converter::BitmapFormat::kBmp : converter::BitmapFormat::kPng};
  // A target replaces the format chosen by the BMP box. Dark and background pictures are asked for
  // only when their trimmed source is not empty, so a field of blanks counts as not given.
  if (fields.inno_target) {
    selection.inno_target = fields.inno_target;
    selection.bitmap_format = converter::TargetBitmapFormat(*fields.inno_target);
    selection.dark_images = !DarkSourceOf(fields).empty();
    selection.wizard_layout = fields.wizard_layout;
    selection.back_images = BackSourceApplies(fields.inno_target) && !TrimSpace(fields.back_source_text).empty();
  }
  return selection;
}

pipeline::Request RequestFromFields(const ConversionFields& fields, std::shared_ptr<converter::ImageTool> tool) {
  pipeline::Request request;
  request.source = TrimSpace(fields.source_text);
  request.dark_source = DarkSourceOf(fields);
  if (BackSourceApplies(fields.inno_target)) request.back_source = TrimSpace(fields.back_source_text);
  request.output_dir = TrimSpace(fields.output_text);
  request.margin = MarginFromValue(fields.margin_value);
  // The pixel margin above is set in either case; the share is added only when the field held one.
  if (fields.margin_percent) request.margin_percent = MarginShareFromValue(*fields.margin_percent);
  request.trim = !fields.no_trim;
  request.make_transparent = true;
  request.outputs = SelectionFromFields(fields);
  request.svg_renderer = tools::FindSvgRenderer().value_or("");
  // The lambda shares ownership of `tool`, so the tool lives as long as the request does. The
  // search happens when the engine calls it, not here, and an empty result means that the check
  // failed. `tool` must not be null, as it is dereferenced.
  request.find_imagemagick = [tool = std::move(tool)]() -> std::optional<converter::InvocationContext> {
    tools::window::ImageMagickForRun imagemagick;
    if (!imagemagick.Check(*tool)) return std::nullopt;
    return converter::WindowedContext(tool, imagemagick.Finder());
  };
  request.absolute_given_dot = true;
  request.create_source_folder = true;
  return request;
}

}  // namespace gui
