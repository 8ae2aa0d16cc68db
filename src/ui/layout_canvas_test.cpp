// How the layout measures the kinds made for pictures and choices: a canvas
// at the size its function gives for the DPI, a radio button as a check box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/layout.h"
#include "ui/metrics.h"

namespace ui::detail {
namespace {

// Fixed metrics in place of the window system's, so the expected numbers do not depend on
// installed fonts. The text and box sizes change with the DPI, but the extent of a text does not.
LayoutMetrics Metrics(int dpi) {
  LayoutMetrics m;
  m.dpi = dpi;
  m.text_height = dpi == 96 ? 13 : 20;
  m.check_box = dpi == 96 ? 13 : 20;
  m.text_size = [](const LayoutItem& item) {
    return item.kind == ItemKind::RadioButton ? Extent{40, 13} : Extent{0, 13};
  };
  return m;
}

TEST(LayoutCanvasTest, ACanvasTakesTheSizeItsFunctionGivesForTheDpi) {
  for (const int dpi : {96, 144}) {
    LayoutItem row;
    row.kind = ItemKind::Composite;
    row.arrangement = Arrangement::Horizontal;
    auto canvas = std::make_unique<LayoutItem>();
    canvas->kind = ItemKind::Canvas;
    // A 256-pixel picture with 6 pixels (at 96 DPI) around it.
    canvas->canvas_extent = [](int at) { return Extent{256 + 2 * ScaleToDpi(6, at), 100}; };
    auto spacer = std::make_unique<LayoutItem>();
    spacer->kind = ItemKind::Spacer;
    spacer->hgrow = metrics::kGrowEager;
    // The pointer stays good after the move below, which passes on ownership and leaves the item
    // where it is.
    LayoutItem* picture = canvas.get();
    row.children.push_back(std::move(canvas));
    row.children.push_back(std::move(spacer));
    const LayoutMetrics m = Metrics(dpi);
    Measure(row, m);
    // Far wider than needed, so that growth by the canvas would show. The spacer takes the spare
    // width, and the canvas keeps its height of 100 in the 300 on offer.
    Arrange(row, {0, 0, 1000, 300}, m);
    // 256 + 2 * 6 = 268 at 96 DPI and 256 + 2 * 9 = 274 at 144: the margin scales, the picture
    // does not.
    const int width = 256 + 2 * ScaleToDpi(6, dpi);
    EXPECT_EQ(picture->min.width, width) << dpi;
    EXPECT_EQ(picture->max.width, width) << dpi << ": it does not grow";
    EXPECT_EQ(picture->placed.right - picture->placed.left, width) << dpi;
    EXPECT_EQ(picture->placed.bottom - picture->placed.top, 100) << dpi;
  }
  // Without a function: nothing.
  LayoutItem empty;
  empty.kind = ItemKind::Canvas;
  // An empty std::function must not be called; MeasureLeaf tests for it and gives 0 x 0.
  Measure(empty, Metrics(96));
  EXPECT_EQ(empty.min.width, 0);
  EXPECT_EQ(empty.min.height, 0);
}

TEST(LayoutCanvasTest, ARadioButtonIsMeasuredAsACheckBox) {
  for (const int dpi : {96, 144}) {
    LayoutItem radio, check;
    radio.kind = ItemKind::RadioButton;
    check.kind = ItemKind::CheckBox;
    LayoutMetrics m = Metrics(dpi);
    // Metrics gives a text width to radio buttons only, so it is replaced here to make the two
    // kinds comparable.
    m.text_size = [](const LayoutItem&) { return Extent{40, 13}; };
    Measure(radio, m);
    Measure(check, m);
    EXPECT_EQ(radio.min.width, check.min.width) << dpi;
    EXPECT_EQ(radio.min.height, check.min.height) << dpi;
    EXPECT_GT(radio.min.width, 40 + m.check_box) << dpi << ": box, gap and text";
  }
}

TEST(LayoutCanvasTest, AScrollAreaIsALeafOfItsMinimumSizeThatTakesTheSpareRoom) {
  LayoutItem column;
  column.kind = ItemKind::Composite;
  column.arrangement = Arrangement::Vertical;
  auto area = std::make_unique<LayoutItem>();
  area->kind = ItemKind::ScrollArea;
  // In pixels at 96 DPI; at the 144 used below this becomes the 300 x 225 expected of the column.
  area->min96 = {200, 150};
  area->hgrow = metrics::kGrowEager;
  area->vgrow = metrics::kGrowEager;
  // Its content needs far more; the layout around does not see it.
  auto content = std::make_unique<LayoutItem>();
  content->kind = ItemKind::Spacer;
  content->min96 = {3000, 3000};
  // Measure descends only into composites and group boxes, so this child is not measured, and its
  // 3000 pixels do not reach the column.
  area->children.push_back(std::move(content));
  LayoutItem* view = area.get();
  column.children.push_back(std::move(area));
  const LayoutMetrics m = Metrics(144);
  Measure(column, m);
  EXPECT_EQ(column.min.width, 300);
  EXPECT_EQ(column.min.height, 225);
  // The column has no margins and a single child that grows both ways, so the view should reach
  // the far corner.
  Arrange(column, {0, 0, 800, 600}, m);
  EXPECT_EQ(view->placed.right, 800);
  EXPECT_EQ(view->placed.bottom, 600);
}

}  // namespace
}  // namespace ui::detail
