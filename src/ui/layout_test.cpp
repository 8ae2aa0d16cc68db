/*
 * Checks the layout arithmetic against pixel numbers worked out by hand, with no window open.
 * Table tests cover rounding, sharing out a length and filling grid cells; the later tests build
 * small item trees and look at the sizes and rectangles left in them. A fixture stands in for the
 * window system: it holds the metrics of one DPI and a map from an item's address to its text
 * extent, which measuring reads through a callback. Trees have to be measured before they are
 * arranged, with the same metrics, because arranging builds on the measured minimums, maximums and
 * grow levels.
 */
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/metrics.h"

namespace ui::detail {
namespace {

using metrics::kGrowEager;
using metrics::kGrowIfRoom;
using metrics::kGrowNever;

// Turns a rectangle into text with its four edges, so a failed comparison prints both rectangles
// in full.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Reads `placed`, so the item must have been through Arrange. One string comparison covers the
// four edges, and EXPECT lets the remaining items of the same test still be reported.
void ExpectRect(const LayoutItem& item, const Rect& want, const std::string& what) {
  EXPECT_EQ(Describe(item.placed), Describe(want)) << what;
}

// A window system of fixed answers: text extents by item, a 13-pixel message
// font, 13-pixel check boxes at 96 DPI.
class Fixture {
 public:
  // Every DPI other than 96 gets the second set of numbers, which are the 96 DPI ones times 1.5
  // and rounded up (13 to 19.5 to 20, 17 to 25.5 to 26). They therefore suit 144 only; another DPI
  // needs values of its own.
  explicit Fixture(int dpi = 96) {
    metrics_.dpi = dpi;
    metrics_.text_height = dpi == 96 ? 13 : 20;
    metrics_.check_box = dpi == 96 ? 13 : 20;
    metrics_.drop_down_button = dpi == 96 ? 17 : 26;
    // The callback holds this fixture's address, so a fixture must stay where it was built: in a
    // copy, the callback would still read the map of the first one.
    metrics_.text_size = [this](const LayoutItem& item) {
      const auto found = texts_.find(&item);
      return found != texts_.end() ? found->second : Extent{0, metrics_.text_height};
    };
  }

  // A leaf with its text's extent.
  std::unique_ptr<LayoutItem> Leaf(ItemKind kind, Extent text = {}, int hgrow = kGrowNever, int vgrow = kGrowNever) {
    auto item = std::make_unique<LayoutItem>();
    item->kind = kind;
    item->hgrow = hgrow;
    item->vgrow = vgrow;
    // A text without width is left out of the map, so the callback answers with the text height
    // instead of a height of 0. The key stays valid when the item joins a tree, as moving the
    // unique_ptr does not move the item.
    if (text.width > 0) texts_[item.get()] = text;
    return item;
  }

  // Takes over the children and gives a frameless layout. Margins and spacing are at 96 DPI and
  // default to 0, not to the toolkit's defaults. The box's own grow levels are left alone here;
  // Measure derives them from the children.
  std::unique_ptr<LayoutItem> Box(Arrangement arrangement, std::vector<std::unique_ptr<LayoutItem>> children,
                                  Margins margins = {}, int spacing = 0, int columns = 1) {
    auto item = std::make_unique<LayoutItem>();
    item->kind = ItemKind::Composite;
    item->arrangement = arrangement;
    item->margins96 = margins;
    item->spacing96 = spacing;
    item->columns = columns;
    item->children = std::move(children);
    return item;
  }

  // Gives a text to an item that did not get one from Leaf, such as a group box with its caption.
  void SetText(const LayoutItem& item, Extent text) { texts_[&item] = text; }

  // The order matters: Arrange relies on the minimums and maximums that Measure stores in the
  // tree. `rect` is in device pixels and is not scaled.
  void Lay(LayoutItem& root, const Rect& rect) {
    Measure(root, metrics_);
    Arrange(root, rect, metrics_);
  }

  const LayoutMetrics& metrics() const { return metrics_; }

