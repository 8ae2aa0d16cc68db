/*
 * Turns a description of widgets into Win32 controls with a layout tree beside them, and then
 * serves the window's messages. BuildContent makes the controls without font or position; ApplyDpi
 * gives them a font and Relayout measures and places them, in that order, since measuring uses the
 * font. Clicks and menu choices come back through HandleMessage, which finds their handler by id
 * in one shared map. A hook on each control adds number editing, log appending and the forwarding
 * of dropped files. Forms and number states are attached to windows as properties holding plain
 * pointers, so the owners must outlive their use.
 */
#include "gui/ui/form.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "gui/ui/glyph_fallback.h"
#include "gui/ui/image_view_class.h"
#include "gui/ui/metrics.h"
#include "gui/ui/text.h"

namespace ui::detail {
namespace {

constexpr wchar_t kFormProperty[] = L"OrvikForm";
constexpr wchar_t kNumberEditProperty[] = L"OrvikNumberEdit";
// Together with ControlHook this id identifies the subclass, so installing it again on the same
// control does not stack a second hook.
constexpr UINT_PTR kControlHookId = 1;

// Joins several lambdas into one callable for std::visit, which picks the one matching the
// alternative held. An alternative that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Returns the system's message font for a DPI. The caller deletes it; should it be the stock font
// of the last line, deleting that does no harm.
HFONT MessageFontFor(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  // Older systems: the system DPI's metrics, scaled.
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    // For example, a height of -12 at a system DPI of 96 becomes -18 for a window at 144.
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(GetDpiForSystem()));
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Appends at the end and puts the user's selection back. A view that showed
// the last line before keeps following the end, as a log view should.
void AppendKeepingSelection(HWND edit, const std::wstring& text) {
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_ALL;
  // The view counts as at its end when the page reaches past the last line: with nMax 99 and nPage
  // 20, position 80 gives 100 > 99 and follows, while 79 does not. Without a usable scroll bar it
  // follows too.
  const bool following = !GetScrollInfo(edit, SB_VERT, &scroll) || scroll.nPage == 0 ||
                         scroll.nPos + static_cast<int>(scroll.nPage) > scroll.nMax;
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const LRESULT length = GetWindowTextLengthW(edit);
  // EM_REPLACESEL writes over the selection, so an empty selection at the very end turns it into
  // an append.
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  // Text added at the end shifts no earlier character, so the saved positions still mark the same
  // text.
  SendMessageW(edit, EM_SETSEL, start, end);
  if (following) SendMessageW(edit, WM_VSCROLL, SB_BOTTOM, 0);
}

// Judges one typed character by itself, by the state's decimals and lower bound. Whether the whole
// text is a number is for ParseNumber to tell.
bool AcceptsChar(const NumberEditState& state, wchar_t ch) {
  if (ch < 0x20) return true;  // editing keys: backspace, paste, select all
  if (ch >= L'0' && ch <= L'9') return true;
  if ((ch == L'.' || ch == L',') && state.decimals > 0) return true;
  return ch == L'-' && state.min_value < 0;
}

// Sees each message before the control's own procedure does. Returning directly swallows the
// message; what reaches DefSubclassProc gets the normal treatment.
LRESULT CALLBACK ControlHook(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_DROPFILES:
      // Files dropped on a control are the window's.
      return SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_DROPFILES, wparam, lparam);
    case kAppendTextMessage:
      // The text is borrowed through a pointer that must stay valid until this returns, which
      // holds when the message is sent and not when it is merely posted.
      AppendKeepingSelection(hwnd, *reinterpret_cast<const std::wstring*>(lparam));
      return 0;
    default:
      break;
  }
  // Only number edits carry this state; for other controls the block is skipped.
  if (NumberEditState* state = NumberEditStateOf(hwnd)) {
    if (message == WM_CHAR && !AcceptsChar(*state, static_cast<wchar_t>(wparam))) {
      MessageBeep(MB_OK);
      return 0;
    }
    // Up and Down step the value by the increment. The key is swallowed, as the edit would
    // otherwise move its caret with it.
    if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN)) {
      NumberEditControl control;
      control.Attach(hwnd);
      control.SetValue(control.Value() + (wparam == VK_UP ? state->increment : -state->increment));
      return 0;
    }
    // There is no return here, because the edit itself must also learn that it lost the focus.
    if (message == WM_KILLFOCUS) {
      NumberEditControl control;
      control.Attach(hwnd);
      control.SetValue(control.Value());
    }
  }
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

