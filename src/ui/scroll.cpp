/*
 * Works out which scroll bars a view needs, how far an action or a wheel turn moves it, and where
 * its content lies. Nothing is remembered between calls: the caller passes in the position and the
 * pending wheel movement and gets new values back. ArrangeScrollContent joins the steps, from
 * measuring to arranging.
 */
#include "ui/scroll.h"

#include <algorithm>

namespace ui::detail {

ScrollBarsPlan PlanScrollBars(Extent available, Extent content, int bar_width, int bar_height) {
  ScrollBarsPlan plan;
  // Each bar that shows takes room from the other direction: settle both in
  // at most two rounds (a bar once needed stays needed when room shrinks).
  for (int round = 0; round < 2; ++round) {
    const int width = available.width - (plan.vertical ? bar_width : 0);
    const int height = available.height - (plan.horizontal ? bar_height : 0);
    // Content of 190 x 300 in a 200 x 100 view with a bar 17 wide: round one finds only the height
    // too large, round two sees 190 against 183 and adds the horizontal bar.
    plan.horizontal = plan.horizontal || content.width > width;
    plan.vertical = plan.vertical || content.height > height;
  }
  plan.viewport = {std::max(0, available.width - (plan.vertical ? bar_width : 0)),
                   std::max(0, available.height - (plan.horizontal ? bar_height : 0))};
  return plan;
}

int MaxScrollPosition(int content, int viewport) { return std::max(0, content - viewport); }

int ClampScrollPosition(int position, int content, int viewport) {
  return std::clamp(position, 0, MaxScrollPosition(content, viewport));
}

int ScrollPositionAfter(ScrollAction action, int position, int target, int line, int content, int viewport) {
  const int page = std::max(line, viewport - line);
  int next = position;
  switch (action) {
    case ScrollAction::kLineBack: next = position - line; break;
    case ScrollAction::kLineForward: next = position + line; break;
    case ScrollAction::kPageBack: next = position - page; break;
    case ScrollAction::kPageForward: next = position + page; break;
    case ScrollAction::kToStart: next = 0; break;
    case ScrollAction::kToEnd: next = MaxScrollPosition(content, viewport); break;
    case ScrollAction::kToPosition: next = target; break;
  }
  return ClampScrollPosition(next, content, viewport);
}

WheelScroll ScrollForWheel(int pending, int delta, int lines_per_notch, int line, int viewport) {
  const int total = pending + delta;
  // This must come before the division by lines_per_notch below.
  if (lines_per_notch == 0) return {0, 0};
  if (lines_per_notch == kWheelPage) {
    const int pages = total / kWheelNotch;  // toward zero: what is left keeps its sign
    return {-pages * viewport, total - pages * kWheelNotch};
  }
  // Three lines a notch take 40 units each. Above 120 lines the quotient would be 0, so it is held
  // at 1 to keep the next division valid.
  const int per_line = std::max(1, kWheelNotch / lines_per_notch);
  const int lines = total / per_line;
  return {-lines * line, total - lines * per_line};
}

ScrollView ArrangeScrollContent(LayoutItem& content, Extent available, int bar_width, int bar_height, int x, int y,
                                const LayoutMetrics& metrics) {
  // Measuring comes first because it fills in content.min, which the bars and the content size are
  // based on.
  Measure(content, metrics);
  ScrollView view;
  view.bars = PlanScrollBars(available, content.min, bar_width, bar_height);
  view.content = {std::max(content.min.width, view.bars.viewport.width),
                  std::max(content.min.height, view.bars.viewport.height)};
  view.x = ClampScrollPosition(x, view.content.width, view.bars.viewport.width);
  view.y = ClampScrollPosition(y, view.content.height, view.bars.viewport.height);
  // Both edges shift by the scroll position, so the rectangle keeps the content's full size.
  Arrange(content, {-view.x, -view.y, view.content.width - view.x, view.content.height - view.y}, metrics);
  return view;
}

}  // namespace ui::detail
