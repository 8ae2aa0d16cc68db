// Widget descriptions: plain aggregates, written with designated initialisers,
// that form the tree of a window or dialog. ui::BuildWindow and
// ui::RunDialog build the real controls from them in one step; a description
// with `.bind = &ref` fills `ref` with the handle of the control it made.
//
// Sizes are pixels at 96 DPI; the toolkit scales them by the window's DPI.
// Texts are UTF-8.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/image.h"

namespace ui {

// Layouts. Unset margins and spacing take the defaults of ui/metrics.h.
struct VBox {
  std::optional<Margins> margins;
  std::optional<int> spacing;
};
struct HBox {
  std::optional<Margins> margins;
  std::optional<int> spacing;
};
// Filled row by row; an item with a column span takes that many cells.
struct Grid {
  int columns = 1;
  std::optional<Margins> margins;
  std::optional<int> spacing;
};
using Layout = std::variant<VBox, HBox, Grid>;

struct Widget;
using Children = std::vector<Widget>;

// A framed, captioned group of children. Disabling it (GroupBoxControl)
// greys its caption; its children keep their own state.
struct GroupBox {
  GroupBoxControl* bind = nullptr;
  std::string title;
  Layout layout = VBox{};
  Children children;
  int column_span = 1;
};

// A frameless group of children (a row or column of its own).
struct Composite {
  Layout layout = HBox{};
  Children children;
  int column_span = 1;
};

enum class Stretch { None, Horizontal, Vertical };

// Empty room: with a stretch it takes the spare room in that direction,
// otherwise exactly width x height.
struct Spacer {
  Stretch stretch = Stretch::None;
  int width = 0;
  int height = 0;
  int column_span = 1;
};

struct Label {
  LabelControl* bind = nullptr;
  std::string text;
  int column_span = 1;
};

struct LineEdit {
  LineEditControl* bind = nullptr;
  std::string text;
  int column_span = 1;
};

// A single-line field for a number, without spin buttons. Typed text is read
// as a number, rounded to `decimals` places and held within [min_value,
// max_value]; with `share`, a number followed by "%" ("7.5%") is a share,
// held within that range; the field shows the value it holds again once it
// loses the focus (ui/number_field.h, ui/share_field.h).
struct NumberEdit {
  NumberEditControl* bind = nullptr;
  double value = 0;  // a number
  double min_value = 0;
  double max_value = 100;
  int decimals = 0;
  double increment = 1;             // the step of the Up and Down keys
  std::optional<ShareRange> share;  // none: numbers only
  int column_span = 1;
};

struct CheckBox {
  CheckBoxControl* bind = nullptr;
  std::string text;
  bool checked = false;
  int column_span = 1;
};

struct PushButton {
  PushButtonControl* bind = nullptr;
  std::string text;
  int max_width = 0;   // 0: none
  int min_height = 0;  // 0: the standard height
  std::function<void()> on_click;
  int column_span = 1;
};

// A multi-line text field.
struct TextEdit {
  TextEditControl* bind = nullptr;
  std::string text;
  bool read_only = false;
  bool vscroll = false;  // long lines wrap
  int min_height = 0;
  int column_span = 1;
};

// A picture, centred, over the parent's background: `picture` scaled to the
// largest size of its proportions that fits the view (which follows the window's DPI; give a picture made larger
// than the view's size at 96 DPI, and it stays crisp at high DPI).
struct ImageView {
  ImageViewControl* bind = nullptr;
  Size min_size;
  Size max_size;  // 0: none
  bool transparent_background = true;
  std::optional<Image> picture;
  int column_span = 1;
};

// A drop-down list of choices that takes no typing (a Win32 combo box of the
// drop-down-list style): the closed field shows the chosen item, as tall as
// a line edit and as wide as its longest item needs; a click or the arrow
// keys choose another. `selected` is the index chosen at first (-1: none).
struct ComboBox {
  ComboBoxControl* bind = nullptr;
  std::vector<std::string> items;
  int selected = 0;
  // After the user has chosen another item (or ComboBoxControl::SetSelected
  // has); not when the list closes on the item already chosen.
  std::function<void()> on_change;
  int column_span = 1;
};

// A round button among choices: radio buttons made one after another form
// one group, in which clicking one (or moving to it with the arrow keys)
// ticks it and unticks the others. The group is one stop of the Tab key.
struct RadioButton {
  std::string text;
  bool checked = false;
  std::function<void()> on_click;  // after the click has ticked it
  int column_span = 1;
};

// A surface the caller draws. `size` gives its size in device pixels for a
// DPI; it neither grows nor shrinks. `on_paint` draws all of it, `area` from
// (0, 0), whenever the system asks (CanvasControl::Redraw asks again).
struct Canvas {
  CanvasControl* bind = nullptr;
  std::function<Extent(int dpi)> size;
  std::function<void(HDC dc, const Rect& area, int dpi)> on_paint;
  int column_span = 1;
};

// A framed view of its children that scrolls. The children are laid out in
// the view's size or in the size they need, whichever is larger; where they
// need more, the view shows a scroll bar. The mouse wheel scrolls it, also
// when it turns over another control of the window. The view itself takes
// the spare room of its layout; `min_size` is its smallest size.
struct ScrollArea {
  Layout layout = VBox{};
  Children children;
  Size min_size;
  int column_span = 1;
};

struct Widget {
  using Node = std::variant<GroupBox, Composite, Spacer, Label, LineEdit, NumberEdit, CheckBox, PushButton, TextEdit,
                            ImageView, RadioButton, Canvas, ScrollArea, ComboBox>;
  template <typename T>
  Widget(T description) : node(std::move(description)) {}
  Node node;
};

// Menus. "&" marks the access key of the following letter.
struct Action {
  std::string text;
  int id = 0;  // the WM_COMMAND identifier
  std::function<void()> on_triggered;
  bool enabled = true;  // WindowControl::SetMenuItemEnabled changes it later
};
struct Separator {};
using MenuItem = std::variant<Action, Separator>;
struct Menu {
  std::string text;
  std::vector<MenuItem> items;
};

// A top-level window. `size` and `min_size` are its outer size; the toolkit
// makes both larger when the layout needs more room.
struct Window {
  WindowControl* bind = nullptr;
  std::string title;
  HICON icon = nullptr;  // the window takes ownership
  Size size;
  Size min_size;
  Layout layout = VBox{};
  std::vector<Menu> menu;
  // Files dropped anywhere on the window, in the order the system gives.
  std::function<void(const std::vector<std::string>& paths)> on_drop;
  Children children;
};

// A modal dialog over `owner`. Its size comes from its layout and min_size.
// Where a dialog goes once it is shown, before on_starting is raised.
enum class DialogPlacement {
  kSystem,                      // where the system puts it
  kCentredOnOwner,              // centred on its owner (centerDialogOnParent), even past the screen's edge
  kCentredOnOwnerWithinScreen,  // the same, then moved into the owner's screen's work area
};

struct Dialog {
  DialogControl* bind = nullptr;
  std::string title;
  HWND owner = nullptr;
  Size min_size;
  // The size it opens with, when larger than what its layout needs; never
  // larger than the work area of the owner's screen. 0: none.
  Size size;
  Layout layout = VBox{};
  // The button that Enter presses (read after the controls are made).
  PushButtonControl* default_button = nullptr;
  // The button that Escape presses; without one Escape does nothing.
  PushButtonControl* cancel_button = nullptr;
  DialogPlacement placement = DialogPlacement::kSystem;
  // Raised once, after the dialog is shown and placed and before its loop
  // takes input.
  std::function<void()> on_starting;
  Children children;
};

}  // namespace ui