Form* FormOf(HWND hwnd) { return hwnd ? static_cast<Form*>(GetPropW(hwnd, kFormProperty)) : nullptr; }

// The property is a plain pointer and does not own the form; passing nullptr removes it, after
// which FormOf answers nullptr.
void SetFormOf(HWND hwnd, Form* form) {
  if (form != nullptr) {
    SetPropW(hwnd, kFormProperty, form);
  } else {
    RemovePropW(hwnd, kFormProperty);
  }
}

NumberEditState* NumberEditStateOf(HWND control) {
  return control ? static_cast<NumberEditState*>(GetPropW(control, kNumberEditProperty)) : nullptr;
}

void InstallControlHooks(HWND control) { SetWindowSubclass(control, ControlHook, kControlHookId, 0); }

std::wstring FormatNumber(double value, int decimals) {
  wchar_t buffer[64];
  // Always writes the full number of decimals, so 1.5 with two of them gives 1.50. The clamp also
  // turns a negative count into 0.
  std::swprintf(buffer, 64, L"%.*f", std::clamp(decimals, 0, 15), value);
  return buffer;
}

// Leaves the value untouched on failure. " 1,5 " becomes 1.5, whereas "1,234.5" turns into
// "1.234.5" and is refused, so a comma cannot serve as a thousands separator.
bool ParseNumber(const std::wstring& text, double* value) {
  std::wstring s = text;
  std::replace(s.begin(), s.end(), L',', L'.');
  const size_t first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return false;
  const size_t last = s.find_last_not_of(L" \t");
  s = s.substr(first, last - first + 1);
  wchar_t* end = nullptr;
  const double parsed = std::wcstod(s.c_str(), &end);
  // Refuses text with no number at its start, text with anything left over after the number, and
  // infinities or NaN, which wcstod would accept.
  if (end == s.c_str() || *end != L'\0' || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

double HoldNumber(const NumberEditState& state, double value) {
  const double scale = std::pow(10.0, std::clamp(state.decimals, 0, 15));
  const double rounded = std::round(value * scale) / scale;
  return std::clamp(rounded, state.min_value, state.max_value);
}

Form::~Form() {
  // The properties point into number_edits_, which is destroyed after this body, so they go first
  // and a control that is still alive finds no stale state.
  for (HWND control : controls_) RemovePropW(control, kNumberEditProperty);
  if (font_ != nullptr) DeleteObject(font_);
  for (HFONT font : fallback_fonts_) DeleteObject(font);
}

// Menu ids and control ids share commands_, and controls are numbered from 100 up, so an action's
// id has to differ from those and from other actions' ids, or the later handler replaces the
// earlier one. Without menus it returns nullptr and has_menu stays unchanged.
HMENU Form::BuildMenu(const std::vector<Menu>& menus) {
  if (menus.empty()) return nullptr;
  HMENU bar = CreateMenu();
  for (const Menu& menu : menus) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items) {
      std::visit(Overloaded{
                     [&](const Action& action) {
                       AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(action.id), Wide(action.text).c_str());
                       commands_[action.id] = action.on_triggered;
                     },
                     [&](const Separator&) { AppendMenuW(popup, MF_SEPARATOR, 0, nullptr); },
                 },
                 item);
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.text).c_str());
  }
  // LayoutMinOuterSize reads this to add the height of the menu bar.
  has_menu = true;
  return bar;
}

// Makes a control of zero size, which Relayout places later. hwnd and on_drop must be set
// beforehand: the first is the parent, and the second decides whether the control takes dropped
// files. On failure it returns nullptr and records nothing.
HWND Form::MakeControl(const wchar_t* window_class, const std::string& text, DWORD style, DWORD ex_style) {
  const int id = next_id_++;
  // For a child window the menu argument carries the control's id, the one WM_COMMAND reports
  // back.
  HWND control = CreateWindowExW(ex_style, window_class, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                 hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                 nullptr);
  if (control != nullptr) {
    controls_.push_back(control);
    InstallControlHooks(control);
    if (on_drop) DragAcceptFiles(control, TRUE);
  }
  return control;
}

