#include "gui/preview_page.h"

#include <gtest/gtest.h>

#include <string>

namespace gui {
namespace {

using converter::InnoSetupVersion;

constexpr InnoSetupVersion k64{6, 4};
constexpr InnoSetupVersion k66{6, 6};

std::string Describe(const ui::Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Shared edges count as inside, but an empty or inverted `inner` does not, so a rectangle that
// collapsed in scaling fails the check too.
bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.Width() > 0 && inner.Height() > 0;
}

// The comparisons are strict: rectangles that only share an edge do not overlap, as right and
// bottom lie just outside.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(PreviewPageTest, At100PercentThePagesOfBothLayouts) {
  // 6.0 to 6.5: Inno Setup's own 497 x 360 around its 164 x 314 picture.
  const WizardPageGeometry g = PageGeometry(k64, 96);
  EXPECT_EQ(Describe(g.page), Describe({0, 0, 497, 360}));
  EXPECT_EQ(Describe(g.wizard_image), Describe({0, 0, 164, 314}));
  EXPECT_EQ(Describe(g.button_bar), Describe({0, 314, 497, 360}));
  EXPECT_EQ(Describe(g.small_image), Describe({437, 2, 495, 60}));
  EXPECT_EQ(Describe(g.header), Describe({0, 0, 497, 62}));  // room for the 58-pixel square and its insets
  // 6.6: everything grown with the picture, 386 / 314 (about 1.23) times.
  const WizardPageGeometry h = PageGeometry(k66, 96);
  EXPECT_EQ(Describe(h.page), Describe({0, 0, 611, 443}));  // 610.95, 442.55
  EXPECT_EQ(Describe(h.wizard_image), Describe({0, 0, 202, 386}));
  EXPECT_EQ(Describe(h.button_bar), Describe({0, 386, 611, 443}));
  EXPECT_EQ(h.small_image.Width(), 58);
  EXPECT_EQ(h.header.Height(), 71);  // 71.3
}

TEST(PreviewPageTest, ThePictureAreasAreTheAreasSetupFillsAtTheDpi) {
  const struct {
    InnoSetupVersion setup;
    int dpi;
    int image_width, image_height;  // the wizard image's area
    int small_side;
  } cases[] = {
      {k64, 96, 164, 314, 58},    {k64, 120, 202, 386, 71},  {k64, 144, 240, 459, 85},  {k64, 168, 290, 556, 103},
      {k64, 192, 315, 604, 112},  {k64, 240, 416, 797, 147}, {k66, 96, 202, 386, 58},   {k66, 120, 269, 515, 77},
      {k66, 144, 336, 643, 97},   {k66, 168, 403, 772, 116}, {k66, 192, 430, 824, 124}, {k66, 240, 534, 1022, 159},
      {k64, 110, 202, 386, 71},    // the scaling nearest the DPI: 125 %
      {k66, 300, 534, 1022, 159},  // beyond the table: its last
  };
  for (const auto& c : cases) {
    const WizardPageGeometry g = PageGeometry(c.setup, c.dpi);
    const std::string at = converter::InnoSetupVersionText(c.setup) + " at " + std::to_string(c.dpi) + " DPI";
    EXPECT_EQ(Describe(g.wizard_image), Describe({0, 0, c.image_width, c.image_height})) << at;
    EXPECT_EQ(g.small_image.Width(), c.small_side) << at;
    EXPECT_EQ(g.small_image.Height(), c.small_side) << at;
    // The page keeps the 100 % page's proportions: 497 x 360 for a picture 314 high.
    EXPECT_NEAR(g.page.Width(), 497.0 * c.image_height / 314, 0.5) << at;
    EXPECT_NEAR(g.page.Height(), 360.0 * c.image_height / 314, 0.5) << at;
    // The picture runs from the top to the buttons' band, the band to the bottom.
    EXPECT_EQ(g.wizard_image.bottom, g.button_bar.top) << at;
    EXPECT_EQ(g.button_bar.bottom, g.page.bottom) << at;
    EXPECT_EQ(g.header.top, 0) << at;
    // Everything on the page, nothing over a picture or a button.
    for (const ui::Rect* r : {&g.button_bar, &g.back_button, &g.next_button, &g.cancel_button, &g.wizard_image,
                              &g.welcome_text, &g.header, &g.header_text, &g.small_image, &g.inner_body}) {
      EXPECT_TRUE(Inside(*r, g.page)) << at << " " << Describe(*r);
    }
    EXPECT_FALSE(Overlap(g.welcome_text, g.wizard_image)) << at;
    EXPECT_FALSE(Overlap(g.welcome_text, g.button_bar)) << at;
    EXPECT_TRUE(Inside(g.small_image, g.header)) << at;
    EXPECT_FALSE(Overlap(g.header_text, g.small_image)) << at;
    EXPECT_FALSE(Overlap(g.inner_body, g.header)) << at;
    EXPECT_FALSE(Overlap(g.inner_body, g.button_bar)) << at;
    // The small picture sits at the header's right, as close to its edge as to its top.
    EXPECT_GT(g.small_image.left, g.header_text.right) << at;
    EXPECT_EQ(g.header.right - g.small_image.right, g.small_image.top) << at;
    // The buttons in their band, left to right, apart.
    for (const ui::Rect* b : {&g.back_button, &g.next_button, &g.cancel_button}) {
      EXPECT_TRUE(Inside(*b, g.button_bar)) << at << " " << Describe(*b);
    }
    EXPECT_LE(g.back_button.right, g.next_button.left) << at;
    EXPECT_LT(g.next_button.right, g.cancel_button.left) << at;
  }
}

}  // namespace
}  // namespace gui
