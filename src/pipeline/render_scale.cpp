#include "pipeline/render_scale.h"

#include <algorithm>
#include <cmath>

namespace pipeline {
namespace {

// Larger sides are taken for a misreading: no image of ours comes near.
constexpr int64_t kMaxProbedSide = 1'000'000;

// Reads a whole number of up to seven digits at `at`; false when none is there.
bool ReadNumber(std::string_view text, size_t& at, int64_t& value) {
  const size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 7) {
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

double LongSide(Extent extent) { return std::max(extent.width, extent.height); }
double LongSide(PixelSize size) { return static_cast<double>(std::max(size.width, size.height)); }

// The long side of the output whose long side is longest.
double LongestOutputSide(std::span<const PixelSize> outputs) {
  double longest = 0;
  for (const PixelSize& output : outputs) longest = std::max(longest, LongSide(output));
  return longest;
}

// The factor the working image must grow by so that no output enlarges it,
// each canvas taken `allowance` pixels larger than it is.
double NeededFactor(Extent working, std::span<const PixelSize> outputs, double allowance) {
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

}  // namespace

std::optional<ProbedImage> ParseProbeAnswer(std::string_view answer) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!answer.empty() && blank(answer.front())) answer.remove_prefix(1);
  while (!answer.empty() && blank(answer.back())) answer.remove_suffix(1);
  ProbedImage image;
  size_t at = 0;
  const bool read = ReadNumber(answer, at, image.full.width) && ReadChar(answer, at, ',') &&
                    ReadNumber(answer, at, image.full.height) && ReadChar(answer, at, ',') &&
                    ReadNumber(answer, at, image.trimmed.width) && ReadChar(answer, at, 'x') &&
                    ReadNumber(answer, at, image.trimmed.height) && ReadOffset(answer, at) &&
                    ReadOffset(answer, at) && at == answer.size();
  if (!read) return std::nullopt;
  if (!Reasonable(image.full.width) || !Reasonable(image.full.height) || !Reasonable(image.trimmed.width) ||
      !Reasonable(image.trimmed.height)) {
    return std::nullopt;
  }
  if (image.trimmed.width > image.full.width || image.trimmed.height > image.full.height) return std::nullopt;
  return image;
}

Extent WorkingExtent(const ProbedImage& image, bool trim, double margin) {
  if (!trim) return {static_cast<double>(image.full.width), static_cast<double>(image.full.height)};
  return {static_cast<double>(image.trimmed.width) + 2 * margin,
          static_cast<double>(image.trimmed.height) + 2 * margin};
}

double Enlargement(Extent working, std::span<const PixelSize> outputs) { return NeededFactor(working, outputs, 0); }

PixelSize LargestOutput(std::span<const PixelSize> outputs) {
  PixelSize largest;
  for (const PixelSize& output : outputs) {
    if (output.width * output.height > largest.width * largest.height) largest = output;
  }
  return largest;
}

int64_t ProbeDensity(const ProbedImage& plain, bool trim, int64_t margin, std::span<const PixelSize> outputs) {
  const double needed = Enlargement(WorkingExtent(plain, trim, static_cast<double>(margin)), outputs);
  if (needed <= 1) return 0;
  const double density = std::ceil(kReferenceDensity * needed - kRoundingSlack);
  const double longest_output = LongestOutputSide(outputs);
  const double bound =
      std::floor(kReferenceDensity * kMaxRenderSide * longest_output / LongSide(plain.full) + kRoundingSlack);
  const auto chosen = static_cast<int64_t>(std::min(density, bound));
  return chosen > kReferenceDensity ? chosen : 0;
}

std::optional<VectorRender> PlanVectorRender(const ProbedImage& plain, int64_t probe_density,
                                             const ProbedImage& dense, bool trim, int64_t margin,
                                             std::span<const PixelSize> outputs) {
  if (probe_density <= 0 || outputs.empty()) return std::nullopt;
  // How many times today's render the dense probe's render is.
  const double ratio = LongSide(dense.full) / LongSide(plain.full);
  if (ratio <= 1) return std::nullopt;
  const Extent today = WorkingExtent(plain, trim, static_cast<double>(margin));
  if (today.width <= 0 || today.height <= 0) return std::nullopt;

  // The factor against today's working image the outputs need, at most the
  // bounds' factor, turned into a density: the factor grows with it from
  // `ratio` at the probe's density.
  const double needed = NeededFactor(today, outputs, kSizeAllowance);
  const double longest_output = LongestOutputSide(outputs);
  const double bound = std::min(kMaxWorkingSide * longest_output / LongSide(today),
                                kMaxRenderSide * longest_output * ratio / LongSide(dense.full));
  const double per_factor = static_cast<double>(probe_density) / ratio;
  const auto density = static_cast<int64_t>(
      std::min(std::ceil(per_factor * needed - kRoundingSlack), std::floor(per_factor * bound + kRoundingSlack)));
  if (density <= 0) return std::nullopt;
  const double scale = static_cast<double>(density) / static_cast<double>(probe_density);  // against the probe
  const double factor = ratio * scale;                                                       // against today
  if (factor <= 1) return std::nullopt;

  VectorRender render;
  render.density = density;
  if (!trim) {
    render.margin = std::llround(static_cast<double>(margin) * factor);
    render.working = {static_cast<double>(dense.full.width) * scale, static_cast<double>(dense.full.height) * scale};
    return render;
  }
  // Today's working image scaled by the factor: the margin takes what the
  // picture's trim box leaves of it. Besides the margin scaled with the
  // picture, that keeps the part of today's trim box that was the coarse
  // render's soft edge, so that content and margin keep today's proportions.
  const bool wide = plain.trimmed.width >= plain.trimmed.height;
  const double today_side = static_cast<double>(wide ? plain.trimmed.width : plain.trimmed.height) + 2 * margin;
  const Extent content = {static_cast<double>(dense.trimmed.width) * scale,
                          static_cast<double>(dense.trimmed.height) * scale};
  render.margin = std::llround((factor * today_side - (wide ? content.width : content.height)) / 2);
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

}  // namespace pipeline
