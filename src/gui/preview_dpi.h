// Which of the listed WizardImageFile (or WizardSmallImageFile) bitmaps an
// installer shows on a screen of a given DPI, and the area it fills there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "converter/inno_target.h"
#include "converter/names.h"

namespace gui {

struct SetupShows {
  converter::ScaledArea area;  // what `setup` fills with the picture at the screen's DPI
  std::optional<size_t> file;  // the index of the file it picks; nothing when there are none
};

// Setup's own rule: the area of the scaling nearest the screen's DPI in the
// version's table (converter::AreaForDpi), and of the files, given by the
// sizes they are made at, the one whose pixel area is nearest that area
// (converter::PickSetupImage), which Setup then stretches to the area.
//
//   6.6, 96 DPI: area 202x386; of 164x314 205x392 246x471 328x628 -> 205x392
//   6.4, 96 DPI: area 164x314; of the same                         -> 164x314
// With `layout`, the areas of that wizard style and size; the wizard image's
// file is the one Setup picks for its pick area
// (converter::WizardImagePickAreas), stretched to the area it fills.
SetupShows WhatSetupShows(converter::InnoSetupVersion setup, converter::SetupPicture picture, int screen_dpi,
                          const std::vector<converter::PictureSize>& files, const converter::WizardLayout& layout = {});

}  // namespace gui
