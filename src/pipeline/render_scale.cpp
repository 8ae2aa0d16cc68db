#include "pipeline/render_scale.h"

#include <algorithm>
#include <cmath>

namespace pipeline {
namespace {

// Larger sides are taken for a misreading: no image of ours comes near.
constexpr int64_t kMaxProbedSide = 1'000'000;

// Larger sides of a source's header are kept, to be named as too large.
constexpr int64_t kMaxHeaderSide = 1'000'000'000;

// Reads a whole number of up to `digits` digits at `at`; false when none is there.
bool ReadNumber(std::string_view text, size_t& at, int64_t& value, size_t digits = 7) {
  const size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < digits) {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

bool ReadChar(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// "+N" or "-N".
bool ReadOffset(std::string_view text, size_t& at) {
  int64_t ignored = 0;
  return (ReadChar(text, at, '+') || ReadChar(text, at, '-')) && ReadNumber(text, at, ignored);
}

bool Reasonable(int64_t side) { return side > 0 && side <= kMaxProbedSide; }

double LongSide(FractionalSize extent) { return std::max(extent.width, extent.height); }
double LongSide(PixelSize size) { return static_cast<double>(std::max(size.width, size.height)); }

// The long side of the output whose long side is longest.
double LongestOutputSide(std::span<const PixelSize> outputs) {
  double longest = 0;
  for (const PixelSize& output : outputs) longest = std::max(longest, LongSide(output));
  return longest;
}

// The factor the working image must grow by so that no output enlarges it,
// each canvas taken `allowance` pixels larger than it is.
double NeededFactor(FractionalSize working, std::span<const PixelSize> outputs, double allowance) {
  if (working.width <= 0 || working.height <= 0) return 0;
  double needed = 0;
  for (const PixelSize& output : outputs) {
    needed = std::max(needed, std::min((static_cast<double>(output.width) + allowance) / working.width,
                                       (static_cast<double>(output.height) + allowance) / working.height));
  }
  return needed;
}

// Guards the rounding of quotients that are whole numbers on paper.
constexpr double kRoundingSlack = 1e-9;

std::string_view Trimmed(std::string_view answer) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!answer.empty() && blank(answer.front())) answer.remove_prefix(1);
  while (!answer.empty() && blank(answer.back())) answer.remove_suffix(1);
  return answer;
}

// The factor a working image of the drawing at its own size is scaled by:
// up to what the outputs need (with the allowance) when an output would
// enlarge it, within `upper`; down to what they need when it is beyond
// `upper`; 0 when neither.
double WantedFactor(FractionalSize natural_working, std::span<const PixelSize> outputs, double upper) {
  const double needed = NeededFactor(natural_working, outputs, kSizeAllowance);
  if (needed > 1) return std::min(needed, upper);
  if (upper < 1) return needed;
  return 0;
}

}  // namespace

std::optional<ProbedImage> ParseProbeAnswer(std::string_view answer) {
  answer = Trimmed(answer);
  ProbedImage image;
  size_t at = 0;
  const bool read = ReadNumber(answer, at, image.full.width) && ReadChar(answer, at, ',') &&
                    ReadNumber(answer, at, image.full.height) && ReadChar(answer, at, ',') &&
                    ReadNumber(answer, at, image.trimmed.width) && ReadChar(answer, at, 'x') &&
                    ReadNumber(answer, at, image.trimmed.height) && ReadOffset(answer, at) && ReadOffset(answer, at) &&
                    at == answer.size();
  if (!read) return std::nullopt;
  if (!Reasonable(image.full.width) || !Reasonable(image.full.height) || !Reasonable(image.trimmed.width) ||
      !Reasonable(image.trimmed.height)) {
    return std::nullopt;
  }
  if (image.trimmed.width > image.full.width || image.trimmed.height > image.full.height) return std::nullopt;
  return image;
}

std::optional<HeaderAnswer> ParseSizeAnswer(std::string_view answer) {
  answer = Trimmed(answer.substr(0, answer.find('\n')));
  HeaderAnswer header;
  PixelSize& size = header.size;
  size_t at = 0;
  bool read =
      ReadNumber(answer, at, size.width, 10) && ReadChar(answer, at, ',') && ReadNumber(answer, at, size.height, 10);
  if (read && at < answer.size()) {
    read = ReadChar(answer, at, ',') && ReadNumber(answer, at, header.frames, 10) && header.frames > 0;
  }
  if (!read || at != answer.size() || size.width <= 0 || size.height <= 0 || size.width > kMaxHeaderSide ||
      size.height > kMaxHeaderSide) {
    return std::nullopt;
  }
  return header;
}

FractionalSize WorkingExtent(const ProbedImage& image, bool trim, double margin) {
  if (!trim) return {static_cast<double>(image.full.width), static_cast<double>(image.full.height)};
  return {static_cast<double>(image.trimmed.width) + 2 * margin,
          static_cast<double>(image.trimmed.height) + 2 * margin};
}

double Enlargement(FractionalSize working, std::span<const PixelSize> outputs) {
  return NeededFactor(working, outputs, 0);
}

PixelSize LargestOutput(std::span<const PixelSize> outputs) {
  PixelSize largest;
  for (const PixelSize& output : outputs) {
    if (output.width * output.height > largest.width * largest.height) largest = output;
  }
  return largest;
}

int64_t WorkingSideBound(std::span<const PixelSize> outputs) {
  return static_cast<int64_t>(kMaxWorkingSide * LongestOutputSide(outputs));
}

int64_t FirstDrawingDensity(PixelSize natural, std::span<const PixelSize> outputs) {
  const double side = LongSide(natural);
  if (outputs.empty() || side <= static_cast<double>(WorkingSideBound(outputs))) return 0;
  const double measuring_side = LongestOutputSide(outputs);
  return std::max<int64_t>(1, static_cast<int64_t>(std::floor(kReferenceDensity * measuring_side / side +
                                                              kRoundingSlack)));
}

ProbedImage AtOwnSize(const ProbedImage& probed, int64_t density) {
  if (density <= 0) return probed;
  const auto scaled = [density](int64_t side) {
    return std::max<int64_t>(1, std::llround(static_cast<double>(side) * kReferenceDensity / density));
  };
  return {{scaled(probed.full.width), scaled(probed.full.height)},
          {scaled(probed.trimmed.width), scaled(probed.trimmed.height)}};
}

int64_t ProbeDensity(const ProbedImage& natural, bool trim, int64_t margin, std::span<const PixelSize> outputs) {
  const FractionalSize working = WorkingExtent(natural, trim, static_cast<double>(margin));
  if (working.width <= 0 || working.height <= 0) return 0;
  const double longest_output = LongestOutputSide(outputs);
  const double needed = Enlargement(working, outputs);
  if (needed <= 1) {
    // Large enough: drawn smaller, as large as the outputs need, only when
    // beyond the working image's bound.
    if (kMaxWorkingSide * longest_output / LongSide(working) >= 1) return 0;
    const auto chosen = static_cast<int64_t>(std::ceil(kReferenceDensity * needed - kRoundingSlack));
    return chosen > 0 ? chosen : 0;
  }
  const double density = std::ceil(kReferenceDensity * needed - kRoundingSlack);
  const double bound =
      std::floor(kReferenceDensity * kMaxRenderSide * longest_output / LongSide(natural.full) + kRoundingSlack);
  const auto chosen = static_cast<int64_t>(std::min(density, bound));
  return chosen > kReferenceDensity ? chosen : 0;
}

std::optional<VectorRender> PlanVectorRender(const ProbedImage& natural, int64_t probe_density,
                                             const ProbedImage& dense, bool trim, int64_t margin,
                                             std::span<const PixelSize> outputs) {
  if (probe_density <= 0 || outputs.empty()) return std::nullopt;
  // How many times the drawing at its own size the dense probe's drawing
  // is; it must grow with a density above 96 and shrink with one below.
  const double ratio = LongSide(dense.full) / LongSide(natural.full);
  if (ratio <= 0 || ratio == 1 || (ratio > 1) != (probe_density > kReferenceDensity)) return std::nullopt;
  const FractionalSize natural_working = WorkingExtent(natural, trim, static_cast<double>(margin));
  if (natural_working.width <= 0 || natural_working.height <= 0) return std::nullopt;

  // The factor against the working image at the source's own size, within
  // the bounds, turned into a density: the factor grows with it from
  // `ratio` at the probe's density.
  const double longest_output = LongestOutputSide(outputs);
  const double upper = std::min(kMaxWorkingSide * longest_output / LongSide(natural_working),
                                kMaxRenderSide * longest_output * ratio / LongSide(dense.full));
  const double wanted = WantedFactor(natural_working, outputs, upper);
  if (wanted <= 0) return std::nullopt;
  const bool enlarges = wanted > 1;
  const double per_factor = static_cast<double>(probe_density) / ratio;
  const auto density =
      static_cast<int64_t>(enlarges ? std::min(std::ceil(per_factor * wanted - kRoundingSlack),
                                               std::floor(per_factor * upper + kRoundingSlack))
                                    : std::ceil(per_factor * wanted -
                                                kRoundingSlack));  // never smaller than the outputs need
  if (density <= 0) return std::nullopt;
  const double scale = static_cast<double>(density) / static_cast<double>(probe_density);  // against the probe
  const double factor = ratio * scale;  // against the drawing at its own size
  if (enlarges ? factor <= 1 : factor >= 1) return std::nullopt;

  VectorRender render;
  render.density = density;
  if (!trim) {
    render.margin = std::llround(static_cast<double>(margin) * factor);
    render.working = {static_cast<double>(dense.full.width) * scale, static_cast<double>(dense.full.height) * scale};
    return render;
  }
  // The working image at the source's own size scaled by the factor: the
  // margin takes what the picture's trim box leaves of it. Besides the
  // margin scaled with the picture, that keeps the part of the trim box
  // that was the coarse drawing's soft edge, so that content and margin
  // keep their proportions.
  const bool wide = natural.trimmed.width >= natural.trimmed.height;
  const double natural_side =
      static_cast<double>(wide ? natural.trimmed.width : natural.trimmed.height) + 2 * static_cast<double>(margin);
  const FractionalSize content = {static_cast<double>(dense.trimmed.width) * scale,
                                  static_cast<double>(dense.trimmed.height) * scale};
  render.margin = std::llround((factor * natural_side - (wide ? content.width : content.height)) / 2);
  render.working = {content.width + 2 * static_cast<double>(render.margin),
                    content.height + 2 * static_cast<double>(render.margin)};
  if (render.working.width <= 0 || render.working.height <= 0) return std::nullopt;
  return render;
}

std::optional<VectorRender> PlanLinearVectorRender(const ProbedImage& natural, bool trim, int64_t margin,
                                                   std::span<const PixelSize> outputs) {
  // Twice the density draws everything twice as large.
  const ProbedImage doubled = {{2 * natural.full.width, 2 * natural.full.height},
                               {2 * natural.trimmed.width, 2 * natural.trimmed.height}};
  return PlanVectorRender(natural, 2 * kReferenceDensity, doubled, trim, margin, outputs);
}

int64_t FirstRendererDensity(PixelSize natural, bool trim, int64_t margin, std::span<const PixelSize> outputs) {
  const ProbedImage whole = {natural, natural};
  const std::optional<VectorRender> render = PlanLinearVectorRender(whole, trim, margin, outputs);
  if (!render || render->density <= kReferenceDensity) return 0;
  return static_cast<int64_t>(std::ceil(static_cast<double>(render->density) * (1 + kFirstDrawingSpare)));
}

std::optional<VectorRender> KeepLinearVectorRender(const ProbedImage& natural, bool trim, int64_t margin,
                                                   std::span<const PixelSize> outputs, int64_t density) {
  const std::optional<VectorRender> needed = PlanLinearVectorRender(natural, trim, margin, outputs);
  if (!needed || needed->density > density || density <= kReferenceDensity) return std::nullopt;
  // PlanVectorRender()'s bounds, as a density.
  const FractionalSize natural_working = WorkingExtent(natural, trim, static_cast<double>(margin));
  const double longest_output = LongestOutputSide(outputs);
  const double upper = std::min(kMaxWorkingSide * longest_output / LongSide(natural_working),
                                kMaxRenderSide * longest_output / LongSide(natural.full));
  if (static_cast<double>(density) > std::floor(kReferenceDensity * upper + kRoundingSlack)) return std::nullopt;
  const double factor = static_cast<double>(density) / kReferenceDensity;
  VectorRender render;
  render.density = density;
  render.margin = std::llround(static_cast<double>(margin) * factor);
  const FractionalSize picture =
      trim ? FractionalSize{static_cast<double>(natural.trimmed.width), static_cast<double>(natural.trimmed.height)}
           : FractionalSize{static_cast<double>(natural.full.width), static_cast<double>(natural.full.height)};
  const double border = trim ? 2 * static_cast<double>(render.margin) : 0;
  render.working = {picture.width * factor + border, picture.height * factor + border};
  return render;
}

converter::FitBox FitWithShare(int64_t width, int64_t height, PixelSize picture, double percent) {
  const double margin = percent / 100 * static_cast<double>(std::max(picture.width, picture.height));
  const double padded_width = static_cast<double>(picture.width) + 2 * margin;
  const double padded_height = static_cast<double>(picture.height) + 2 * margin;
  const double scale = std::min(static_cast<double>(width) / padded_width, static_cast<double>(height) / padded_height);
  return {std::max<int64_t>(1, std::llround(static_cast<double>(picture.width) * scale)),
          std::max<int64_t>(1, std::llround(static_cast<double>(picture.height) * scale))};
}

}  // namespace pipeline
