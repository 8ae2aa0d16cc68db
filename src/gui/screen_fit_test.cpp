/*
 * Runs KeptWithin over a table of positions and sizes on one 1280 x 1000 area, then once on an
 * area that starts left of and below the origin, comparing x and y separately.
 */
#include "gui/screen_fit.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(ScreenFitTest, Table) {
  const Rect32 screen{0, 0, 1280, 1000};
  const struct {
    const char* what;
    Point32 at;
    int32_t width, height;
    // The largest corner that still fits is area minus size: for 800 x 600 that is 1280 - 800 =
    // 480 and 1000 - 600 = 400.
    Point32 kept;
  } cases[] = {
      {"inside: stays", {100, 50}, 800, 600, {100, 50}},
      {"touching the edges: stays", {480, 400}, 800, 600, {480, 400}},
      {"beyond the left and top", {-112, -105}, 1050, 960, {0, 0}},
      {"beyond the right and bottom", {700, 700}, 800, 600, {480, 400}},
      {"wider than the screen: at its left edge", {-50, 10}, 1500, 300, {0, 10}},
      {"taller, starting below: at its top edge", {10, 300}, 300, 1200, {10, 0}},
  };
  for (const auto& c : cases) {
    const Point32 p = KeptWithin(c.at, c.width, c.height, screen);
    EXPECT_EQ(p.x, c.kept.x) << c.what;
    EXPECT_EQ(p.y, c.kept.y) << c.what;
  }
  // A work area that does not start at 0 (a taskbar at the top, a second screen).
  const Point32 p = KeptWithin({-1500, 0}, 400, 300, {-1280, 40, 0, 1024});
  // Both coordinates lie before the area's start, so each is raised to it, not to 0.
  EXPECT_EQ(p.x, -1280);
  EXPECT_EQ(p.y, 40);
}

}  // namespace
}  // namespace gui
