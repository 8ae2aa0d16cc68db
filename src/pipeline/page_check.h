// Whether a picture shows on the pages it lands on: the light page of the
// installer's wizard (white, around every wizard picture, and the very
// background of a BMP picture, which holds no transparency), and the dark
// page of Inno Setup's dark styles. One measure of the picture
// (converter::MeasurePageContrast) gives the shares; the words are the
// reporter's.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pipeline/reporter.h"

namespace pipeline {

// A share of the picture below this, in percent, standing out on a page is
// too little to be seen there.
inline constexpr double kLeastStandingOutShare = 25;

// The measure's answer ("A,D,L,N,", see converter::MeasurePageContrast).
struct PageContrast {
  double covered = 0;    // the share of the canvas the picture covers
  double on_dark = 0;    // the share of the canvas that stands out on the dark page
  double on_light = 0;   // likewise on the light page
  double not_white = 0;  // the share of the canvas not white once laid onto white
  bool operator==(const PageContrast&) const = default;
};

// Nothing for any other text, or for a picture that covers nothing.
std::optional<PageContrast> ParsePageContrast(std::string_view answer);

// The pages one picture lands on.
struct PagesOfPicture {
  bool light = false;        // wizard pictures on the wizard's white page
  bool bmp = false;          // ... written as BMP, laid onto white
  bool dark = false;         // pictures a dark page shows
  bool dark_source = false;  // the picture is the dark pages' own source (-dark)
};

// The warnings of one measured picture, one per page it fades on: on the
// dark page (kFadesOnDarkPage for the main source without a dark one,
// kDarkSourceFadesOnDarkPage for the dark source), on the light page
// (kFadesOnLightPage), or, as BMP, kBmpOfOneColour when nothing of the
// picture is left but white, in place of the light page's.
std::vector<RunWarning> PageWarnings(const PageContrast& contrast, const PagesOfPicture& pages);

}  // namespace pipeline
