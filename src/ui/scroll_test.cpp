/*
 * Checks the scrolling arithmetic with plain numbers, no window needed. The first tests take the
 * steps singly: which bars show, the range of positions, the bar's actions and the wheel. The last
 * three put a small layout through ArrangeScrollContent, which joins bar planning, clamping and
 * placing, and compare the resulting rectangles.
 */
#include "ui/scroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/metrics.h"

namespace ui::detail {
namespace {

// Rectangles are compared as text, so one failed check prints all four edges.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The cases that matter most are those where one bar brings on the other. Content of 190 x 300
// needs the vertical bar for its height; that leaves 200 - 17 = 183, less than 190, so the
// horizontal one follows. With 500 x 90 it goes the other way: 100 - 15 = 85 is less than 90.
TEST(ScrollTest, BarsShowWhereTheContentDoesNotFit) {
  // A 200 x 100 view, bars 17 wide and 15 high.
  const struct {
    const char* name;
    Extent content;
    bool horizontal, vertical;
    Extent viewport;
  } cases[] = {
      {"fits", {200, 100}, false, false, {200, 100}},
      {"smaller", {50, 20}, false, false, {200, 100}},
      {"taller", {150, 300}, false, true, {183, 100}},
      {"wider", {500, 60}, true, false, {200, 85}},
      {"taller, and too wide once the vertical bar shows", {190, 300}, true, true, {183, 85}},
      {"wider, and too tall once the horizontal bar shows", {500, 90}, true, true, {183, 85}},
      {"exactly the room both bars leave", {183, 85}, false, false, {200, 100}},
      {"both larger", {500, 300}, true, true, {183, 85}},
  };
  for (const auto& c : cases) {
    const ScrollBarsPlan plan = PlanScrollBars({200, 100}, c.content, 17, 15);
    EXPECT_EQ(plan.horizontal, c.horizontal) << c.name;
    EXPECT_EQ(plan.vertical, c.vertical) << c.name;
    EXPECT_EQ(plan.viewport.width, c.viewport.width) << c.name;
    EXPECT_EQ(plan.viewport.height, c.viewport.height) << c.name;
  }
  // A view smaller than a bar leaves no room, not less than none.
  const ScrollBarsPlan tiny = PlanScrollBars({10, 8}, {100, 100}, 17, 15);
  EXPECT_TRUE(tiny.horizontal && tiny.vertical);
  // The plain differences, 10 - 17 and 8 - 15, would both be -7.
  EXPECT_EQ(tiny.viewport.width, 0);
  EXPECT_EQ(tiny.viewport.height, 0);
}

// Content of 500 in a view of 200 leaves 300 to scroll. Content smaller than the view has the
// range 0 to 0, so a position of 40 there falls back to 0.
TEST(ScrollTest, PositionsStayWithinTheContent) {
  EXPECT_EQ(MaxScrollPosition(500, 200), 300);
  EXPECT_EQ(MaxScrollPosition(200, 200), 0);
  EXPECT_EQ(MaxScrollPosition(100, 200), 0);
  const struct {
    int position, content, viewport, clamped;
  } cases[] = {{-5, 500, 200, 0},    {0, 500, 200, 0},     {120, 500, 200, 120},
               {300, 500, 200, 300}, {301, 500, 200, 300}, {40, 100, 200, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClampScrollPosition(c.position, c.content, c.viewport), c.clamped)
        << c.position << " in " << c.content << " seen " << c.viewport;
  }
}

// Each result is clamped after the move: a page forward from 500 reaches 780 and is held at 700, a
// page back from 200 reaches -80 and is held at 0. The target counts only for kToPosition, so the
// other rows leave it 0.
TEST(ScrollTest, BarActions) {
  // Content 1000, view 300, lines of 20: a page is 280, the end 700.
  const struct {
    ScrollAction action;
    int position, target, after;
  } cases[] = {
      {ScrollAction::kLineForward, 0, 0, 20},    {ScrollAction::kLineForward, 690, 0, 700},
      {ScrollAction::kLineBack, 100, 0, 80},     {ScrollAction::kLineBack, 10, 0, 0},
      {ScrollAction::kPageForward, 100, 0, 380}, {ScrollAction::kPageForward, 500, 0, 700},
      {ScrollAction::kPageBack, 380, 0, 100},    {ScrollAction::kPageBack, 200, 0, 0},
      {ScrollAction::kToStart, 450, 0, 0},       {ScrollAction::kToEnd, 10, 0, 700},
      {ScrollAction::kToPosition, 10, 333, 333}, {ScrollAction::kToPosition, 10, 900, 700},
      {ScrollAction::kToPosition, 10, -4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollPositionAfter(c.action, c.position, c.target, 20, 1000, 300), c.after)
        << static_cast<int>(c.action) << " from " << c.position;
  }
  // A view no taller than a line still moves a line a page.
  EXPECT_EQ(ScrollPositionAfter(ScrollAction::kPageForward, 0, 0, 20, 1000, 15), 20);
}

// At three lines a notch, a line takes 120 / 3 = 40 units of movement. 30 alone is kept; 30 more
// makes 60, which scrolls one line of 20 pixels back and keeps 20. At 200 lines a notch the share
// would fall below one unit; the expected 2400 pixels are one line for each of the 120 units.
TEST(ScrollTest, Wheel) {
  const struct {
    const char* name;
    int pending, delta, lines_per_notch, pixels, remainder;
  } cases[] = {
      {"a notch away scrolls three lines back", 0, 120, 3, -60, 0},
      {"a notch toward the user scrolls forward", 0, -120, 3, 60, 0},
      {"two notches", 0, 240, 3, -120, 0},
      {"less than a line waits", 0, 30, 3, 0, 30},
      {"and counts with the next turn", 30, 30, 3, -20, 20},
      {"turning back cancels what waits", 30, -30, 3, 0, 0},
      {"one line a notch", 0, 120, 1, -20, 0},
      {"more lines a notch than the wheel has steps", 0, 120, 200, -2400, 0},
      {"a page a notch", 0, 120, kWheelPage, -300, 0},
      {"two pages forward", 0, -240, kWheelPage, 600, 0},
      {"half a notch of pages waits", 0, -60, kWheelPage, 0, -60},
      {"no lines", 50, 120, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const WheelScroll wheel = ScrollForWheel(c.pending, c.delta, c.lines_per_notch, 20, 300);
    EXPECT_EQ(wheel.pixels, c.pixels) << c.name;
    EXPECT_EQ(wheel.remainder, c.remainder) << c.name;
  }
}

// A scroll area's content: a vertical box (no margins, 10 apart) of two
// fixed blocks of 300 x 200 and 100 x 400, and one that grows sideways.
struct Content {
  // The heights and gaps add up to 200 + 10 + 400 + 10 + 20 = 640, and the widest block sets the
  // width of 300. The tests below rely on these sums.
  Content() {
    root.kind = ItemKind::Composite;
    root.arrangement = Arrangement::Vertical;
    root.spacing96 = 10;
    for (const Size size : {Size{300, 200}, Size{100, 400}, Size{50, 20}}) {
      auto block = std::make_unique<LayoutItem>();
      block->kind = ItemKind::Spacer;
      block->min96 = size;
      root.children.push_back(std::move(block));
    }
    // Only the last block grows, so it alone shows the width the content was given.
    root.children[2]->hgrow = metrics::kGrowEager;
    // At 96 dpi the layout's sizes equal device pixels, so the expected numbers need no scaling.
    metrics.dpi = 96;
    metrics.text_height = 13;
    metrics.text_size = [](const LayoutItem&) { return Extent{0, 13}; };
  }
  LayoutItem root;
  LayoutMetrics metrics;
};

// 640 is more than 250, so the vertical bar shows and leaves 400 - 17 = 383, enough for 300.
// Scrolled by 100, the first block starts at -100 and the second at -100 + 200 + 10 = 110.
TEST(ScrollTest, ContentArrangedAtTheScrollPosition) {
  Content c;  // needs 300 x 640
  const ScrollView view = ArrangeScrollContent(c.root, {400, 250}, 17, 15, 0, 100, c.metrics);
  EXPECT_FALSE(view.bars.horizontal);
  EXPECT_TRUE(view.bars.vertical);
  // Wider than it needs: the content takes the view's width.
  EXPECT_EQ(view.content.width, 383);
  EXPECT_EQ(view.content.height, 640);
  EXPECT_EQ(view.x, 0);
  EXPECT_EQ(view.y, 100);
  EXPECT_EQ(Describe(c.root.placed), Describe({0, -100, 383, 540}));
  EXPECT_EQ(Describe(c.root.children[0]->placed), Describe({0, -100, 300, 100}));
  EXPECT_EQ(Describe(c.root.children[1]->placed), Describe({0, 110, 100, 510}));
  EXPECT_EQ(Describe(c.root.children[2]->placed), Describe({0, 520, 383, 540}));
}

// The requested 1000 is cut to 117 across and 505 down, the parts of 300 x 640 beyond the 183 x
// 135 view.
TEST(ScrollTest, PositionBeyondTheEndIsHeldAtTheEnd) {
  Content c;
  // 200 x 150: both bars; the view is 183 x 135.
  const ScrollView view = ArrangeScrollContent(c.root, {200, 150}, 17, 15, 1000, 1000, c.metrics);
  EXPECT_TRUE(view.bars.horizontal && view.bars.vertical);
  EXPECT_EQ(view.content.width, 300);
  EXPECT_EQ(view.x, 300 - 183);
  EXPECT_EQ(view.y, 640 - 135);
  // The last block's bottom right corner is the view's.
  EXPECT_EQ(c.root.children[2]->placed.bottom, 135);
  EXPECT_EQ(c.root.placed.right, 183);
}

// The content is stretched to the view's 500 x 700, which leaves nothing to scroll, so the
// requested 40 and 60 both become 0.
TEST(ScrollTest, ContentThatFitsIsNotScrolled) {
  Content c;
  const ScrollView view = ArrangeScrollContent(c.root, {500, 700}, 17, 15, 40, 60, c.metrics);
  EXPECT_FALSE(view.bars.horizontal || view.bars.vertical);
  EXPECT_EQ(view.x, 0);
  EXPECT_EQ(view.y, 0);
  EXPECT_EQ(Describe(c.root.placed), Describe({0, 0, 500, 700}));
}

}  // namespace
}  // namespace ui::detail
