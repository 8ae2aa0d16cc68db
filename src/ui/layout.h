// The layout tree behind a window or dialog: one item per control, spacer or
// layout, measured and arranged in device pixels for the window's DPI.
//
// Measuring gives every item its minimum size (and, where it has one, its
// maximum); arranging places the items in a rectangle. Extra room in a box or
// grid goes to the items that want it most (ui/metrics.h: kGrowEager
// before kGrowIfRoom), shared equally, never beyond an item's maximum. An
// item that does not grow across a box keeps its minimum there: at the start
// of a vertical box, centred in a horizontal one.
//
// Plain arithmetic, built and tested on every build: what it needs to know of
// the window system (text extents, a check box's size) comes in through
// LayoutMetrics, and where each item goes comes out in LayoutItem::placed, for
// the window code to move its controls there.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "ui/geometry.h"

namespace ui::detail {

enum class ItemKind {
  Label,
  LineEdit,
  NumberEdit,
  CheckBox,
  PushButton,
  TextEdit,
  ImageView,
  Spacer,
  Composite,  // a frameless layout
  GroupBox,   // a layout inside a group box frame (the item's control is the frame)
  RadioButton,
  Canvas,  // its size comes from canvas_extent
  // A view of its own layout (the item's one child), which it scrolls: to the
  // layout around it a leaf of its description's minimum size
  // (ui/scroll.h arranges what is inside).
  ScrollArea,
  // A drop-down list: its text is its longest item.
  ComboBox,
};

enum class Arrangement { Vertical, Horizontal, Grid };

inline constexpr int kNoLimit = INT_MAX / 4;
inline constexpr int kNoControl = -1;

struct LayoutItem {
  ItemKind kind = ItemKind::Composite;
  // The native control the item stands for, by its number in the form that
  // made it; kNoControl for spacers and frameless layouts.
  int control = kNoControl;
  int column_span = 1;
  // Limits given by the description, at 96 DPI; 0 means none.
  Size min96;
  Size max96;
  int min_height96 = 0;
  int hgrow = 0;  // a metrics::kGrow* level
  int vgrow = 0;
  // A canvas: its size in device pixels at a DPI.
  std::function<Extent(int dpi)> canvas_extent;
  // Layouts.
  Arrangement arrangement = Arrangement::Vertical;
  int columns = 1;
  Margins margins96;
  int spacing96 = 0;
  std::vector<std::unique_ptr<LayoutItem>> children;

  // Results of Measure, in device pixels.
  Extent min;
  Extent max;
  // Result of Arrange: the item's rectangle in its window's client area.
  Rect placed;

  bool IsLayout() const { return kind == ItemKind::Composite || kind == ItemKind::GroupBox; }
};

// What measuring needs from the window system, for the window's DPI.
struct LayoutMetrics {
  int dpi = 96;
  int text_height = 0;       // of the message font
  int check_box = 0;         // the side of a check box's box
  int drop_down_button = 0;  // the width of a drop-down list's arrow button
  // The extent of an item's text in its control's own font (of a drop-down
  // list: its widest item's); {0, text_height} for an empty text.
  std::function<Extent(const LayoutItem&)> text_size;

  int Scale(int pixels96) const { return ScaleToDpi(pixels96, dpi); }
};

void Measure(LayoutItem& item, const LayoutMetrics& metrics);
// Places `item` (measured before) and everything in it within `rect`.
void Arrange(LayoutItem& item, const Rect& rect, const LayoutMetrics& metrics);

// Splits `length` among items with these minimum sizes, maximum sizes and
// grow levels, `spacing` apart; the result is each item's size.
std::vector<int> Distribute(int length, int spacing, const std::vector<int>& mins, const std::vector<int>& maxs,
                            const std::vector<int>& grows);

// Where a grid's children go: filled row by row, an item taking as many cells
// as its column span (held within 1 and the column count) says; an item that
// does not fit into what is left of a row starts the next.
struct GridShape {
  int rows = 0;
  std::vector<int> row;     // per child
  std::vector<int> column;  // per child
};
GridShape PlaceInGrid(const LayoutItem& grid);

}  // namespace ui::detail
