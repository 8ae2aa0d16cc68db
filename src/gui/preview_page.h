// The geometry of the installer pages the preview draws: the wizard's
// welcome page with the WizardImageFile picture at its left, and an inner
// page with the WizardSmallImageFile picture at the top right of its header.
//
// Inno Setup's wizard is about 497 x 360 pixels at 96 DPI; its welcome page
// keeps the picture's area at 164:314 (164 x 314 at 96 DPI, the whole height
// above the buttons), and an inner page's header holds the 55 x 55 picture.
// At another DPI every edge is scaled as the system scales (ui::ScaleToDpi).
#pragma once

#include "ui/geometry.h"

namespace gui {

// Rectangles are in device pixels from the page's top left corner.

struct WizardPageGeometry {
  ui::Rect page;           // the whole wizard window's client area
  ui::Rect button_bar;     // the bottom band with the buttons, across the page
  ui::Rect back_button;    // "< Vissza"
  ui::Rect next_button;    // "Tovább >"
  ui::Rect cancel_button;  // "Mégse"
  // The welcome page.
  ui::Rect wizard_image;   // the WizardImageFile picture's area, at the left
  ui::Rect welcome_text;   // the title and text right of it
  // An inner page.
  ui::Rect header;         // the band at the top, across the page
  ui::Rect header_text;    // the page's title and description in it
  ui::Rect small_image;    // the WizardSmallImageFile picture's area, at its right
  ui::Rect inner_body;     // the page's own controls
};

WizardPageGeometry PageGeometryForDpi(int dpi);

// Where a picture of width x height pixels is drawn in `area`: at its own
// size, centred, when it fits; otherwise shrunk to fit, keeping its
// proportions (each side rounded to the nearest pixel), and centred.
ui::Rect PlacePictureInArea(int width, int height, const ui::Rect& area);

}  // namespace gui
