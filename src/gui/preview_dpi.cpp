#include "gui/preview_dpi.h"

namespace gui {

SetupShows WhatSetupShows(converter::InnoSetupVersion setup, converter::SetupPicture picture, int screen_dpi,
                          const std::vector<converter::PictureSize>& files, const converter::WizardLayout& layout) {
  const auto areas = picture == converter::SetupPicture::kWizardImage ? converter::WizardImageAreas(setup, layout)
                                                                      : converter::WizardSmallImageAreas(setup, layout);
  SetupShows shows{converter::AreaForDpi(areas, screen_dpi), std::nullopt};
  shows.file = converter::PickSetupImage(files, shows.area.Width, shows.area.Height);
  return shows;
}

}  // namespace gui
