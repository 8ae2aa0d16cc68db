#include "ui/form.h"

#include <algorithm>
#include <string>

#include "ui/text.h"

namespace ui::detail {
namespace {

// The extent of a control's text, drawn on one line in the control's own
// font (which may be a fallback face); {0, text_height} when it has none.
Extent TextSize(HDC dc, HWND control, int text_height) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(std::max(0, GetWindowTextW(control, text.data(), length + 1))));
  if (text.empty()) return {0, text_height};
  RECT rect{0, 0, 0, 0};
  const auto own = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ previous = own != nullptr ? SelectObject(dc, own) : nullptr;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
  if (previous != nullptr) SelectObject(dc, previous);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The extent of a drop-down list's widest item in its font.
Extent WidestItemSize(HDC dc, HWND combo, int text_height) {
  const auto own = reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0));
  HGDIOBJ previous = own != nullptr ? SelectObject(dc, own) : nullptr;
  Extent widest{0, text_height};
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const std::wstring text = ComboBoxItem(combo, i);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    widest.width = std::max(widest.width, static_cast<int>(rect.right - rect.left));
  }
  if (previous != nullptr) SelectObject(dc, previous);
  return widest;
}

bool IsComboBox(HWND hwnd) {
  wchar_t name[16] = {};
  return GetClassNameW(hwnd, name, 16) == 8 && lstrcmpiW(name, L"ComboBox") == 0;
}

// SWP_NOCOPYBITS: a control that moves paints itself anew in its new place.
// The copy of its old pixels that the system would make instead can carry
// what a sibling painted over them meanwhile, and the window, which does not
// paint under its controls, would not paint over it.
constexpr UINT kPlaceFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOCOPYBITS;

// The most items a drop-down list shows open without scrolling.
constexpr int kDropDownVisibleItems = 12;

// A drop-down list keeps the height of its closed field to what its font
// and its field's item height give, and takes the height it is moved with
// as that of the field and the open list together. The field's item height
// is set so that the field is as tall as `r`: corrected by what the field
// measures too tall or too short, as often as that changes it (the value
// CB_GETITEMHEIGHT answers need not be the one CB_SETITEMHEIGHT took: Wine
// adds two pixels to it).
void PlaceComboBox(HWND combo, const Rect& r) {
  const int field = std::max(0, r.bottom - r.top);
  const int count = std::clamp(static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)), 1, kDropDownVisibleItems);
  const auto list_item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  const int list = count * std::max(1, list_item) + 2 * GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(combo, nullptr, r.left, r.top, std::max(0, r.right - r.left), field + list, kPlaceFlags);
  auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int pass = 0; pass < 3 && item > 0; ++pass) {
    RECT now{};
    GetWindowRect(combo, &now);
    const int off = field - static_cast<int>(now.bottom - now.top);
    if (off == 0 || item + off <= 0) return;
    item += off;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
  }
}

void Place(HWND control, const Rect& r) {
  if (IsComboBox(control)) {
    PlaceComboBox(control, r);
    return;
  }
  SetWindowPos(control, nullptr, r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top),
               kPlaceFlags);
}

}  // namespace

LayoutMetrics Form::MetricsFor(HDC dc) const {
  const int height = text_height_;
  return LayoutMetrics{
      .dpi = static_cast<int>(dpi),
      .text_height = height,
      .check_box = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi),
      .drop_down_button = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi),
      .text_size =
          [this, dc, height](const LayoutItem& item) {
            if (item.control == kNoControl) return Extent{0, height};
            const HWND control = controls_[static_cast<size_t>(item.control)];
            if (item.kind == ItemKind::ComboBox) return WidestItemSize(dc, control, height);
            return TextSize(dc, control, height);
          },
  };
}

void Form::MoveControls(const LayoutItem& item) const {
  if (item.control != kNoControl) Place(controls_[static_cast<size_t>(item.control)], item.placed);
  for (const auto& child : item.children) MoveControls(*child);
}

void Form::Relayout() {
  if (!root_) return;
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font_);
  const LayoutMetrics metrics = MetricsFor(dc);
  Measure(*root_, metrics);
  RECT client{};
  GetClientRect(hwnd, &client);
  Arrange(*root_, {client.left, client.top, client.right, client.bottom}, metrics);
  ArrangeScrollAreas(metrics);
  MoveControls(*root_);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, TRUE);
}

SIZE Form::LayoutMinOuterSize() const {
  Extent content{0, 0};
  if (root_) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous = SelectObject(dc, font_);
    Measure(*root_, MetricsFor(dc));
    content = root_->min;
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
  }
  RECT rect{0, 0, content.width, content.height};
  AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), has_menu ? TRUE : FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE Form::OuterSizeAtLeast(Size requested96) const {
  const SIZE needed = LayoutMinOuterSize();
  const int scale = static_cast<int>(dpi);
  return {std::max<LONG>(needed.cx, MulDiv(requested96.width, scale, 96)),
          std::max<LONG>(needed.cy, MulDiv(requested96.height, scale, 96))};
}

}  // namespace ui::detail
