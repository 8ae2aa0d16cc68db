// The geometry of the installer pages the preview draws: the wizard's
// welcome page with the WizardImageFile picture at its left, and an inner
// page with the WizardSmallImageFile picture at the top right of its header.
//
// Inno Setup's wizard is about 497 x 360 pixels at 96 DPI; its welcome page
// keeps the picture's area at 164:314 (164 x 314 at 96 DPI, the whole height
// above the buttons), and an inner page's header holds the 55 x 55 picture.
// At another DPI every edge is scaled as the system scales (MulDiv).
#pragma once

namespace gui {

// A rectangle in device pixels from the page's top left corner; right and
// bottom edges excluded.
struct PageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct WizardPageGeometry {
  PageRect page;           // the whole wizard window's client area
  PageRect button_bar;     // the bottom band with the buttons, across the page
  PageRect back_button;    // "< Vissza"
  PageRect next_button;    // "Tovább >"
  PageRect cancel_button;  // "Mégse"
  // The welcome page.
  PageRect wizard_image;   // the WizardImageFile picture's area, at the left
  PageRect welcome_text;   // the title and text right of it
  // An inner page.
  PageRect header;         // the band at the top, across the page
  PageRect header_text;    // the page's title and description in it
  PageRect small_image;    // the WizardSmallImageFile picture's area, at its right
  PageRect inner_body;     // the page's own controls
};

WizardPageGeometry PageGeometryForDpi(int dpi);

// Where a picture of width x height pixels is drawn in `area`: at its own
// size, centred, when it fits; otherwise shrunk to fit, keeping its
// proportions (each side rounded to the nearest pixel), and centred.
PageRect PlacePictureInArea(int width, int height, const PageRect& area);

}  // namespace gui
