/*
 * Paints the two installer pages and single-picture tiles with GDI on the device context the
 * caller passes. Both page functions work from back to front: background, picture, texts, then the
 * button bar and the outer frame. Rectangles come ready from the page geometry, while paddings and
 * gaps between stacked texts are scaled here from 96 DPI. Nothing is kept between calls, as a page
 * creates its fonts on entry and frees them on return.
 */
#include "gui/preview_page_paint-win32.h"

#include <algorithm>
#include <string>

#include "messages/preview_texts.h"
#include "ui/text.h"

namespace gui {
namespace {

// Takes 0xRRGGBB, while a COLORREF holds red in its lowest byte: 0x336699 becomes 0x00996633.
COLORREF Colour(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

RECT ToRECT(const ui::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// FillRect leaves out the right and bottom edges, so rectangles sharing an edge meet without
// overlapping.
void Fill(HDC dc, const ui::Rect& r, uint32_t rgb) {
  HBRUSH brush = CreateSolidBrush(Colour(rgb));
  const RECT rect = ToRECT(r);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// A one-pixel frame just inside `r`.
void Frame(HDC dc, const ui::Rect& r, uint32_t rgb) {
  HBRUSH brush = CreateSolidBrush(Colour(rgb));
  const RECT rect = ToRECT(r);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

// `y` is the line's top row; the thickness grows downwards from it.
void HorizontalLine(HDC dc, int left, int right, int y, int thickness, uint32_t rgb) {
  Fill(dc, {left, y, right, y + thickness}, rgb);
}

// The system's message font at the DPI, or bold, or larger.
class PageFonts {
 public:
  explicit PageFonts(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // Asks for the metrics at `dpi`, which may differ from the system's. On failure it falls back
    // to 9 points, negative for character height rather than cell height: -18 at 144 DPI.
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, static_cast<UINT>(dpi))) {
      metrics.lfMessageFont = LOGFONTW{};
      metrics.lfMessageFont.lfHeight = -MulDiv(9, dpi, 72);
      wcscpy_s(metrics.lfMessageFont.lfFaceName, L"Segoe UI");
    }
    LOGFONTW font = metrics.lfMessageFont;
    normal_ = CreateFontIndirectW(&font);
    font.lfWeight = FW_BOLD;
    bold_ = CreateFontIndirectW(&font);
    // Still bold from the step before; the sign survives the scaling, so -12 becomes -16.
    font.lfHeight = font.lfHeight * 4 / 3;
    title_ = CreateFontIndirectW(&font);
  }
  // The destructor deletes the handles, so a copy would delete them twice.
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;
  ~PageFonts() {
    for (HFONT font : {normal_, bold_, title_}) {
      if (font != nullptr) DeleteObject(font);
    }
  }
  HFONT normal() const { return normal_; }
  HFONT bold() const { return bold_; }
  HFONT title() const { return title_; }

 private:
  HFONT normal_ = nullptr;
  HFONT bold_ = nullptr;
  HFONT title_ = nullptr;
};

// Draws `text` (UTF-8) into `r`; returns the height it took.
int Text(HDC dc, const std::string& text, const ui::Rect& r, HFONT font, uint32_t rgb, UINT format) {
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, Colour(rgb));
  SetBkMode(dc, TRANSPARENT);
  RECT rect = ToRECT(r);
  const std::wstring wide = ui::Wide(text);
  // DT_NOPREFIX keeps an ampersand in the text as it is instead of underlining the next letter.
  const int height =
      DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_NOPREFIX | DT_END_ELLIPSIS);
  // A font must not be deleted while selected, and PageFonts deletes this one later.
  SelectObject(dc, previous);
  return height;
}

void Button(HDC dc, const ui::Rect& r, const std::string& text, const PageColours& colours, HFONT font, bool enabled) {
  Fill(dc, r, colours.button_face);
  Frame(dc, r, colours.button_edge);
  Text(dc, text, r, font, enabled ? colours.text : colours.line, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The buttons under the page; Setup hides its back button on its first page.
void ButtonBar(HDC dc, const WizardPageGeometry& g, const PageColours& colours, const PageFonts& fonts, bool back_shown,
               int dpi) {
  const ui::Rect& bar = g.button_bar;
  Fill(dc, bar, colours.page);
  // MulDiv rounds to nearest, giving 1 pixel at 96 DPI and 2 at 144; the maximum keeps the line
  // visible below 48 DPI, where it would round to 0.
  HorizontalLine(dc, bar.left, bar.right, bar.top, std::max(1, MulDiv(1, dpi, 96)), colours.line);
  if (back_shown) Button(dc, g.back_button, messages::SetupBackButton(), colours, fonts.normal(), true);
  Button(dc, g.next_button, messages::SetupNextButton(), colours, fonts.normal(), true);
  Button(dc, g.cancel_button, messages::SetupCancelButton(), colours, fonts.normal(), true);
}

// The picture in its area, or, when it cannot be read, its name and that it
// cannot be read.
void PictureInArea(HDC dc, const ui::Rect& area, PagePicture picture, const PageColours& colours,
                   const PageFonts& fonts, int dpi) {
  if (picture.file == nullptr) return;
  // A file decoded to an empty list is treated like an unreadable one, so front() is never called
  // on it.
  if (picture.file->frames && !picture.file->frames->empty()) {
    picture.file->frames->front().Draw(dc, area);
    return;
  }
  Frame(dc, area, colours.line);
  const int pad = MulDiv(4, dpi, 96);
  // DT_VCENTER works only on single lines, so this wrapped text starts a third of the way down
  // instead: at 104 in an area 314 high.
  Text(dc, messages::UnreadablePictureArea(picture.file->name),
       {area.left + pad, area.top + area.Height() / 3, area.right - pad, area.bottom - pad}, fonts.normal(),
       colours.text, DT_CENTER | DT_WORDBREAK);
}

}  // namespace

void DrawWelcomePage(HDC dc, const WizardPageGeometry& g, int dpi, const PageColours& colours,
                     PagePicture wizard_image) {
  const PageFonts fonts(dpi);
  Fill(dc, g.page, colours.page);
  PictureInArea(dc, g.wizard_image, wizard_image, colours, fonts, dpi);
  ui::Rect text = g.welcome_text;
  // Moves the top of the local copy below the title as wrapped, so a title of two lines pushes the
  // text down.
  text.top += Text(dc, messages::WelcomePageTitle(), text, fonts.title(), colours.text, DT_WORDBREAK);
  text.top += MulDiv(16, dpi, 96);
  Text(dc, messages::WelcomePageText(), text, fonts.normal(), colours.text, DT_WORDBREAK);
  ButtonBar(dc, g, colours, fonts, false, dpi);
  // Last, because the button bar's fill reaches the page's left, right and bottom edges.
  Frame(dc, g.page, colours.line);
}

void DrawInnerPage(HDC dc, const WizardPageGeometry& g, int dpi, const PageColours& colours, PagePicture small_image) {
  const PageFonts fonts(dpi);
  Fill(dc, g.page, colours.page);
  Fill(dc, g.header, colours.header);
  // Kept inside the header by starting one thickness above its bottom: row 61 for a header 62 high
  // at 96 DPI.
  HorizontalLine(dc, g.header.left, g.header.right, g.header.bottom - std::max(1, MulDiv(1, dpi, 96)),
                 std::max(1, MulDiv(1, dpi, 96)), colours.line);
  PictureInArea(dc, g.small_image, small_image, colours, fonts, dpi);
  ui::Rect header_text = g.header_text;
  header_text.top += Text(dc, messages::InnerPageTitle(), header_text, fonts.bold(), colours.text, DT_SINGLELINE);
  // Indents the subtitle only, as the title is already drawn.
  header_text.left += MulDiv(16, dpi, 96);
  Text(dc, messages::InnerPageSubtitle(), header_text, fonts.normal(), colours.dim_text, DT_SINGLELINE);

  ui::Rect body = g.inner_body;
  body.top += Text(dc, messages::InnerPageText(), body, fonts.normal(), colours.text, DT_WORDBREAK);
  body.top += MulDiv(12, dpi, 96);
  // The field follows the text's measured height and is 23 pixels tall at 96 DPI, 35 at 144.
  const ui::Rect field{body.left, body.top, body.right, body.top + MulDiv(23, dpi, 96)};
  Fill(dc, field, colours.field);
  Frame(dc, field, colours.button_edge);
  const int pad = MulDiv(4, dpi, 96);
  Text(dc, messages::InnerPageFolder(), {field.left + pad, field.top, field.right - pad, field.bottom}, fonts.normal(),
       colours.text, DT_SINGLELINE | DT_VCENTER);
  ButtonBar(dc, g, colours, fonts, true, dpi);
  Frame(dc, g.page, colours.line);
}

// The picture's size alone sets its rectangle, so `area` must be the picture plus `margin` on
// every side to look even: 64 x 64 for a 48-pixel icon with a margin of 8.
void DrawPictureTile(HDC dc, const ui::Rect& area, int margin, const PageColours& colours, const ui::Picture& picture) {
  Fill(dc, area, colours.page);
  Frame(dc, area, colours.line);
  picture.Draw(dc, {area.left + margin, area.top + margin, area.left + margin + picture.width(),
                    area.top + margin + picture.height()});
}

}  // namespace gui
