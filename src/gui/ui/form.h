// What a top-level window and a dialog share: the controls built from the
// description, the layout tree, the message font for the window's DPI, the
// command handlers, and the handling of the messages that drive them.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/ui/layout.h"
#include "gui/ui/widgets.h"

namespace ui::detail {

// State of a number edit, kept with the control.
struct NumberEditState {
  double value = 0;
  double min_value = 0;
  double max_value = 0;
  int decimals = 0;
  double increment = 1;
};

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
  // Gives a label the message font, or, when that lacks a glyph of its text,
  // a face of the same height that has them all (gui/ui/glyph_fallback.h).
  void FitLabelFont(HWND label);
  // The smallest outer size at which every item has its minimum size.
  SIZE LayoutMinOuterSize() const;
  // The larger of that and `requested` (at 96 DPI, scaled).
  SIZE OuterSizeAtLeast(Size requested96) const;

  // Handles the messages common to windows and dialogs; false when the
  // message is not one of them.
  bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

  HWND hwnd = nullptr;
  UINT dpi = 96;
  bool has_menu = false;
  Size min_size96;
  std::function<void(const std::vector<std::string>&)> on_drop;
  std::function<void()> on_close;  // replaces the default close when set

 private:
  void BuildInto(LayoutItem& parent, const Children& children);
  std::unique_ptr<LayoutItem> BuildWidget(const Widget& widget);
  HWND MakeControl(const wchar_t* window_class, const std::string& text, DWORD style, DWORD ex_style = 0);
  void SetLayout(LayoutItem& item, const Layout& layout, ItemKind kind, const Margins& default_margins);
  void DropFiles(HDROP drop);

  std::unique_ptr<LayoutItem> root_;
  HFONT font_ = nullptr;
  std::vector<HFONT> fallback_fonts_;  // owned; made for the current DPI
  std::vector<HWND> labels_;
  int text_height_ = 0;
  int next_id_ = 100;
  std::map<int, std::function<void()>> commands_;
  std::vector<std::unique_ptr<NumberEditState>> number_edits_;
  std::vector<HWND> controls_;
  HWND focus_ = nullptr;
};

// The Form of a window made by the toolkit, or nullptr.
Form* FormOf(HWND hwnd);
void SetFormOf(HWND hwnd, Form* form);

// The standard behaviour of the toolkit's controls (number edits, image views,
// appends to text edits, drops over any control), installed on each.
void InstallControlHooks(HWND control);
NumberEditState* NumberEditStateOf(HWND control);

// Private message to a text edit: append the const std::wstring* in lparam.
inline constexpr UINT kAppendTextMessage = WM_APP + 0x101;
// Private message to a dialog: end it with the DialogResult in wparam.
inline constexpr UINT kEndDialogMessage = WM_APP + 0x103;

std::wstring FormatNumber(double value, int decimals);
// The number in `text`, if it holds one (blanks around it allowed, a comma
// counts as the decimal point).
bool ParseNumber(const std::wstring& text, double* value);
double HoldNumber(const NumberEditState& state, double value);

}  // namespace ui::detail