void Form::SetLayout(LayoutItem& item, const Layout& layout, ItemKind kind, const Margins& default_margins) {
  item.kind = kind;
  std::visit(Overloaded{
                 [&](const VBox& box) {
                   item.arrangement = Arrangement::Vertical;
                   item.margins96 = box.margins.value_or(default_margins);
                   item.spacing96 = box.spacing.value_or(metrics::kDefaultSpacing);
                 },
                 [&](const HBox& box) {
                   item.arrangement = Arrangement::Horizontal;
                   item.margins96 = box.margins.value_or(default_margins);
                   item.spacing96 = box.spacing.value_or(metrics::kDefaultSpacing);
                 },
                 [&](const Grid& grid) {
                   item.arrangement = Arrangement::Grid;
                   // A grid asked for with zero or negative columns gets one.
                   item.columns = std::max(1, grid.columns);
                   item.margins96 = grid.margins.value_or(default_margins);
                   item.spacing96 = grid.spacing.value_or(metrics::kDefaultSpacing);
                 },
             },
             layout);
}

// Makes the layout item for one widget and, except for composites and spacers, its control.
// Containers call BuildInto for their children, which comes back here for each, so the item tree
// mirrors the description.
std::unique_ptr<LayoutItem> Form::BuildWidget(const Widget& widget) {
  auto item = std::make_unique<LayoutItem>();
  std::visit(
      Overloaded{
          [&](const GroupBox& box) {
            // The group box's children become children of the form's window, not of this button,
            // so their clicks reach HandleMessage directly. Only the layout tree records the
            // nesting.
            item->hwnd = MakeControl(L"BUTTON", box.title, BS_GROUPBOX);
            item->column_span = box.column_span;
            SetLayout(*item, box.layout, ItemKind::GroupBox,
                      {metrics::kGroupBoxMarginSide, metrics::kGroupBoxMarginTop, metrics::kGroupBoxMarginSide,
                       metrics::kGroupBoxMarginBottom});
            BuildInto(*item, box.children);
          },
          [&](const Composite& composite) {
            item->column_span = composite.column_span;
            SetLayout(*item, composite.layout, ItemKind::Box, MarginsAll(metrics::kDefaultMargin));
            BuildInto(*item, composite.children);
          },
          [&](const Spacer& spacer) {
            item->kind = ItemKind::Spacer;
            item->column_span = spacer.column_span;
            item->hgrow = spacer.stretch == Stretch::Horizontal ? metrics::kGrowEager : metrics::kGrowNever;
            item->vgrow = spacer.stretch == Stretch::Vertical ? metrics::kGrowEager : metrics::kGrowNever;
            item->min96 = {spacer.width, spacer.height};
          },
          [&](const Label& label) {
            item->kind = ItemKind::Label;
            item->column_span = label.column_span;
            // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
            // letter.
            item->hwnd = MakeControl(L"STATIC", label.text, SS_LEFT | SS_NOPREFIX);
            labels_.push_back(item->hwnd);
            if (label.bind) label.bind->Attach(item->hwnd);
          },
          [&](const LineEdit& edit) {
            item->kind = ItemKind::LineEdit;
            item->column_span = edit.column_span;
            item->hgrow = metrics::kGrowEager;
            item->hwnd = MakeControl(L"EDIT", edit.text,
                                     WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | (edit.read_only ? ES_READONLY : 0),
                                     WS_EX_CLIENTEDGE);
            if (edit.bind) edit.bind->Attach(item->hwnd);
          },
          [&](const NumberEdit& edit) {
            item->kind = ItemKind::NumberEdit;
            item->column_span = edit.column_span;
            item->hgrow = metrics::kGrowEager;
            // A maximum below the minimum is raised to it, which HoldNumber relies on: 10 and 5
            // give the range 10 to 10.
            auto state = std::make_unique<NumberEditState>(
                NumberEditState{0, edit.min_value, std::max(edit.min_value, edit.max_value), edit.decimals,
                                edit.increment});
            state->value = HoldNumber(*state, edit.value);
            item->hwnd = MakeControl(L"EDIT", "", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
            SetPropW(item->hwnd, kNumberEditProperty, state.get());
            SetWindowTextW(item->hwnd, FormatNumber(state->value, state->decimals).c_str());
            // Moving the unique_ptr does not move the state, so the pointer stored in the property
            // stays good.
            number_edits_.push_back(std::move(state));
            if (edit.bind) edit.bind->Attach(item->hwnd);
          },
          [&](const CheckBox& box) {
            item->kind = ItemKind::CheckBox;
            item->column_span = box.column_span;
            item->hwnd = MakeControl(L"BUTTON", box.text, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX);
            SendMessageW(item->hwnd, BM_SETCHECK, box.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            if (box.bind) box.bind->Attach(item->hwnd);
          },
          [&](const PushButton& button) {
            item->kind = ItemKind::PushButton;
            item->column_span = button.column_span;
            item->hgrow = metrics::kGrowIfRoom;
            item->max96 = {button.max_width, 0};
            item->min_height96 = button.min_height;
            item->hwnd = MakeControl(L"BUTTON", button.text, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON);
            if (button.on_click) commands_[GetDlgCtrlID(item->hwnd)] = button.on_click;
            if (button.bind) button.bind->Attach(item->hwnd);
          },
          [&](const TextEdit& edit) {
            item->kind = ItemKind::TextEdit;
            item->column_span = edit.column_span;
            item->hgrow = metrics::kGrowEager;
            item->vgrow = metrics::kGrowEager;
            item->min_height96 = edit.min_height;
            // With ES_WANTRETURN, Enter starts a new line in a dialog instead of pressing its
            // default button.
            DWORD style = WS_TABSTOP | WS_GROUP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
            if (edit.read_only) style |= ES_READONLY;
            if (edit.vscroll) style |= WS_VSCROLL;
            // ES_AUTOHSCROLL also turns off word wrap, without which there would be nothing to
            // scroll sideways.
            if (edit.hscroll) style |= WS_HSCROLL | ES_AUTOHSCROLL;
            item->hwnd = MakeControl(L"EDIT", edit.text, style, WS_EX_CLIENTEDGE);
            // No limit of the control's own on how much a log may hold.
            SendMessageW(item->hwnd, EM_SETLIMITTEXT, 0, 0);
            if (edit.bind) edit.bind->Attach(item->hwnd);
          },
          [&](const ImageView& view) {
            item->kind = ItemKind::ImageView;
            item->column_span = view.column_span;
            item->min96 = view.min_size;
            item->max96 = view.max_size;
            // Both limits must be given for a view to count as fixed; 200 x 0 still grows if there
            // is room.
            const bool fixed = view.max_size.width > 0 && view.max_size.height > 0;
            item->hgrow = fixed ? metrics::kGrowNever : metrics::kGrowIfRoom;
            item->vgrow = item->hgrow;
            item->hwnd = MakeControl(RegisterImageViewClass(), "", view.transparent_background ? 0 : WS_BORDER);
            // A local control sets the image, so that this works for a view without a binding too.
            ImageViewControl control;
            control.Attach(item->hwnd);
            control.SetImage(view.image);
            if (view.bind) view.bind->Attach(item->hwnd);
          },
      },
      widget.node);
  return item;
}

void Form::BuildInto(LayoutItem& parent, const Children& children) {
  for (const Widget& child : children) parent.children.push_back(BuildWidget(child));
}

// Needs hwnd and on_drop set already. The controls have neither font nor position until ApplyDpi
// and Relayout have run.
void Form::BuildContent(const Layout& layout, const Children& children) {
  root_ = std::make_unique<LayoutItem>();
  SetLayout(*root_, layout, ItemKind::Box, MarginsAll(metrics::kDefaultMargin));
  BuildInto(*root_, children);
  if (on_drop) DragAcceptFiles(hwnd, TRUE);
}

// Renews everything that depends on the DPI except the positions, for which the caller runs
// Relayout afterwards.
void Form::ApplyDpi(UINT new_dpi) {
  dpi = new_dpi;
  HFONT old = font_;
  font_ = MessageFontFor(dpi);
  // Controls do not own their font, so all of them, labels included, move to the new one before
  // the old font and the fallback fonts are deleted. Deleting first would leave them drawing with
  // dead handles.
  for (HWND control : controls_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (old != nullptr) DeleteObject(old);
  for (HFONT font : fallback_fonts_) DeleteObject(font);
  fallback_fonts_.clear();
  // The loop above put each label on the message font, so those that need a fallback face get one
  // made for the new DPI.
  for (HWND label : labels_) FitLabelFont(label);
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font_);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  text_height_ = tm.tmHeight;
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Form::FitLabelFont(HWND label) {
  if (font_ == nullptr) return;
  const std::wstring text = Wide(WindowText(label));
  HDC dc = GetDC(hwnd);
  // A fallback face the label has already keeps serving while it draws the
  // new text, so that each new text does not make another font.
  const auto current = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  // A fallback is kept only while the message font still lacks a glyph of the text, so a label
  // returns to the message font once that suffices.
  const bool keep = current != font_ && current != nullptr && !FontDrawsText(dc, font_, text) &&
                    FontDrawsText(dc, current, text);
  HFONT font = keep ? current : FallbackFontFor(dc, font_, text);
  ReleaseDC(hwnd, dc);
  if (keep) return;
  if (font == nullptr) font = font_;  // no face has them: the message font's boxes
  // A replaced fallback stays in this list until the next ApplyDpi or the destructor deletes it.
  if (font != font_) fallback_fonts_.push_back(font);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// Measures the tree first, since Arrange works from the minimum sizes found there. Does nothing
// before BuildContent has made the tree.
void Form::Relayout() {
  if (!root_) return;
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font_);
  Metrics metrics{dpi, dc, text_height_};
  Measure(*root_, metrics);
  RECT client{};
  GetClientRect(hwnd, &client);
  Arrange(*root_, client, metrics);
  // The form's font must be out of the device context before that is released, or it could not be
  // deleted later.
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, TRUE);
}

SIZE Form::LayoutMinOuterSize() const {
  SIZE content{0, 0};
  if (root_) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous = SelectObject(dc, font_);
    Metrics metrics{dpi, dc, text_height_};
    Measure(*root_, metrics);
    content = root_->min;
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
  }
  // The content is taken as the client area and grown by frame, caption and menu. Left and top may
  // turn negative, so the size is a difference: -8 to 408 is 416 wide.
  RECT rect{0, 0, content.cx, content.cy};
  AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), has_menu ? TRUE : FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE Form::OuterSizeAtLeast(Size requested96) const {
  const SIZE needed = LayoutMinOuterSize();
  const int scale = static_cast<int>(dpi);
  // At 144 DPI a requested width of 450 becomes 675, and the layout's own minimum wins when it is
  // larger.
  return {std::max<LONG>(needed.cx, MulDiv(requested96.width, scale, 96)),
          std::max<LONG>(needed.cy, MulDiv(requested96.height, scale, 96))};
}

void Form::DropFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    // The length reported leaves out the terminating null, so the buffer has one character more,
    // which the resize to the copied count cuts off again.
    std::wstring path(length + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
    paths.push_back(Utf8(path));
  }
  DragFinish(drop);
  // The handler runs last, when the paths are copied and the drop handle is released, so it may
  // take its time.
  if (on_drop) on_drop(paths);
}

