// The layout tree behind a window or dialog: one item per control, spacer or
// layout, measured and arranged in device pixels for the window's DPI.
//
// Measuring gives every item its minimum size (and, where it has one, its
// maximum); arranging places the items in a rectangle. Extra room in a box or
// grid goes to the items that want it most (gui/ui/metrics.h: kGrowEager
// before kGrowIfRoom), shared equally, never beyond an item's maximum. An
// item that does not grow across a box keeps its minimum there: at the start
// of a vertical box, centred in a horizontal one.
#pragma once

#include <windows.h>

#include <climits>
#include <memory>
#include <vector>

#include "gui/ui/widgets.h"

namespace ui::detail {

enum class ItemKind {
  Label, LineEdit, NumberEdit, CheckBox, PushButton, TextEdit, ImageView, Spacer,
  Box,       // a frameless layout
  GroupBox,  // a layout inside a group box frame (hwnd is the frame)
};

enum class Arrangement { Vertical, Horizontal, Grid };

// What measuring needs from the window: its DPI and the message font.
struct Metrics {
  UINT dpi = 96;
  HDC dc = nullptr;  // with the message font selected
  int text_height = 0;

  int Scale(int pixels96) const { return MulDiv(pixels96, static_cast<int>(dpi), 96); }
  SIZE TextSize(HWND hwnd) const;
};

inline constexpr int kNoLimit = INT_MAX / 4;

struct LayoutItem {
  ItemKind kind = ItemKind::Box;
  HWND hwnd = nullptr;
  int column_span = 1;
  // Limits given by the description, at 96 DPI; 0 means none.
  Size min96;
  Size max96;
  int min_height96 = 0;
  int hgrow = 0;  // a metrics::kGrow* level
  int vgrow = 0;
  // Layouts.
  Arrangement arrangement = Arrangement::Vertical;
  int columns = 1;
  Margins margins96;
  int spacing96 = 0;
  std::vector<std::unique_ptr<LayoutItem>> children;

  // Results of Measure, in device pixels.
  SIZE min{};
  SIZE max{};
};

void Measure(LayoutItem& item, const Metrics& metrics);
void Arrange(LayoutItem& item, const RECT& rect, const Metrics& metrics);

// Splits `length` among items with these minimum sizes, maximum sizes and
// grow levels, `spacing` apart; the result is each item's size.
std::vector<int> Distribute(int length, int spacing, const std::vector<int>& mins,
                            const std::vector<int>& maxs, const std::vector<int>& grows);

}  // namespace ui::detail
