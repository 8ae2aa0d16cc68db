#include "ui/dialog.h"

#include <optional>

#include "ui/event_loop.h"
#include "ui/form.h"
#include "ui/placement-win32.h"
#include "ui/placement.h"
#include "ui/text.h"

namespace ui {
namespace {

struct DialogState {
  detail::Form form;
  HWND cancel_button = nullptr;
  bool done = false;
  // The starting value is also the answer when the loop ends without Accept or Cancel, as on
  // WM_QUIT.
  DialogResult result = DialogResult::Canceled;
};

// An empty dialog template: the controls are made by the toolkit.
struct EmptyTemplate {
  DLGTEMPLATE dialog;
  // The system reads these words directly after the DLGTEMPLATE; zeros mean no menu, the standard
  // dialog class and an empty title.
  WORD menu;
  WORD window_class;
  WORD title;
};

// The outer size a dialog opens with: what its layout and minimum size need,
// or the size it asks for where that is larger and the owner's screen has
// the room.
SIZE OpeningSize(const detail::Form& form, const Dialog& description, HWND hwnd) {
  SIZE size = form.OuterSizeAtLeast(description.min_size);
  if (description.size.width <= 0 && description.size.height <= 0) return size;
  const SIZE wanted = form.OuterSizeAtLeast(description.size);
  const std::optional<Rect> work_area = WorkAreaOf(description.owner != nullptr ? description.owner : hwnd);
  // Without a known work area there is nothing to limit the wanted size, so it is used as it is.
  if (!work_area) return wanted;
  const Extent within = SizeWithin({size.cx, size.cy}, {wanted.cx, wanted.cy}, *work_area);
  return {within.width, within.height};
}

void Place(HWND hwnd, const Dialog& description) {
  if (description.owner == nullptr) return;
  switch (description.placement) {
    case DialogPlacement::kSystem: return;
    case DialogPlacement::kCentredOnOwner: centerDialogOnParent(hwnd, description.owner); return;
    case DialogPlacement::kCentredOnOwnerWithinScreen:
      centerDialogOnParent(hwnd, description.owner);
      KeepWithinWorkArea(hwnd, description.owner);
      return;
  }
}

DialogState* StateOf(HWND hwnd) { return reinterpret_cast<DialogState*>(GetWindowLongPtrW(hwnd, DWLP_USER)); }

void Finish(DialogState* state, DialogResult result) {
  state->done = true;
  state->result = result;
}

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* state = reinterpret_cast<DialogState*>(lparam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    state->form.hwnd = hwnd;
    detail::SetFormOf(hwnd, &state->form);
    return FALSE;
  }
  DialogState* state = StateOf(hwnd);
  if (state == nullptr) return FALSE;
  switch (message) {
    case detail::kEndDialogMessage: Finish(state, static_cast<DialogResult>(wparam)); return TRUE;
    case WM_CLOSE: Finish(state, DialogResult::Canceled); return TRUE;
    case WM_ACTIVATE: return FALSE;  // the dialog manager keeps the focus
    case WM_NCDESTROY:
      detail::SetFormOf(hwnd, nullptr);
      SetWindowLongPtrW(hwnd, DWLP_USER, 0);
      return FALSE;
    default: break;
  }
  LRESULT result = 0;
  if (state->form.HandleMessage(message, wparam, lparam, &result)) {
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
  }
  if (message == WM_COMMAND && lparam == 0 && LOWORD(wparam) == IDCANCEL) {
    // Escape presses the cancel button, when the dialog has one.
    if (state->cancel_button != nullptr) SendMessageW(state->cancel_button, BM_CLICK, 0, 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

DialogResult RunDialog(const Dialog& description) {
  DialogState state;
  state.form.min_size96 = description.min_size;
  EmptyTemplate empty{};
  // WS_VISIBLE is left out, so the dialog stays hidden until it is filled and sized.
  empty.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
  HWND hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &empty.dialog, description.owner, DialogProc,
                                         reinterpret_cast<LPARAM>(&state));
  if (hwnd == nullptr) return DialogResult::Canceled;
  SetWindowTextW(hwnd, Wide(description.title).c_str());
  state.form.BuildContent(description.layout, description.children);
  // The content must exist and have its DPI before OpeningSize asks the form how much room it
  // needs.
  state.form.ApplyDpi(GetDpiForWindow(hwnd));
  const SIZE size = OpeningSize(state.form, description, hwnd);
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  state.form.Relayout();
  if (description.bind != nullptr) description.bind->Attach(hwnd);

  // Button handles are empty until BuildContent has bound them, so they cannot be read earlier.
  HWND default_button = description.default_button ? description.default_button->hwnd() : nullptr;
  if (default_button != nullptr) {
    // DM_SETDEFID makes Enter press this button; BM_SETSTYLE makes it look like the default one.
    SendMessageW(hwnd, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(default_button)), 0);
    SendMessageW(default_button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  }
  state.cancel_button = description.cancel_button ? description.cancel_button->hwnd() : nullptr;

  HWND owner = description.owner;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  ShowWindow(hwnd, SW_SHOW);
  HWND first = default_button != nullptr ? default_button : GetNextDlgTabItem(hwnd, nullptr, FALSE);
  // Sent instead of calling SetFocus, so that the dialog manager keeps the default button in step
  // with the focus.
  if (first != nullptr) SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
  Place(hwnd, description);
  if (description.on_starting) description.on_starting();

  MSG msg{};
  bool quit = false;
  // The IsWindow test ends the loop if the dialog was destroyed without a result.
  while (!state.done && IsWindow(hwnd)) {
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    detail::DispatchWithKeyboardNavigation(msg);
  }
  // The owner is enabled before the dialog goes, so that it is activated.
  if (owner != nullptr && IsWindow(owner)) EnableWindow(owner, TRUE);
  // Destruction sends WM_NCDESTROY, which detaches the form and the state while both still exist.
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
  // This loop took WM_QUIT out of the queue; it is posted again so that the outer loop ends too,
  // with the same exit code.
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
  return state.result;
}

}  // namespace ui