// True means the message is dealt with and the result is to be returned; false leaves it to the
// caller's default handling.
bool Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // A menu choice comes with no control handle and a zero high word. Controls send their
      // handle and a notification code, of which only a click counts, so an edit's change notices
      // pass by.
      const bool from_menu = lparam == 0 && HIWORD(wparam) == 0;
      const bool clicked = lparam != 0 && HIWORD(wparam) == BN_CLICKED;
      if (!from_menu && !clicked) return false;
      auto found = commands_.find(id);
      if (found == commands_.end() || !found->second) return false;
      // A copy: the handler may close the window and with it this form.
      std::function<void()> handler = found->second;
      handler();
      return true;
    }
    case WM_SIZE:
      Relayout();
      return true;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      // The minimum is worked out anew each time, so it follows the current DPI and content.
      const SIZE min = OuterSizeAtLeast(min_size96);
      info->ptMinTrackSize = {min.cx, min.cy};
      return true;
    }
    case WM_DPICHANGED: {
      // The new DPI and font come first, because SetWindowPos can send WM_SIZE and
      // WM_GETMINMAXINFO at once, and both are answered from them.
      ApplyDpi(HIWORD(wparam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      // Should the suggested size equal the present one, no WM_SIZE comes, and the layout would
      // keep the old DPI's positions.
      Relayout();
      return true;
    }
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wparam));
      return true;
    case WM_ACTIVATE:
      // Remembers the focused control when the window is deactivated and restores it on return.
      // True then skips the default handling, which would give the focus to the window itself;
      // IsWindow covers a control destroyed in between.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) focus_ = focus;
      } else if (focus_ != nullptr && IsWindow(focus_)) {
        SetFocus(focus_);
        return true;
      }
      return false;
    case WM_CLOSE:
      if (!on_close) return false;
      on_close();
      return true;
    default:
      return false;
  }
}

}  // namespace ui::detail
