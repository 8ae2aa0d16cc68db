/*
 * Checks the placement arithmetic on plain rectangles, so no window is needed. Each test runs a
 * table of cases through one function and prints the case's name when a value differs. The
 * expected values are written out by hand rather than computed.
 */
#include "ui/placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace ui {
namespace {

// In the wrap-around case kMax - kMin wraps to -1, less the dialog's 1 is -2, half of that is -1,
// and kMin - 1 wraps to kMax. In the reversed case the parent's width is -550: (-550 - 300) / 2 =
// -425, and 650 - 425 = 225.
TEST(PlacementTest, CentredOnTheParent) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    const char* what;
    Rect parent, dialog;
    Point expected;
  } cases[] = {
      {"smaller dialog", {100, 50, 650, 550}, {0, 0, 300, 280}, {225, 160}},
      {"as large: covers it exactly", {100, 50, 650, 550}, {7, 9, 557, 509}, {100, 50}},
      {"as wide: same left edge", {100, 50, 650, 550}, {0, 0, 550, 100}, {100, 250}},
      {"1 px narrower: the half pixel is dropped", {100, 50, 650, 550}, {0, 0, 549, 499}, {100, 50}},
      {"3 px narrower", {100, 50, 650, 550}, {0, 0, 547, 497}, {101, 51}},
      {"3 px wider: -3 / 2 is -1", {100, 50, 650, 550}, {0, 0, 553, 503}, {99, 49}},
      {"wider: beyond both sides", {100, 50, 650, 550}, {0, 0, 750, 700}, {0, -50}},
      {"parent near the screen's edge", {-400, -300, 100, 200}, {0, 0, 300, 200}, {-300, -150}},
      {"rectangles the wrong way round", {650, 550, 100, 50}, {0, 0, 300, 280}, {225, 160}},
      {"wrap-around of 32-bit arithmetic", {kMin, 0, kMax, 0}, {0, 0, 1, 0}, {kMax, 0}},
      {"extreme dialog", {0, 0, 0, 0}, {kMin, kMin, kMax, kMax}, {0, 0}},
  };
  for (const auto& c : cases) {
    const Point p = CenteredPosition(c.parent, c.dialog);
    EXPECT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_EQ(p.y, c.expected.y) << c.what;
  }
}

// On this screen an 800 x 600 window can start at 480, 400 at the furthest, which is why 700, 700
// comes back to that corner.
TEST(PlacementTest, KeptWithinTheWorkArea) {
  const Rect screen{0, 0, 1280, 1000};
  const struct {
    const char* what;
    Point at;
    int width, height;
    Point kept;
  } cases[] = {
      {"inside: stays", {100, 50}, 800, 600, {100, 50}},
      {"touching the edges: stays", {480, 400}, 800, 600, {480, 400}},
      {"beyond the left and top", {-112, -105}, 1050, 960, {0, 0}},
      {"beyond the right and bottom", {700, 700}, 800, 600, {480, 400}},
      {"wider than the screen: at its left edge", {-50, 10}, 1500, 300, {0, 10}},
      {"taller, starting below: at its top edge", {10, 300}, 300, 1200, {10, 0}},
  };
  for (const auto& c : cases) {
    const Point p = KeptWithin(c.at, {c.width, c.height}, screen);
    EXPECT_EQ(p.x, c.kept.x) << c.what;
    EXPECT_EQ(p.y, c.kept.y) << c.what;
  }
  // A work area that does not start at 0 (a taskbar at the top, a second screen).
  const Point p = KeptWithin({-1500, 0}, {400, 300}, {-1280, 40, 0, 1024});
  // A width of 400 may start anywhere from -1280 to -400, so -1500 is raised to -1280; the top is
  // raised from 0 to 40.
  EXPECT_EQ(p.x, -1280);
  EXPECT_EQ(p.y, 40);
}

// Where the least size wins, 1500 is first cut to 1280 and then raised to 1400, and 2000 is cut to
// 984 and raised to 1000.
TEST(PlacementTest, SizeWithinTheWorkArea) {
  const Rect screen{-1280, 40, 0, 1024};  // 1280 x 984
  const struct {
    const char* what;
    Extent least, wanted, size;
  } cases[] = {
      {"room enough: as wanted", {420, 360}, {760, 640}, {760, 640}},
      {"wider than the screen: its width", {420, 360}, {1500, 640}, {1280, 640}},
      {"taller than the screen: its height", {420, 360}, {760, 2000}, {760, 984}},
      {"the least wins over the screen", {1400, 1000}, {1500, 2000}, {1400, 1000}},
      {"nothing wanted: the least", {420, 360}, {0, 0}, {420, 360}},
  };
  for (const auto& c : cases) {
    const Extent size = SizeWithin(c.least, c.wanted, screen);
    EXPECT_EQ(size.width, c.size.width) << c.what;
    EXPECT_EQ(size.height, c.size.height) << c.what;
  }
}

}  // namespace
}  // namespace ui
