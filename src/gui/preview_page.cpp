#include "gui/preview_page.h"

#include <algorithm>
#include <cstdint>

namespace gui {
namespace {

// The page of 6.0 to 6.5 at 100 %, whose wizard image area is 314 high.
constexpr int kImageHeight100 = 314;
constexpr ui::Rect kPage{0, 0, 497, 360};
constexpr ui::Rect kBackButton{252, 325, 327, 348};
constexpr ui::Rect kNextButton{327, 325, 402, 348};
constexpr ui::Rect kCancelButton{412, 325, 487, 348};
constexpr int kWelcomeTextGap = 12;  // from the picture's area
constexpr int kWelcomeTextTop = 16;
constexpr int kWelcomeTextRight = 484;
constexpr int kWelcomeTextBottom = 302;
constexpr int kHeaderHeight = 58;
constexpr int kHeaderTextLeft = 24;
constexpr int kHeaderTextTop = 8;
constexpr int kHeaderTextGap = 8;    // from the small picture's area
constexpr int kSmallImageInset = 2;  // from the page's right edge and the header's top
constexpr int kInnerBodyGap = 14;    // below the header
constexpr int kInnerBodyLeft = 40;
constexpr int kInnerBodyRight = 457;
constexpr int kInnerBodyBottom = 302;

// `pixels` of the 100 % page grown as the wizard image area is: by
// `height` / 314, rounded to the nearest pixel.
class PageScale {
 public:
  explicit PageScale(int64_t image_height) : height_(image_height) {}
  int operator()(int pixels) const {
    return static_cast<int>((int64_t{pixels} * height_ * 2 + kImageHeight100) / (int64_t{kImageHeight100} * 2));
  }
  ui::Rect operator()(const ui::Rect& r) const {
    return {(*this)(r.left), (*this)(r.top), (*this)(r.right), (*this)(r.bottom)};
  }

 private:
  int64_t height_;
};

}  // namespace

WizardPageGeometry PageGeometry(converter::InnoSetupVersion setup, int dpi, const converter::WizardLayout& layout) {
  const converter::ScaledArea image = converter::AreaForDpi(converter::WizardImageAreas(setup, layout), dpi);
  const converter::ScaledArea small = converter::AreaForDpi(converter::WizardSmallImageAreas(setup, layout), dpi);
  const PageScale at(image.Height);
  WizardPageGeometry g;
  g.page = at(kPage);
  g.wizard_image = {0, 0, static_cast<int>(image.Width), static_cast<int>(image.Height)};
  // The picture takes the whole height above the buttons.
  g.button_bar = {0, g.wizard_image.bottom, g.page.right, g.page.bottom};
  g.back_button = at(kBackButton);
  g.next_button = at(kNextButton);
  g.cancel_button = at(kCancelButton);
  g.welcome_text = {g.wizard_image.right + at(kWelcomeTextGap), at(kWelcomeTextTop), at(kWelcomeTextRight),
                    at(kWelcomeTextBottom)};
  // The small picture, a square, at the header's top right; the header is
  // as tall as it needs.
  const int side = static_cast<int>(small.Width);
  const int inset = std::max(1, at(kSmallImageInset));
  g.small_image = {g.page.right - inset - side, inset, g.page.right - inset, inset + side};
  g.header = {0, 0, g.page.right, std::max(at(kHeaderHeight), g.small_image.bottom + inset)};
  g.header_text = {at(kHeaderTextLeft), at(kHeaderTextTop), g.small_image.left - at(kHeaderTextGap),
                   g.header.bottom - inset};
  g.inner_body = {at(kInnerBodyLeft), g.header.bottom + at(kInnerBodyGap), at(kInnerBodyRight), at(kInnerBodyBottom)};
  return g;
}

}  // namespace gui
