// What a top-level window and a dialog share: the controls built from the
// description, the layout tree, the message font for the window's DPI, the
// command handlers, and the handling of the messages that drive them.
//
// Its parts are defined by job:
//   form-win32.cpp         the form of a window, message dispatch, control hooks
//   form_build-win32.cpp   the controls and layout tree made from a description
//   form_menu-win32.cpp    the menu bar
//   form_fonts-win32.cpp   the message font for the DPI, fallback faces of labels
//   form_layout-win32.cpp  measuring the controls and moving them into place
//   form_scroll-win32.cpp  scroll areas: their window class, content and scrolling
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui/scroll.h"
#include "ui/widgets.h"
#include "ui/window_messages.h"

namespace ui::detail {

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form();

  // Makes the menu bar and its handlers.
  HMENU BuildMenu(const std::vector<Menu>& menus);
  // Makes the controls of `children` as children of hwnd, in order, and the
  // layout tree over them.
  void BuildContent(const Layout& layout, const Children& children);

  // Font, minimum sizes and layout for the window's current DPI.
  void ApplyDpi(UINT dpi);
  void Relayout();
  // After the text of one of the form's controls has changed: a label gets
  // the font its new text needs and the window is laid out again, so that the
  // label is as wide as its new text.
  void TextChanged(HWND control);
  // The smallest outer size at which every item has its minimum size.
  SIZE LayoutMinOuterSize() const;
  // The larger of that and `requested` (at 96 DPI, scaled).
  SIZE OuterSizeAtLeast(Size requested96) const;

  // Handles the messages common to windows and dialogs; false when the
  // message is not one of them.
  bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

  // Messages to one of the form's scroll areas (its bars, the wheel, the
  // commands of the controls inside); false when not handled there.
  bool HandleScrollAreaMessage(HWND area, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  // The mouse wheel turned over the form: handed to the scroll area under
  // the pointer, or to the first when it is over none. False without areas.
  bool PassWheelToScrollArea(UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd = nullptr;
  UINT dpi = 96;
  bool has_menu = false;
  Size min_size96;
  std::function<void(const std::vector<std::string>&)> on_drop;

 private:
  void BuildInto(LayoutItem& parent, const Children& children);
  std::unique_ptr<LayoutItem> BuildWidget(const Widget& widget);
  // Makes a control and gives it the next number; kNoControl when the system
  // refused it. *made is its handle (nullptr then).
  int MakeControl(const wchar_t* window_class, const std::string& text, DWORD style, DWORD ex_style, HWND* made);
  // Gives a label the message font, or, when that lacks a glyph of its text,
  // a face of the same height that has them all (ui/glyph_fallback.h).
  void FitLabelFont(HWND label);
  // What measuring needs, with `dc` holding the message font.
  LayoutMetrics MetricsFor(HDC dc) const;
  void MoveControls(const LayoutItem& item) const;

  struct ScrollAreaState {
    HWND hwnd = nullptr;
    LayoutItem* item = nullptr;  // its one child is the content's layout
    Extent available;            // the client area without bars, at the last layout
    ScrollView view;
    int wheel_pending = 0;  // vertical wheel movement not scrolled yet
    int tilt_pending = 0;   // horizontal likewise
  };
  // Lays out the content of each scroll area in the room the layout gave it.
  void ArrangeScrollAreas(const LayoutMetrics& metrics);
  // Arranges one area's content at that scroll position and moves it there.
  void ScrollTo(ScrollAreaState& area, int x, int y);
  void ArrangeScrollArea(ScrollAreaState& area, int x, int y, const LayoutMetrics& metrics);
  ScrollAreaState* ScrollAreaOf(HWND area);

  std::unique_ptr<LayoutItem> root_;
  HFONT font_ = nullptr;
  std::vector<HFONT> fallback_fonts_;  // owned; made for the current DPI
  std::vector<HWND> labels_;
  int text_height_ = 0;
  int next_id_ = 100;
  std::map<int, std::function<void()>> commands_;
  // The on_change of each drop-down list, by its control's identifier.
  std::map<int, std::function<void()>> selection_changes_;
  std::vector<HWND> controls_;  // by number (LayoutItem::control)
  HWND focus_ = nullptr;
  // Where BuildWidget makes controls: the window, or a scroll area being built.
  HWND build_parent_ = nullptr;
  bool previous_was_radio_ = false;            // the last control made was a radio button
  std::vector<ScrollAreaState> scroll_areas_;  // outer areas before inner ones
};

// The Form of a window made by the toolkit, or nullptr.
Form* FormOf(HWND hwnd);
void SetFormOf(HWND hwnd, Form* form);

// The standard behaviour of the toolkit's controls (number edits, appends to
// text edits, drops over any control), installed on each.
void InstallControlHooks(HWND control);

// The window class of ui::ScrollArea (registered once).
const wchar_t* RegisterScrollAreaClass();

}  // namespace ui::detail
