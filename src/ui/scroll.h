// The arithmetic of ui::ScrollArea: which scroll bars a view needs, where
// its content lies, and how far the bar's arrows, its page clicks and the
// mouse wheel move it. All in device pixels.
//
// Plain arithmetic, built and tested on every build; the window code
// (form_scroll-win32.cpp) hands in the system's sizes and carries the results
// out to the scroll bars and the controls.
#pragma once

#include "ui/geometry.h"
#include "ui/layout.h"

namespace ui::detail {

// The scroll bars a view shows and the room left for its content.
struct ScrollBarsPlan {
  bool horizontal = false;
  bool vertical = false;
  Extent viewport;  // the view without the bars it shows
};

// For a view of `available` pixels (its client area without bars) and
// content that needs at least `content`: a bar is shown in each direction
// where the content is larger than the view, counting the room the other
// bar takes when that one is shown (a vertical bar can make a horizontal one
// necessary, and the other way round). `bar_width` is the width of a
// vertical bar, `bar_height` the height of a horizontal one.
ScrollBarsPlan PlanScrollBars(Extent available, Extent content, int bar_width, int bar_height);

// The largest scroll position: how much of `content` lies beyond a
// `viewport`, never below 0.
int MaxScrollPosition(int content, int viewport);
// `position` held within 0 and MaxScrollPosition.
int ClampScrollPosition(int position, int content, int viewport);

enum class ScrollAction {
  kLineBack,     // the arrow at the start of the bar
  kLineForward,  // the arrow at the end
  kPageBack,     // a click on the bar before its thumb
  kPageForward,  // after it
  kToStart,
  kToEnd,
  kToPosition,  // the thumb dragged to `target`
};

// The position after `action`, clamped: a line moves by `line` pixels, a
// page by the viewport less one line (at least one line), so that a line of
// what was seen stays in view.
int ScrollPositionAfter(ScrollAction action, int position, int target, int line, int content, int viewport);

// One notch of the mouse wheel (WHEEL_DELTA).
inline constexpr int kWheelNotch = 120;
// The system's "one screen at a time" wheel setting, as lines_per_notch.
inline constexpr int kWheelPage = -1;

struct WheelScroll {
  int pixels = 0;     // to add to the scroll position
  int remainder = 0;  // wheel movement too small for a line yet: pending for the next turn
};

// Turning the wheel by `delta` (positive: away from the user) with
// `pending` left from earlier turns: every kWheelNotch / lines_per_notch of
// it scrolls one `line` back (away from the user) or forward; with
// kWheelPage every notch scrolls one viewport. lines_per_notch 0 scrolls
// nothing (and keeps nothing pending).
WheelScroll ScrollForWheel(int pending, int delta, int lines_per_notch, int line, int viewport);

// What a scroll area shows.
struct ScrollView {
  ScrollBarsPlan bars;
  Extent content;  // the content's size: its minimum, or the viewport where that is larger
  int x = 0;       // the scroll positions, clamped
  int y = 0;
};

// Measures `content` (a scroll area's layout), plans the bars for a view of
// `available` pixels and arranges the content at the scroll position (x, y)
// held within its range: the content's rectangle then starts at (-x, -y),
// in the coordinates of the view's client area.
ScrollView ArrangeScrollContent(LayoutItem& content, Extent available, int bar_width, int bar_height, int x, int y,
                                const LayoutMetrics& metrics);

}  // namespace ui::detail
