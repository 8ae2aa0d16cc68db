#include "gui/preview_page.h"

#include <algorithm>
#include <cstdint>

namespace gui {
namespace {

// The pages at 96 DPI.
constexpr ui::Rect kPage{0, 0, 497, 360};
constexpr ui::Rect kButtonBar{0, 314, 497, 360};
constexpr ui::Rect kBackButton{252, 325, 327, 348};
constexpr ui::Rect kNextButton{327, 325, 402, 348};
constexpr ui::Rect kCancelButton{412, 325, 487, 348};
constexpr ui::Rect kWizardImage{0, 0, 164, 314};
constexpr ui::Rect kWelcomeText{176, 16, 484, 302};
constexpr ui::Rect kHeader{0, 0, 497, 58};
constexpr ui::Rect kHeaderText{24, 8, 432, 56};
constexpr int kSmallImageSide = 55;
constexpr int kSmallImageInset = 2;  // from the page's right edge and the header's top
constexpr ui::Rect kInnerBody{40, 72, 457, 302};

// Every edge at `dpi`.
ui::Rect AtDpi(const ui::Rect& r, int dpi) {
  return {ui::ScaleToDpi(r.left, dpi), ui::ScaleToDpi(r.top, dpi), ui::ScaleToDpi(r.right, dpi),
          ui::ScaleToDpi(r.bottom, dpi)};
}

// A square, whatever the rounding: its side and insets are scaled, not its edges.
ui::Rect SmallImageArea(int page_right, int dpi) {
  const int side = ui::ScaleToDpi(kSmallImageSide, dpi);
  const int inset = ui::ScaleToDpi(kSmallImageInset, dpi);
  return {page_right - inset - side, inset, page_right - inset, inset + side};
}

}  // namespace

WizardPageGeometry PageGeometryForDpi(int dpi) {
  return {
      .page = AtDpi(kPage, dpi),
      .button_bar = AtDpi(kButtonBar, dpi),
      .back_button = AtDpi(kBackButton, dpi),
      .next_button = AtDpi(kNextButton, dpi),
      .cancel_button = AtDpi(kCancelButton, dpi),
      .wizard_image = AtDpi(kWizardImage, dpi),
      .welcome_text = AtDpi(kWelcomeText, dpi),
      .header = AtDpi(kHeader, dpi),
      .header_text = AtDpi(kHeaderText, dpi),
      .small_image = SmallImageArea(ui::ScaleToDpi(kPage.right, dpi), dpi),
      .inner_body = AtDpi(kInnerBody, dpi),
  };
}

ui::Rect PlacePictureInArea(int width, int height, const ui::Rect& area) {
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
