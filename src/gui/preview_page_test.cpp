/*
 * Checks the page geometry and the placing of pictures by plain arithmetic, without drawing
 * anything. The geometry tests compare exact sizes at 96 DPI, then sizes and relations between the
 * rectangles at four DPIs, then the areas against the image sizes in the converter's catalogue.
 * The last test runs PlacePictureInArea through a table of cases. Rectangles are compared as text
 * from Describe, so a failure shows all four edges.
 */
#include "gui/preview_page.h"

#include <gtest/gtest.h>

#include <string>

#include "converter/catalogue.h"

namespace gui {
namespace {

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

// Pins the unscaled numbers, so that a change to a constant shows up here apart from any rounding.
TEST(PreviewPageTest, At96DpiThePagesAreInnoSetupsOwnSizes) {
  const WizardPageGeometry g = PageGeometryForDpi(96);
  EXPECT_EQ(Describe(g.page), Describe({0, 0, 497, 360}));
  EXPECT_EQ(Describe(g.wizard_image), Describe({0, 0, 164, 314}));
  EXPECT_EQ(Describe(g.button_bar), Describe({0, 314, 497, 360}));
  EXPECT_EQ(g.small_image.Width(), 55);
  EXPECT_EQ(g.small_image.Height(), 55);
  EXPECT_EQ(Describe(g.header), Describe({0, 0, 497, 58}));
}

TEST(PreviewPageTest, EveryDpiScalesThePageAndHoldsItsFilesAtTheirOwnSize) {
  const struct {
    int dpi;
    int page_width, page_height;
    int image_width, image_height;  // the wizard image's area
    int small_side;
  } cases[] = {
      {96, 497, 360, 164, 314, 55},
      {120, 621, 450, 205, 393, 69},   // 621.25, 450, 205, 392.5, 68.75
      {144, 746, 540, 246, 471, 83},   // 745.5, 540, 246, 471, 82.5 (edges rounded one by one)
      {192, 994, 720, 328, 628, 110},
  };
  // The DPI is added to each message, as the same checks run for every row of the table.
  for (const auto& c : cases) {
    const WizardPageGeometry g = PageGeometryForDpi(c.dpi);
    const std::string at = std::to_string(c.dpi) + " DPI";
    EXPECT_EQ(Describe(g.page), Describe({0, 0, c.page_width, c.page_height})) << at;
    EXPECT_EQ(Describe(g.wizard_image), Describe({0, 0, c.image_width, c.image_height})) << at;
    EXPECT_EQ(g.small_image.Width(), c.small_side) << at;
    EXPECT_EQ(g.small_image.Height(), c.small_side) << at;
    // The picture runs from the top to the buttons' band, the band to the bottom.
    EXPECT_EQ(g.wizard_image.bottom, g.button_bar.top) << at;
    // Holds at each DPI because equal edges are scaled from equal numbers. Scaling a height and
    // adding it to a top could leave a gap of a pixel.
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
    // At 96 DPI both distances are 2 pixels; the check allows the right one to be a pixel larger.
    EXPECT_LE(g.header.right - g.small_image.right, g.small_image.top + 1) << at;
    // The buttons in their band, left to right, apart.
    for (const ui::Rect* b : {&g.back_button, &g.next_button, &g.cancel_button}) {
      EXPECT_TRUE(Inside(*b, g.button_bar)) << at;
    }
    // Back and next may touch, as they do at 96 DPI where both edges are 327; the cancel button
    // must stand apart, 402 against 412.
    EXPECT_LE(g.back_button.right, g.next_button.left) << at;
    EXPECT_LT(g.next_button.right, g.cancel_button.left) << at;
  }
}

// Ties the preview's areas to the sizes the converter produces: a file made for a DPI must fit the
// area at that DPI without being shrunk.
TEST(PreviewPageTest, TheFilesMadeForADpiFitItsAreas) {
  for (size_t i = 0; i < converter::wizardImageSizes.size(); ++i) {
    const auto& image = converter::wizardImageSizes[i];
    const auto& small = converter::wizardSmallImageSizes[i];
    // The two tables are read by the same index, so the comparisons below mean something only if
    // both rows are for one DPI; a mismatch ends the test.
    ASSERT_EQ(image.DPI, small.DPI);
    const WizardPageGeometry g = PageGeometryForDpi(static_cast<int>(image.DPI));
    EXPECT_LE(image.Width, g.wizard_image.Width()) << image.DPI;
    EXPECT_LE(image.Height, g.wizard_image.Height()) << image.DPI;
    // The image may be one row short of the area, since the area's height can be rounded up: 392.5
    // becomes 393 at 120 DPI.
    EXPECT_GE(image.Height, g.wizard_image.Height() - 1) << image.DPI;
    EXPECT_LE(small.Size, g.small_image.Width()) << image.DPI;
    // Drawn at its own size: the picture is not scaled.
    const ui::Rect placed = PlacePictureInArea(static_cast<int>(image.Width), static_cast<int>(image.Height),
                                               g.wizard_image);
    EXPECT_EQ(placed.Width(), image.Width) << image.DPI;
    EXPECT_EQ(placed.Height(), image.Height) << image.DPI;
  }
}

// The expected rectangles follow from the rounding. Shrinking rounds to the nearest pixel: 300 x
// 100 in a square of 100 gives a height of 20300 / 600 = 33. Centring rounds the offset down: a
// width of 25 in 100 leaves 75, so the left edge is 37. The empty area shows that a size of zero
// comes out without a division by zero.
TEST(PreviewPageTest, PicturesFitTheirArea) {
  const struct {
    const char* name;
    int width, height;
    ui::Rect area;
    ui::Rect placed;
  } cases[] = {
      {"the same size", 164, 314, {0, 0, 164, 314}, {0, 0, 164, 314}},
      {"smaller: centred at its own size", 80, 80, {660, 3, 743, 86}, {661, 4, 741, 84}},
      {"one pixel shorter: at the top", 205, 392, {0, 0, 205, 393}, {0, 0, 205, 392}},
      {"larger: shrunk to the area", 328, 628, {0, 0, 164, 314}, {0, 0, 164, 314}},
      {"too wide: fits the width", 200, 100, {10, 10, 110, 110}, {10, 35, 110, 85}},
      {"too tall: fits the height", 50, 200, {0, 0, 100, 100}, {37, 0, 62, 100}},
      {"rounded to the nearest pixel", 110, 110, {0, 0, 83, 83}, {0, 0, 83, 83}},
      {"shrunk to a third", 300, 100, {0, 0, 100, 100}, {0, 33, 100, 66}},
      {"an empty area", 10, 10, {5, 5, 5, 5}, {5, 5, 5, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(PlacePictureInArea(c.width, c.height, c.area)), Describe(c.placed)) << c.name;
  }
}

}  // namespace
}  // namespace gui
