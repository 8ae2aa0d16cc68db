// Something the user should hear about that does not stop the run: one kind
// per struct, each with the facts its sentence names, and RunWarning, which
// is one of them. Each kind brings its facts here and its wording to every
// reporter (messages/warnings.h).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "converter/image_signature.h"

namespace pipeline::warning {

// An output enlarges the working image so much that it comes out blurred:
// the source is too small for it. The source's size as ImageMagick reads it
// (for an ICO source, its largest image), and the largest output the run
// makes.
struct SmallSource {
  int64_t source_width = 0;
  int64_t source_height = 0;
  int64_t output_width = 0;
  int64_t output_height = 0;
};

// The source is a vector that ImageMagick draws with its own renderer, not
// librsvg, and no SVG renderer of ours was found: many drawings come out
// wrong. It comes before the first step.
struct SvgWithoutLibrsvg {};

// The target shows dark pages, no dark source was given, and the picture
// would barely show on them: only `standing_out_percent` of it stands out
// from the dark page's colour (converter::MeasureDarkPageContrast).
struct FadesOnDarkPage {
  int64_t standing_out_percent = 0;
};

// The dark source itself barely shows on the dark page (its pictures are
// the DynamicDark ones).
struct DarkSourceFadesOnDarkPage {
  int64_t standing_out_percent = 0;
};

// The wizard pictures barely show on the wizard's white page: a white or
// near-white logo.
struct FadesOnLightPage {
  int64_t standing_out_percent = 0;
};

// The BMP wizard pictures come out of one colour: the picture, laid onto
// white (BMP holds no transparency), is all white.
struct BmpOfOneColour {};

// The default margin in pixels is more than a fifth of the picture's long
// side (a small source): the share it is (`margin_percent`, in percent),
// and that a share keeps the composition from any size.
struct LargeDefaultMargin {
  int64_t margin = 0;
  int64_t margin_percent = 0;
};

// The source holds several images (an animation, a multi-page file): only
// the first is read.
struct FirstFrameOnly {
  int64_t frames = 0;
};

// The source's (or dark source's) name says another kind of file than its
// bytes (an SVG named .png, a PNG named .ico): it is read as its bytes say
// (`format`). It comes right after the run starts.
struct NameSaysOtherwise {
  std::string source;  // as the program handed it over
  converter::PictureFormat format = converter::PictureFormat::kUnknown;
};

}  // namespace pipeline::warning

namespace pipeline {

using RunWarning = std::variant<warning::SmallSource, warning::SvgWithoutLibrsvg, warning::FadesOnDarkPage,
                                warning::DarkSourceFadesOnDarkPage, warning::FadesOnLightPage, warning::BmpOfOneColour,
                                warning::LargeDefaultMargin, warning::FirstFrameOnly, warning::NameSaysOtherwise>;

}  // namespace pipeline
