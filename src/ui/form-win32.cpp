#include "ui/form.h"

#include <commctrl.h>

#include "ui/file_drop.h"
#include "ui/group_box_background.h"
#include "ui/number_edit.h"
#include "ui/text_append.h"

namespace ui::detail {
namespace {

constexpr wchar_t kFormProperty[] = L"OrvikForm";
constexpr UINT_PTR kControlHookId = 1;

bool IsMultiLineEdit(HWND hwnd) {
  wchar_t name[8] = {};
  return GetClassNameW(hwnd, name, 8) == 4 && lstrcmpiW(name, L"Edit") == 0 &&
         (GetWindowLongW(hwnd, GWL_STYLE) & ES_MULTILINE) != 0;
}

// A multi-line edit answers the keyboard navigation that it wants every key.
// Tab and Escape are left to the navigation all the same: Tab and Shift+Tab
// go on to the next and previous control (a multi-line edit would ask a
// dialog for that, and a window in vain), and Escape does what it does in the
// window or dialog (a multi-line edit would send its parent WM_CLOSE).
LRESULT DialogCode(HWND hwnd, WPARAM wparam, LPARAM lparam) {
  LRESULT code = DefSubclassProc(hwnd, WM_GETDLGCODE, wparam, lparam);
  const auto* msg = reinterpret_cast<const MSG*>(lparam);
  if (msg != nullptr && msg->message == WM_KEYDOWN && (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE) &&
      IsMultiLineEdit(hwnd)) {
    code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
  }
  return code;
}

LRESULT CALLBACK ControlHook(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_GETDLGCODE: return DialogCode(hwnd, wparam, lparam);
    case WM_PAINT:
      if (IsGroupBox(hwnd)) PaintGroupBoxInterior(hwnd);
      break;
    case WM_DROPFILES: return PassDropToWindow(hwnd, wparam, lparam);
    case kAppendTextMessage: AppendKeepingSelection(hwnd, *reinterpret_cast<const std::wstring*>(lparam)); return 0;
    default: break;
  }
  if (HandleNumberEditMessage(hwnd, message, wparam)) return 0;
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

Form* FormOf(HWND hwnd) { return hwnd ? static_cast<Form*>(GetPropW(hwnd, kFormProperty)) : nullptr; }

void SetFormOf(HWND hwnd, Form* form) {
  if (form != nullptr) {
    SetPropW(hwnd, kFormProperty, form);
  } else {
    RemovePropW(hwnd, kFormProperty);
  }
}

void InstallControlHooks(HWND control) { SetWindowSubclass(control, ControlHook, kControlHookId, 0); }

Form::~Form() {
  if (font_ != nullptr) DeleteObject(font_);
  for (HFONT font : fallback_fonts_) DeleteObject(font);
}

bool Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  *result = 0;
  if (PassWheelToScrollArea(message, wparam, lparam)) return true;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const bool from_menu = lparam == 0 && HIWORD(wparam) == 0;
      const bool clicked = lparam != 0 && HIWORD(wparam) == BN_CLICKED;
      const bool chosen = lparam != 0 && HIWORD(wparam) == CBN_SELCHANGE;
      if (!from_menu && !clicked && !chosen) return false;
      const auto& handlers = chosen ? selection_changes_ : commands_;
      auto found = handlers.find(id);
      if (found == handlers.end() || !found->second) return false;
      // A copy: the handler may close the window and with it this form.
      std::function<void()> handler = found->second;
      handler();
      return true;
    }
    case WM_SIZE: Relayout(); return true;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      const SIZE min = OuterSizeAtLeast(min_size96);
      info->ptMinTrackSize = {min.cx, min.cy};
      return true;
    }
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Relayout();
      return true;
    }
    case WM_DROPFILES: {
      const std::vector<std::string> paths = TakeDroppedPaths(reinterpret_cast<HDROP>(wparam));
      if (on_drop) on_drop(paths);
      return true;
    }
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) focus_ = focus;
      } else if (focus_ != nullptr && IsWindow(focus_)) {
        SetFocus(focus_);
        return true;
      }
      return false;
    default: return false;
  }
}

}  // namespace ui::detail
