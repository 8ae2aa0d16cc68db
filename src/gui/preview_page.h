// The geometry of the installer pages the preview draws: the wizard's
// welcome page with the WizardImageFile picture at its left, and an inner
// page with the WizardSmallImageFile picture at the top right of its header.
//
// The picture areas are those the Inno Setup of the page fills at the DPI
// (converter/inno_target.h: the table of its version at the scaling nearest
// the DPI). The rest of the page grows with the wizard image area's height:
// Inno Setup's wizard of 6.0 to 6.5 is about 497 x 360 pixels at 100 %, the
// picture taking the whole 314 pixels above the buttons; 6.6's areas, and
// with them its page, are about 23 % larger at the same scaling.
#pragma once

#include "converter/inno_target.h"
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
  ui::Rect wizard_image;  // the WizardImageFile picture's area, at the left
  ui::Rect welcome_text;  // the title and text right of it
  // An inner page.
  ui::Rect header;       // the band at the top, across the page
  ui::Rect header_text;  // the page's title and description in it
  ui::Rect small_image;  // the WizardSmallImageFile picture's area, at its right
  ui::Rect inner_body;   // the page's own controls
};

// With `layout`, the style and size of the wizard: its areas grow with it.
WizardPageGeometry PageGeometry(converter::InnoSetupVersion setup, int dpi, const converter::WizardLayout& layout = {});

}  // namespace gui
