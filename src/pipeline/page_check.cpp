/*
 * Turns the measure's text into checked shares, then into warnings. PageWarnings divides by
 * `covered`, so it relies on the parser's refusal of zero.
 */
#include "pipeline/page_check.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace pipeline {
namespace {

// The share of the picture, in percent, whose pixels stand out.
double ShareOf(double standing_out, double covered) { return 100 * standing_out / covered; }

}  // namespace

std::optional<PageContrast> ParsePageContrast(std::string_view answer) {
  const std::string text(answer);
  PageContrast contrast;
  char end = 0;
  // The fifth conversion demands the closing comma, so an answer cut short is refused; text after
  // that comma is not looked at.
  if (std::sscanf(text.c_str(), " %lf , %lf , %lf , %lf %c", &contrast.covered, &contrast.on_dark, &contrast.on_light,
                  &contrast.not_white, &end) != 5 ||
      end != ',') {
    return std::nullopt;
  }
  for (const double share : {contrast.covered, contrast.on_dark, contrast.on_light, contrast.not_white}) {
    // Written as a negation so that NaN, which %lf can read, is refused too.
    if (!(share >= 0 && share <= 1)) return std::nullopt;
  }
  if (!(contrast.covered > 0)) return std::nullopt;
  return contrast;
}

std::vector<RunWarning> PageWarnings(const PageContrast& contrast, const PagesOfPicture& pages) {
  std::vector<RunWarning> warnings;
  if (pages.dark) {
    const double share = ShareOf(contrast.on_dark, contrast.covered);
    // The unrounded share decides: 0.123 of 0.5 covered is 24.6 percent, which warns and is
    // reported as 25.
    if (share < kLeastStandingOutShare) {
      const int64_t percent = std::llround(share);
      if (pages.dark_source) {
        warnings.push_back(warning::DarkSourceFadesOnDarkPage{.standing_out_percent = percent});
      } else {
        warnings.push_back(warning::FadesOnDarkPage{.standing_out_percent = percent});
      }
    }
  }
  if (pages.light) {
    const double share = ShareOf(contrast.on_light, contrast.covered);
    // Tested first, so an all-white BMP gets this warning alone.
    if (pages.bmp && contrast.not_white == 0) {
      warnings.push_back(warning::BmpOfOneColour{});
    } else if (share < kLeastStandingOutShare) {
      warnings.push_back(warning::FadesOnLightPage{.standing_out_percent = std::llround(share)});
    }
  }
  return warnings;
}

}  // namespace pipeline
