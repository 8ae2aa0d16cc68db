// Drawing the installer pages of the preview (gui/preview_page.h) with the
// picture Setup would show at the DPI.
#pragma once

#include <windows.h>

#include "gui/preview_background.h"
#include "gui/preview_page.h"
#include "gui/preview_pictures-win32.h"

namespace gui {

// The picture a page shows: the file Setup picks; its first frame stretched
// to the picture's area as Setup stretches it, or, when it cannot be read,
// its name and "nem olvasható" in the picture's place.
struct PagePicture {
  const PictureFile* file = nullptr;
};

// The welcome page of geometry `g`, its texts in the message font of `dpi`,
// its top left corner at (0, 0).
void DrawWelcomePage(HDC dc, const WizardPageGeometry& g, int dpi, const PageColours& colours,
                     PagePicture wizard_image);
// An inner page (the folder choice) likewise.
void DrawInnerPage(HDC dc, const WizardPageGeometry& g, int dpi, const PageColours& colours, PagePicture small_image);

// The area of a picture drawn alone (in the preview's lists): the
// background's colour, a frame, and the picture at 1:1, `margin` pixels in.
void DrawPictureTile(HDC dc, const ui::Rect& area, int margin, const PageColours& colours, const ui::Picture& picture);

}  // namespace gui
