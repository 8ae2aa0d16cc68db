/*
 * Works out where the items of a form go, in two passes over the item tree. Measure goes from the
 * leaves up and stores each item's smallest and largest size and how eagerly it grows; Arrange
 * goes from the root down, shares the room out by those values and stores each item's rectangle.
 * Arrange therefore needs a Measure since the last change of text, font or DPI. Sizes in the
 * descriptions are for 96 DPI and are scaled here, while text sizes come through the callbacks in
 * LayoutMetrics. No window is touched.
 */
#include "ui/layout.h"

#include <algorithm>

#include "ui/metrics.h"

namespace ui::detail {
namespace {

// A control's own minimum size, before the limits of its description.
Extent MeasureLeaf(const LayoutItem& item, const LayoutMetrics& m) {
  const int th = m.text_height;
  switch (item.kind) {
    case ItemKind::Label: {
      const Extent text = m.text_size(item);
      return {text.width + 1, std::max(text.height, th)};
    }
    case ItemKind::LineEdit:
    case ItemKind::NumberEdit:
      return {m.Scale(metrics::kEditMinWidth),
              std::max(m.Scale(metrics::kEditHeight), th + m.Scale(metrics::kEditTextPadding))};
    case ItemKind::CheckBox:
    case ItemKind::RadioButton: {
      const Extent text = m.text_size(item);
      const int box = m.check_box;
      return {box + m.Scale(metrics::kCheckBoxGap) + text.width + m.Scale(2),
              std::max(box, th) + m.Scale(metrics::kCheckBoxPadding)};
    }
    case ItemKind::PushButton: {
      const Extent text = m.text_size(item);
      int width = std::max(m.Scale(metrics::kButtonMinWidth), text.width + m.Scale(metrics::kButtonTextPadding));
      // The description's maximum wins over the text: at 96 DPI a button that needs 200 for its
      // text but has a maximum of 120 measures 120.
      if (item.max96.width > 0) width = std::min(width, m.Scale(item.max96.width));
      const int height = std::max({m.Scale(metrics::kButtonHeight), th + m.Scale(metrics::kEditTextPadding),
                                   m.Scale(item.min_height96)});
      return {width, height};
    }
    case ItemKind::ComboBox: {
      // The field as a line edit's, its text beside the arrow button.
      const Extent text = m.text_size(item);
      return {std::max(m.Scale(metrics::kEditMinWidth),
                       text.width + m.Scale(metrics::kComboBoxTextPadding) + m.drop_down_button),
              std::max(m.Scale(metrics::kEditHeight), th + m.Scale(metrics::kEditTextPadding))};
    }
    case ItemKind::TextEdit:
      return {m.Scale(metrics::kTextEditMinWidth),
              std::max(m.Scale(metrics::kTextEditMinHeight), m.Scale(item.min_height96))};
    case ItemKind::Canvas: return item.canvas_extent ? item.canvas_extent(m.dpi) : Extent{0, 0};
    // These have no size of their own here; Measure can still raise the zero to the description's
    // minimum.
    case ItemKind::ImageView:
    case ItemKind::ScrollArea:
    case ItemKind::Spacer:
    case ItemKind::Composite:
    case ItemKind::GroupBox: break;
  }
  return {0, 0};
}

// The room a group box's frame takes around its layout.
Rect FrameInsets(const LayoutItem& item, const LayoutMetrics& m) {
  if (item.kind != ItemKind::GroupBox) return {0, 0, 0, 0};
  const int frame = m.Scale(metrics::kGroupBoxFrame);
  // Four insets rather than a rectangle; the top one is a line of text high, for the caption.
  return {frame, m.text_height, frame, frame};
}

Rect ScaledMargins(const LayoutItem& item, const LayoutMetrics& m) {
  const Rect frame = FrameInsets(item, m);
  return {frame.left + m.Scale(item.margins96.left), frame.top + m.Scale(item.margins96.top),
          frame.right + m.Scale(item.margins96.right), frame.bottom + m.Scale(item.margins96.bottom)};
}

int Span(const LayoutItem& parent, const LayoutItem& child) {
  // A span of 0 counts as 1, and a span of 5 in a grid of 3 columns as 3. The loops over a child's
  // columns rely on this to stay within the grid.
  return std::clamp(child.column_span, 1, std::max(1, parent.columns));
}

// Minimum column widths and row heights of a grid, and how each grows.
struct GridTracks {
  std::vector<int> col_min, col_max, col_grow, row_min, row_max, row_grow;
};

GridTracks MeasureTracks(const LayoutItem& item, const GridShape& shape, int spacing) {
  const int columns = std::max(1, item.columns);
  GridTracks t{std::vector<int>(columns, 0),    std::vector<int>(columns, 0),    std::vector<int>(columns, 0),
               std::vector<int>(shape.rows, 0), std::vector<int>(shape.rows, 0), std::vector<int>(shape.rows, 0)};
  for (size_t i = 0; i < item.children.size(); ++i) {
    const LayoutItem& child = *item.children[i];
    const int r = shape.row[i], c = shape.column[i];
    t.row_min[r] = std::max(t.row_min[r], child.min.height);
    t.row_grow[r] = std::max(t.row_grow[r], child.vgrow);
    // A spanning child counts for its row's height and growth, but does not make any column grow.
    if (Span(item, child) == 1) {
      t.col_min[c] = std::max(t.col_min[c], child.min.width);
      t.col_grow[c] = std::max(t.col_grow[c], child.hgrow);
    }
  }
  // Items spanning columns widen the last of them when they need more room.
  for (size_t i = 0; i < item.children.size(); ++i) {
    const LayoutItem& child = *item.children[i];
    const int span = Span(item, child);
    if (span == 1) continue;
    const int c = shape.column[i];
    int width = spacing * (span - 1);
    for (int k = c; k < c + span; ++k) width += t.col_min[k];
    // With spacing 6 and columns of 50 and 40, a child across both has 96; if it needs 120, the
    // second column becomes 64. This comes after the loop over single-column children because it
    // needs their final widths.
    if (width < child.min.width) t.col_min[c + span - 1] += child.min.width - width;
  }
  // A track that does not grow has its minimum as its maximum, so it never takes spare room.
  for (int c = 0; c < columns; ++c) t.col_max[c] = t.col_grow[c] > 0 ? kNoLimit : t.col_min[c];
  for (int r = 0; r < shape.rows; ++r) t.row_max[r] = t.row_grow[r] > 0 ? kNoLimit : t.row_min[r];
  return t;
}

int Sum(const std::vector<int>& values, int spacing) {
  int total = 0;
  for (int v : values) total += v;
  // Spacing goes between the entries only; the empty case is apart because size() - 1 would wrap
  // around.
  return total + (values.empty() ? 0 : spacing * static_cast<int>(values.size() - 1));
}

// Where an item goes inside the cell it was given.
Rect FitInCell(const LayoutItem& item, int x, int y, int width, int height, bool centre_vertically) {
  const int w = item.hgrow > 0 ? std::min(width, item.max.width) : std::min(width, item.min.width);
  const int h = item.vgrow > 0 ? std::min(height, item.max.height) : std::min(height, item.min.height);
  const int top = centre_vertically ? y + (height - h) / 2 : y;
  return {x, top, x + std::max(w, 0), top + std::max(h, 0)};
}

}  // namespace

// Fills the grid in reading order and starts a new row when a child does not fit in the rest of
// this one. In 3 columns, spans of 2, 2 and 1 land at row 0 column 0, row 1 column 0 and row 1
// column 2; the last cell of row 0 stays empty.
GridShape PlaceInGrid(const LayoutItem& grid) {
  GridShape shape;
  const int columns = std::max(1, grid.columns);
  int r = 0, c = 0;
  for (const auto& child : grid.children) {
    const int span = Span(grid, *child);
    if (c + span > columns) {
      ++r;
      c = 0;
    }
    shape.row.push_back(r);
    shape.column.push_back(c);
    c += span;
    if (c >= columns) {
      ++r;
      c = 0;
    }
  }
  // Column 0 means the last row was filled and r already counts past it, or that there are no
  // children and so no rows.
  shape.rows = c == 0 ? r : r + 1;
  return shape;
}

// Starts from the minimums and gives the spare room to the most eager tracks first; a lower level
// gets only what those above cannot take. When the minimums alone need more than `length`, they
// are returned as they are and the content runs past the end. The three vectors must be equally
// long.
std::vector<int> Distribute(int length, int spacing, const std::vector<int>& mins, const std::vector<int>& maxs,
                            const std::vector<int>& grows) {
  std::vector<int> sizes = mins;
  int extra = length - Sum(mins, spacing);
  for (int level = metrics::kGrowEager; level >= metrics::kGrowIfRoom && extra > 0; --level) {
    // Goes round again because a track that reaches its maximum leaves part of its share. With 10
    // spare for three tracks, of which the first can take 2, the first round gives 2, 3 and 3, the
    // second 1 more to each of the other two. Every round hands out at least one pixel, so the
    // loop ends.
    while (extra > 0) {
      std::vector<size_t> open;
      for (size_t i = 0; i < sizes.size(); ++i) {
        if (grows[i] == level && sizes[i] < maxs[i]) open.push_back(i);
      }
      if (open.empty()) break;
      const int share = extra / static_cast<int>(open.size());
      int remainder = extra % static_cast<int>(open.size());
      for (size_t i : open) {
        int want = share + (remainder > 0 ? 1 : 0);
        if (remainder > 0) --remainder;
        want = std::min(want, maxs[i] - sizes[i]);
        sizes[i] += want;
        extra -= want;
      }
    }
  }
  return sizes;
}

void Measure(LayoutItem& item, const LayoutMetrics& m) {
  if (!item.IsLayout()) {
    Extent size = MeasureLeaf(item, m);
    if (item.min96.width > 0) size.width = std::max(size.width, m.Scale(item.min96.width));
    if (item.min96.height > 0) size.height = std::max(size.height, m.Scale(item.min96.height));
    item.min = size;
    item.max = {item.hgrow > 0 ? kNoLimit : size.width, item.vgrow > 0 ? kNoLimit : size.height};
    // Never below the minimum, even if the description's maximum is smaller.
    if (item.max96.width > 0) item.max.width = std::max(size.width, m.Scale(item.max96.width));
    if (item.max96.height > 0) item.max.height = std::max(size.height, m.Scale(item.max96.height));
    return;
  }

  // A layout grows as eagerly as its most eager child. The values are worked out anew each time,
  // so whatever was set on the layout itself is overwritten.
  item.hgrow = 0;
  item.vgrow = 0;
  for (auto& child : item.children) {
    Measure(*child, m);
    item.hgrow = std::max(item.hgrow, child->hgrow);
    item.vgrow = std::max(item.vgrow, child->vgrow);
  }
  const int spacing = m.Scale(item.spacing96);
  Extent content{0, 0};
  if (item.arrangement == Arrangement::Grid) {
    const GridShape shape = PlaceInGrid(item);
    const GridTracks t = MeasureTracks(item, shape, spacing);
    content = {Sum(t.col_min, spacing), Sum(t.row_min, spacing)};
  } else {
    const bool vertical = item.arrangement == Arrangement::Vertical;
    std::vector<int> along;
    int across = 0;
    for (const auto& child : item.children) {
      along.push_back(vertical ? child->min.height : child->min.width);
      across = std::max(across, vertical ? child->min.width : child->min.height);
    }
    // Along the stack the children's sizes and the spacing add up; across it the largest child
    // decides.
    const int length = Sum(along, spacing);
    content = vertical ? Extent{across, length} : Extent{length, across};
  }
  const Rect margins = ScaledMargins(item, m);
  item.min = {content.width + margins.left + margins.right, content.height + margins.top + margins.bottom};
  if (item.kind == ItemKind::GroupBox) {
    // The caption must fit on the frame.
    const Extent caption = m.text_size(item);
    item.min.width = std::max(item.min.width, caption.width + m.Scale(20));
  }
  item.max = {item.hgrow > 0 ? kNoLimit : item.min.width, item.vgrow > 0 ? kNoLimit : item.min.height};
}

// `rect` is in the same coordinates as the root's, so a child's rectangle is not relative to its
// parent's.
void Arrange(LayoutItem& item, const Rect& rect, const LayoutMetrics& m) {
  item.placed = rect;
  if (!item.IsLayout()) return;
  const Rect margins = ScaledMargins(item, m);
  const int x0 = rect.left + margins.left, y0 = rect.top + margins.top;
  const int width = rect.right - rect.left - margins.left - margins.right;
  const int height = rect.bottom - rect.top - margins.top - margins.bottom;
  const int spacing = m.Scale(item.spacing96);

  if (item.arrangement == Arrangement::Grid) {
    const GridShape shape = PlaceInGrid(item);
    // Worked out again from the children's minimums rather than kept from Measure; both passes
    // must use the same spacing to agree on the tracks.
    const GridTracks t = MeasureTracks(item, shape, spacing);
    const std::vector<int> cols = Distribute(width, spacing, t.col_min, t.col_max, t.col_grow);
    const std::vector<int> rows = Distribute(height, spacing, t.row_min, t.row_max, t.row_grow);
    std::vector<int> col_x(cols.size()), row_y(rows.size());
    for (size_t c = 0, x = x0; c < cols.size(); x += cols[c] + spacing, ++c) col_x[c] = static_cast<int>(x);
    for (size_t r = 0, y = y0; r < rows.size(); y += rows[r] + spacing, ++r) row_y[r] = static_cast<int>(y);
    for (size_t i = 0; i < item.children.size(); ++i) {
      LayoutItem& child = *item.children[i];
      const int c = shape.column[i], r = shape.row[i], span = Span(item, child);
      // The spacing between the spanned columns belongs to the cell: columns of 50 and 64 with
      // spacing 6 give 120.
      int cell_width = spacing * (span - 1);
      for (int k = c; k < c + span; ++k) cell_width += cols[k];
      Arrange(child, FitInCell(child, col_x[c], row_y[r], cell_width, rows[r], true), m);
    }
    return;
  }

  const bool vertical = item.arrangement == Arrangement::Vertical;
  std::vector<int> mins, maxs, grows;
  for (const auto& child : item.children) {
    mins.push_back(vertical ? child->min.height : child->min.width);
    maxs.push_back(vertical ? child->max.height : child->max.width);
    grows.push_back(vertical ? child->vgrow : child->hgrow);
  }
  const std::vector<int> sizes = Distribute(vertical ? height : width, spacing, mins, maxs, grows);
  int pos = vertical ? y0 : x0;
  for (size_t i = 0; i < item.children.size(); ++i) {
    LayoutItem& child = *item.children[i];
    // In a row, children are centred in its height, so that a label lines up with a taller field
    // beside it; in a column they start at the top of their share.
    const Rect cell = vertical ? FitInCell(child, x0, pos, width, sizes[i], false)
                               : FitInCell(child, pos, y0, sizes[i], height, true);
    Arrange(child, cell, m);
    // Moves on by the share, not by the child's own height or width, so a child smaller than its
    // share leaves a gap and does not pull the next one up.
    pos += sizes[i] + spacing;
  }
}

}  // namespace ui::detail
