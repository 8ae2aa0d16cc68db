/*
 * Runs CenteredPosition over a table of parent and dialog rectangles and compares both coordinates
 * with worked values. It needs no window, since the function takes plain rectangles.
 */
#include "gui/dialog_placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace gui {
namespace {

TEST(DialogPlacementTest, Table) {
  // The limits make a width wrap: kMax - kMin gives -1, so a dialog 1 wide has the offset (-1 - 1)
  // / 2 = -1, and kMin - 1 wraps to kMax.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    const char* what;
    Rect32 parent, dialog;
    Point32 expected;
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
    const Point32 p = CenteredPosition(c.parent, c.dialog);
    // EXPECT lets the remaining rows run after a mismatch, and `what` tells which row failed.
    EXPECT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_EQ(p.y, c.expected.y) << c.what;
  }
}

}  // namespace
}  // namespace gui
