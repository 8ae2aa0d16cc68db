#include "gui/preview_page.h"

#include <algorithm>
#include <cstdint>

namespace gui {
namespace {

// `pixels96` at `dpi`, halves away from zero, as MulDiv rounds.
int Scaled(int pixels96, int dpi) {
  const int64_t product = int64_t{pixels96} * dpi;
  const int64_t half = 48;
  return static_cast<int>(product >= 0 ? (product + half) / 96 : -((-product + half) / 96));
}

// The pages at 96 DPI.
constexpr PageRect kPage{0, 0, 497, 360};
constexpr PageRect kButtonBar{0, 314, 497, 360};
constexpr PageRect kBackButton{252, 325, 327, 348};
constexpr PageRect kNextButton{327, 325, 402, 348};
constexpr PageRect kCancelButton{412, 325, 487, 348};
constexpr PageRect kWizardImage{0, 0, 164, 314};
constexpr PageRect kWelcomeText{176, 16, 484, 302};
constexpr PageRect kHeader{0, 0, 497, 58};
constexpr PageRect kHeaderText{24, 8, 432, 56};
constexpr int kSmallImageSide = 55;
constexpr int kSmallImageInset = 2;  // from the page's right edge and the header's top
constexpr PageRect kInnerBody{40, 72, 457, 302};

PageRect Scaled(const PageRect& r, int dpi) {
  return {Scaled(r.left, dpi), Scaled(r.top, dpi), Scaled(r.right, dpi), Scaled(r.bottom, dpi)};
}

// A square, whatever the rounding: its side and insets are scaled, not its edges.
PageRect SmallImageArea(int page_right, int dpi) {
  const int side = Scaled(kSmallImageSide, dpi);
  const int inset = Scaled(kSmallImageInset, dpi);
  return {page_right - inset - side, inset, page_right - inset, inset + side};
}

}  // namespace

WizardPageGeometry PageGeometryForDpi(int dpi) {
  return {
      .page = Scaled(kPage, dpi),
      .button_bar = Scaled(kButtonBar, dpi),
      .back_button = Scaled(kBackButton, dpi),
      .next_button = Scaled(kNextButton, dpi),
      .cancel_button = Scaled(kCancelButton, dpi),
      .wizard_image = Scaled(kWizardImage, dpi),
      .welcome_text = Scaled(kWelcomeText, dpi),
      .header = Scaled(kHeader, dpi),
      .header_text = Scaled(kHeaderText, dpi),
      .small_image = SmallImageArea(Scaled(kPage.right, dpi), dpi),
      .inner_body = Scaled(kInnerBody, dpi),
  };
}

PageRect PlacePictureInArea(int width, int height, const PageRect& area) {
  int w = std::max(0, width), h = std::max(0, height);
  const int aw = std::max(0, area.Width()), ah = std::max(0, area.Height());
  if (w > aw || h > ah) {
    // The side that overflows most decides: scaled by aw / w or by ah / h.
    const bool by_width = int64_t{aw} * h <= int64_t{ah} * w;
    if (by_width) {
      h = static_cast<int>((int64_t{h} * aw * 2 + w) / (int64_t{w} * 2));
      w = aw;
    } else {
      w = static_cast<int>((int64_t{w} * ah * 2 + h) / (int64_t{h} * 2));
      h = ah;
    }
  }
  const int left = area.left + (aw - w) / 2;
  const int top = area.top + (ah - h) / 2;
  return {left, top, left + w, top + h};
}

}  // namespace gui
