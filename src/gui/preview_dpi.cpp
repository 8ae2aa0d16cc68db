/*
 * Works out from a screen's DPI the area Setup fills and, by a possibly different area, the file
 * it stretches into it.
 */
#include "gui/preview_dpi.h"

namespace gui {

SetupShows WhatSetupShows(converter::InnoSetupVersion setup, converter::SetupPicture picture, int screen_dpi,
                          const std::vector<converter::PictureSize>& files, const converter::WizardLayout& layout) {
  const auto areas = picture == converter::SetupPicture::kWizardImage ? converter::WizardImageAreas(setup, layout)
                                                                      : converter::WizardSmallImageAreas(setup, layout);
  SetupShows shows{converter::AreaForDpi(areas, screen_dpi), std::nullopt};
  // Only the wizard image has a pick table of its own; for the small image the filled area also
  // decides the file.
  const converter::ScaledArea pick =
      picture == converter::SetupPicture::kWizardImage
          ? converter::AreaForDpi(converter::WizardImagePickAreas(setup, layout), screen_dpi)
          : shows.area;
  shows.file = converter::PickSetupImage(files, pick.Width, pick.Height);
  return shows;
}

}  // namespace gui