 private:
  LayoutMetrics metrics_;
  // Keys are borrowed addresses, used for lookup and not for access or ownership.
  std::map<const LayoutItem*, Extent> texts_;
};

// A braced vector would have to copy its elements, which unique_ptr forbids, so the items are
// moved in one by one. The comma fold runs left to right, which keeps the children in argument
// order.
template <typename... T>
std::vector<std::unique_ptr<LayoutItem>> Items(T... items) {
  std::vector<std::unique_ptr<LayoutItem>> out;
  (out.push_back(std::move(items)), ...);
  return out;
}

// The negative case tells apart ways of rounding: -7 * 144 / 96 is -10.5, which becomes -11, while
// truncating or adding a half and rounding down would both give -10.
TEST(ScaleToDpiTest, RoundsAsTheSystemDoes) {
  const struct {
    int pixels96, dpi, want;
  } cases[] = {
      {10, 96, 10},   {10, 144, 15},    {11, 144, 17},  // 16.5 rounds up
      {13, 120, 16},                                    // 16.25
      {7, 144, 11},                                     // 10.5
      {-7, 144, -11},                                   // halves away from zero
      {0, 192, 0},    {550, 192, 1100},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleToDpi(c.pixels96, c.dpi), c.want) << c.pixels96 << " at " << c.dpi;
}

// Minimums and spacing come off the length first, then the rest is shared by grow level. In
// "if-room items once the eager ones are full", 100 - 50 leaves 50: the eager item takes 10 to
// reach its maximum of 40, and the other gets the remaining 40 on top of its 20. In "never beyond
// a maximum" the sizes add up to 75 of 200, so the result need not fill the length.
TEST(DistributeTest, Table) {
  const struct {
    const char* what;
    int length, spacing;
    std::vector<int> mins, maxs, grows, want;
  } cases[] = {
      {"no room to spare", 50, 0, {20, 30}, {kNoLimit, kNoLimit}, {kGrowEager, kGrowEager}, {20, 30}},
      {"less room than the minimums: minimums", 10, 5, {20, 30}, {20, 30}, {kGrowNever, kGrowNever}, {20, 30}},
      {"equal shares", 110, 0, {20, 30}, {kNoLimit, kNoLimit}, {kGrowEager, kGrowEager}, {50, 60}},
      {"the remainder goes to the first",
       103,
       0,
       {0, 0, 0},
       {kNoLimit, kNoLimit, kNoLimit},
       {kGrowEager, kGrowEager, kGrowEager},
       {35, 34, 34}},
      {"spacing counts", 110, 10, {20, 30}, {kNoLimit, kNoLimit}, {kGrowEager, kGrowEager}, {45, 55}},
      {"eager items first", 100, 0, {20, 30}, {kNoLimit, kNoLimit}, {kGrowIfRoom, kGrowEager}, {20, 80}},
      {"if-room items once the eager ones are full",
       100,
       0,
       {20, 30},
       {kNoLimit, 40},
       {kGrowIfRoom, kGrowEager},
       {60, 40}},
      {"never beyond a maximum", 200, 0, {20, 30}, {25, 50}, {kGrowEager, kGrowIfRoom}, {25, 50}},
      {"a maximum reached frees room for the others",
       100,
       0,
       {0, 0},
       {10, kNoLimit},
       {kGrowEager, kGrowEager},
       {10, 90}},
      {"items that never grow keep their minimum",
       100,
       0,
       {20, 30},
       {kNoLimit, kNoLimit},
       {kGrowNever, kGrowNever},
       {20, 30}},
      {"nothing to share out", 0, 6, {}, {}, {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Distribute(c.length, c.spacing, c.mins, c.maxs, c.grows), c.want) << c.what;
}

// Cells skipped by a wide item stay empty. With three columns and spans 1, 1, 2, 1, the third item
// finds one free cell in row 0 and moves to row 1, column 0; the last one follows it at column 2
// and does not go back to fill row 0.
TEST(PlaceInGridTest, Table) {
  const struct {
    const char* what;
    int columns;
    std::vector<int> spans;
    std::vector<int> rows, cols;
    int row_count;
  } cases[] = {
      {"row by row", 2, {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, 2},
      {"an incomplete last row", 2, {1, 1, 1}, {0, 0, 1}, {0, 1, 0}, 2},
      {"a span of both columns takes a row", 2, {1, 1, 2, 1, 1}, {0, 0, 1, 2, 2}, {0, 1, 0, 0, 1}, 3},
      {"a span that does not fit starts the next row", 3, {1, 1, 2, 1}, {0, 0, 1, 1}, {0, 1, 0, 2}, 2},
      {"a span beyond the columns counts as all of them", 2, {5, 1}, {0, 1}, {0, 0}, 2},
      {"a span below 1 counts as 1", 2, {0, -3}, {0, 0}, {0, 1}, 1},
      {"no columns count as one", 0, {1, 1}, {0, 1}, {0, 0}, 2},
      {"no children", 3, {}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    LayoutItem grid;
    grid.arrangement = Arrangement::Grid;
    grid.columns = c.columns;
    // The children are blank and unmeasured, since placement depends on the spans and the column
    // count alone. Spans go in unclamped, so that 0, -3 and 5 reach PlaceInGrid as they are.
    for (int span : c.spans) {
      grid.children.push_back(std::make_unique<LayoutItem>());
      grid.children.back()->column_span = span;
    }
    const GridShape shape = PlaceInGrid(grid);
    EXPECT_EQ(shape.row, c.rows) << c.what;
    EXPECT_EQ(shape.column, c.cols) << c.what;
    EXPECT_EQ(shape.rows, c.row_count) << c.what;
  }
}

// The text is 40 wide at both DPIs because extents arrive in device pixels; the constants around
// it are what scales. A check box at 144 DPI is 20 + 5 = 25 high, its padding of 3 having become
// 4.5 and then 5. A button's 40 + 16 = 56 stays below its minimum of 75.
TEST(MeasureTest, StandardControlsAt96And144Dpi) {
  // Each control's minimum from the metrics of ui/metrics.h, with a text
  // of 40 x 13 (20 at 144 DPI).
  const struct {
    ItemKind kind;
    Extent at96, at144;
  } cases[] = {
      {ItemKind::Label, {41, 13}, {41, 20}},
      {ItemKind::LineEdit, {60, 23}, {90, 35}},  // 20 + 12 < 35
      {ItemKind::NumberEdit, {60, 23}, {90, 35}},
      {ItemKind::CheckBox, {13 + 4 + 40 + 2, 16}, {20 + 6 + 40 + 3, 25}},
      {ItemKind::PushButton, {75, 23}, {113, 35}},  // wider than text + padding
      {ItemKind::TextEdit, {100, 50}, {150, 75}},
      // The widest item, its padding and the arrow button; at 144 DPI the
      // line edit's minimum width is more.
      {ItemKind::ComboBox, {40 + 12 + 17, 23}, {90, 35}},
      {ItemKind::ImageView, {0, 0}, {0, 0}},
      {ItemKind::Spacer, {0, 0}, {0, 0}},
  };
  for (const int dpi : {96, 144}) {
    Fixture f(dpi);
    for (const auto& c : cases) {
      // The image view and the spacer get the text too, which shows that their minimum of 0 x 0
      // ignores it.
      auto item = f.Leaf(c.kind, {40, f.metrics().text_height});
      Measure(*item, f.metrics());
      const Extent want = dpi == 96 ? c.at96 : c.at144;
      EXPECT_EQ(item->min.width, want.width) << static_cast<int>(c.kind) << " at " << dpi;
      EXPECT_EQ(item->min.height, want.height) << static_cast<int>(c.kind) << " at " << dpi;
      // Leaf's default grow level is kGrowNever, which pins the maximum to the minimum.
      EXPECT_EQ(item->max.width, item->min.width) << "no growth: the maximum is the minimum";
    }
  }
}

TEST(MeasureTest, DescriptionLimits) {
  Fixture f;
  // A long button text stops at the maximum width; the minimum height wins.
  auto button = f.Leaf(ItemKind::PushButton, {200, 13}, kGrowIfRoom);
  // The text asks for 200 + 16 = 216, so the maximum cuts the minimum down to 100 as well. The
  // height of 0 sets no limit, which leaves the 35 below in force.
  button->max96 = {100, 0};
  button->min_height96 = 35;
  Measure(*button, f.metrics());
  EXPECT_EQ(button->min.width, 100);
  EXPECT_EQ(button->min.height, 35);
  EXPECT_EQ(button->max.width, 100);
  EXPECT_EQ(button->max.height, 35);
  // A fixed-size image view: minimum and maximum 110 x 110.
  auto view = f.Leaf(ItemKind::ImageView);
  // An image view has no size of its own, so equal limits alone fix it at 110.
  view->min96 = {110, 110};
  view->max96 = {110, 110};
  Measure(*view, f.metrics());
  EXPECT_EQ(view->min.width, 110);
  EXPECT_EQ(view->max.height, 110);
  // A growing text edit: no maximum, its own minimum height.
  auto log = f.Leaf(ItemKind::TextEdit, {}, kGrowEager, kGrowEager);
  log->min_height96 = 150;
  Measure(*log, f.metrics());
  EXPECT_EQ(log->min.height, 150);
  // kNoLimit is a quarter of INT_MAX, which leaves headroom for adding a few such maximums without
  // overflow.
  EXPECT_EQ(log->max.width, kNoLimit);
  EXPECT_EQ(log->max.height, kNoLimit);
}

TEST(ArrangeTest, HorizontalBoxCentresAcrossAndSharesAlong) {
  Fixture f;
  auto root = f.Box(Arrangement::Horizontal,
                    Items(f.Leaf(ItemKind::LineEdit, {}, kGrowEager),
                          f.Leaf(ItemKind::PushButton, {50, 13}, kGrowIfRoom), f.Leaf(ItemKind::Label, {30, 13})),
                    MarginsAll(10), 6);
  // The limit lies above the button's 75 on purpose: the button could take 25 more, so its staying
  // at 75 shows that the eager edit goes first.
  root->children[1]->max96 = {100, 0};
  f.Lay(*root, {0, 0, 300, 60});
  // Width 280 inside the margins, 12 of it spacing: the edit, which wants
  // the room most, takes all that the button's 75 and the label's 31 leave
  // (162), though the button could grow to 100; all centred in 40 of height.
  ExpectRect(*root->children[0], {10, 18, 172, 41}, "edit");
  ExpectRect(*root->children[1], {178, 18, 253, 41}, "button");
  // Centring rounds down: the label has (40 - 13) / 2 = 13 pixels above it and starts at 10 + 13 =
  // 23; the button has (40 - 23) / 2 = 8 and starts at 18.
  ExpectRect(*root->children[2], {259, 23, 290, 36}, "label");
  EXPECT_EQ(root->min.width, 10 + 60 + 6 + 75 + 6 + 31 + 10);
  EXPECT_EQ(root->min.height, 10 + 23 + 10);
}

TEST(ArrangeTest, VerticalBoxKeepsItemsAtTheTopAndGivesExtraToTheGrowingOne) {
  Fixture f;
  auto root = f.Box(Arrangement::Vertical,
                    Items(f.Leaf(ItemKind::CheckBox, {40, 13}), f.Leaf(ItemKind::TextEdit, {}, kGrowEager, kGrowEager),
                          f.Leaf(ItemKind::PushButton, {40, 13}, kGrowIfRoom)),
                    MarginsAll(11), 6);
  f.Lay(*root, {0, 0, 200, 200});
  // Height 178: 16 + 50 + 23 + 12 of spacing leave 77 for the text edit.
  ExpectRect(*root->children[0], {11, 11, 11 + 59, 11 + 16}, "check box: its own width, at the start");
  ExpectRect(*root->children[1], {11, 33, 189, 33 + 127}, "text edit: all the extra room");
  // Its bottom edge of 189 is the rectangle's 200 less the margin of 11, so the three items and
  // two gaps use up the height exactly.
  ExpectRect(*root->children[2], {11, 166, 189, 189}, "button: the full width, it may grow");
}

TEST(ArrangeTest, GridWithASpanningItem) {
  // The main window's "Beállítások" group: label and field, a check box
  // across both columns, then two rows of two check boxes.
  Fixture f;
  auto root = f.Box(Arrangement::Grid,
                    Items(f.Leaf(ItemKind::Label, {60, 13}), f.Leaf(ItemKind::NumberEdit, {}, kGrowEager),
                          f.Leaf(ItemKind::CheckBox, {250, 13}), f.Leaf(ItemKind::CheckBox, {100, 13}),
                          f.Leaf(ItemKind::CheckBox, {90, 13}), f.Leaf(ItemKind::CheckBox, {150, 13}),
                          f.Leaf(ItemKind::CheckBox, {170, 13})),
                    {}, 6, 2);
  // The limit holds for the field and not for its column, which still grows to 400 - 169 - 6 =
  // 225.
  root->children[1]->max96 = {60, 0};
  root->children[2]->column_span = 2;
  f.Lay(*root, {0, 0, 400, 100});
  // Column 1 is as wide as its widest single cell (169, row 4); column 2
  // takes the rest, since the number field's place grows, but the field
  // keeps its maximum of 60 at the column's start.
  const int col2 = 169 + 6;
  ExpectRect(*root->children[0], {0, 5, 61, 18}, "label, centred in its 23-pixel row");
  ExpectRect(*root->children[1], {col2, 0, col2 + 60, 23}, "number field, as wide as a number needs");
  // No grow level was set on the root; Measure raised it from the number field, so a layout around
  // this grid would know to give it room.
  EXPECT_EQ(root->hgrow, kGrowEager) << "the grid still takes the spare width";
  // Its 13 + 4 + 250 + 2 = 269 fits into the columns' minimums of 169 + 6 + 189, so the span
  // widens neither column.
  ExpectRect(*root->children[2], {0, 29, 269, 45}, "spanning check box");
  ExpectRect(*root->children[3], {0, 51, 119, 67}, "row 3, column 1");
  ExpectRect(*root->children[4], {col2, 51, col2 + 109, 67}, "row 3, column 2");
  ExpectRect(*root->children[5], {0, 73, 169, 89}, "row 4, column 1");
  // Rows keep their minimum heights because no item grows vertically: the last ends at 89, and 11
  // of the 100 pixels stay unused.
  ExpectRect(*root->children[6], {col2, 73, col2 + 189, 89}, "row 4, column 2");
  EXPECT_EQ(root->min.height, 23 + 16 + 16 + 16 + 3 * 6);
}

TEST(ArrangeTest, SpanningItemWidensTheLastColumnItCovers) {
  Fixture f;
  auto root = f.Box(Arrangement::Grid,
                    Items(f.Leaf(ItemKind::Label, {20, 13}), f.Leaf(ItemKind::Label, {20, 13}),
                          f.Leaf(ItemKind::Label, {200, 13})),
                    {}, 6, 2);
  root->children[2]->column_span = 2;
  Measure(*root, f.metrics());
  // 21 + 6 + 21 = 48 < 201: the second column takes the difference.
  EXPECT_EQ(root->min.width, 201);
  Arrange(*root, {0, 0, 201, 32}, f.metrics());
  // The label keeps its own width of 21 inside the widened column, so this checks where the column
  // starts, not how wide it is.
  ExpectRect(*root->children[1], {27, 0, 48, 13}, "second column starts after the first's 21");
}

TEST(ArrangeTest, GroupBoxFrameAndCaption) {
  Fixture f;
  auto group = f.Box(Arrangement::Horizontal, Items(f.Leaf(ItemKind::LineEdit, {}, kGrowEager)),
                     {metrics::kGroupBoxMarginSide, metrics::kGroupBoxMarginTop, metrics::kGroupBoxMarginSide,
                      metrics::kGroupBoxMarginBottom},
                     6);
  // Set before Measure, since the kind decides whether a frame and a caption are counted.
  group->kind = ItemKind::GroupBox;
  f.SetText(*group, {150, 13});
  Measure(*group, f.metrics());
  // The caption needs 150 + 20; the frame takes the text height on top and 2
  // pixels on the other sides.
  EXPECT_EQ(group->min.width, 170);
  EXPECT_EQ(group->min.height, 13 + 2 + 23 + 4 + 2);
  Arrange(*group, {10, 20, 310, 90}, f.metrics());
  ExpectRect(*group, {10, 20, 310, 90}, "the frame takes the whole rectangle");
  // Inside: 2 + 9 from the sides, 13 + 2 from the top, 2 + 4 from the
  // bottom; the field centred in the 49 pixels of height left.
  ExpectRect(*group->children[0], {21, 48, 299, 71}, "the field inside the frame and margins");
}

TEST(ArrangeTest, CentredRowOfTheAboutDialog) {
  // A spacer, the item, a spacer: the item stands in the middle.
  Fixture f;
  auto row = f.Box(Arrangement::Horizontal,
                   Items(f.Leaf(ItemKind::Spacer, {}, kGrowEager), f.Leaf(ItemKind::Label, {79, 13}),
                         f.Leaf(ItemKind::Spacer, {}, kGrowEager)),
                   MarginsAll(11), 6);
  // Inside the margins are 278 pixels; the label's 80 and two gaps of 6 leave 186, so each spacer
  // gets 93 and the label starts at 11 + 93 + 6 = 110.
  f.Lay(*row, {0, 0, 300, 35});
  ExpectRect(*row->children[1], {110, 11, 190, 24}, "the label in the middle");
  EXPECT_EQ(row->children[0]->placed.right - row->children[0]->placed.left,
            row->children[2]->placed.right - row->children[2]->placed.left);
}

TEST(ArrangeTest, LayoutsScaleWithTheDpi) {
  Fixture f(144);
  auto root = f.Box(Arrangement::Vertical, Items(f.Leaf(ItemKind::LineEdit, {}, kGrowEager)), MarginsAll(10), 6);
  // The rectangle is already in device pixels, so 300 stays 300 while the margins scale. The field
  // does not grow vertically and keeps 35 of the 70 pixels between the margins.
  f.Lay(*root, {0, 0, 300, 100});
  ExpectRect(*root->children[0], {15, 15, 285, 15 + 35}, "margins of 10 are 15 at 144 DPI");
}

}  // namespace
}  // namespace ui::detail
