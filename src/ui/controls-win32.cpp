/*
 * Carries out the handles' methods on the native windows, mostly by sent messages, which are
 * handled before the call returns. The handles store nothing but the window, so state is read from
 * it each time. Apart from Held(), the methods check for an empty handle first and then do nothing
 * or give a neutral answer. After a new text or combo box choice the form or the parent is told,
 * so that what depends on it can follow.
 */
#include "ui/controls.h"

#include <string>

#include "ui/dialog.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/image_view_class.h"
#include "ui/number_edit.h"
#include "ui/text.h"
#include "ui/text_append.h"

namespace ui {

std::string Control::Text() const { return hwnd_ ? WindowText(hwnd_) : std::string(); }

void Control::SetText(const std::string& text) {
  if (!hwnd_) return;
  SetWindowTextW(hwnd_, Wide(text).c_str());
  // The form is looked up from the top-level window, however deeply the control is nested; without
  // one, only the text changes.
  if (detail::Form* form = detail::FormOf(GetAncestor(hwnd_, GA_ROOT))) form->TextChanged(hwnd_);
}

bool Control::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

void Control::SetEnabled(bool enabled) {
  if (!hwnd_) return;
  // Disabled with the focus on it, a control would leave the keyboard
  // nowhere (no Tab, no access key) until the user clicks: the focus moves on
  // to the next control first.
  if (!enabled && GetFocus() == hwnd_) {
    HWND next = GetNextDlgTabItem(GetAncestor(hwnd_, GA_ROOT), hwnd_, FALSE);
    // The search wraps round, so with no other tab stop it can return this same control.
    if (next != nullptr && next != hwnd_) SetFocus(next);
  }
  EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

NumberOrShare NumberEditControl::Held() const { return detail::NumberEditValue(hwnd()); }

bool CheckBoxControl::Checked() const { return hwnd() && SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBoxControl::SetChecked(bool checked) {
  if (hwnd()) SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int ComboBoxControl::Selected() const {
  // With no choice CB_GETCURSEL answers CB_ERR, which is -1, the same as for an empty handle.
  return hwnd() ? static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)) : -1;
}

void ComboBoxControl::SetSelected(int index) {
  // An unchanged choice sends no notification, so a handler that sets the same index again does
  // not call itself endlessly.
  if (!hwnd() || index == Selected()) return;
  // With 3 items, -1 to 2 pass: -1 clears the choice, and 3 is ignored.
  if (index < -1 || index >= Count()) return;
  SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // The notification the control sends its parent when the user chooses;
  // CB_SETCURSEL alone sends none.
  SendMessageW(GetParent(hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(hwnd()));
}

int ComboBoxControl::Count() const { return hwnd() ? static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0)) : 0; }

std::string ComboBoxControl::ItemText(int index) const {
  if (!hwnd() || index < 0 || index >= Count()) return "";
  return Utf8(ComboBoxItem(hwnd(), index));
}

void TextEditControl::AppendText(const std::string& text) {
  if (!hwnd()) return;
  // The message carries this string's address, which stays valid because the send returns only
  // after the message is handled.
  const std::wstring wide = Wide(text);
  // Sent, not posted: from another thread the caller waits until it is done.
  SendMessageW(hwnd(), detail::kAppendTextMessage, 0, reinterpret_cast<LPARAM>(&wide));
}

void CanvasControl::Redraw() {
  // Only marks the area: several calls before the next WM_PAINT lead to one drawing.
  if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

void ImageViewControl::SetPicture(const Image& picture) {
  if (hwnd()) SendMessageW(hwnd(), detail::kSetPictureMessage, 0, reinterpret_cast<LPARAM>(&picture));
}

void WindowControl::Close() {
  if (hwnd()) SendMessageW(hwnd(), WM_CLOSE, 0, 0);
}

bool WindowControl::MenuItemEnabled(int id) const {
  HMENU menu = hwnd() ? GetMenu(hwnd()) : nullptr;
  if (menu == nullptr) return false;
  const UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
  // GetMenuState answers -1 for an identifier the menu lacks, which counts as not enabled.
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void WindowControl::SetMenuItemEnabled(int id, bool enabled) {
  if (HMENU menu = hwnd() ? GetMenu(hwnd()) : nullptr) {
    EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

void DialogControl::Accept() {
  if (hwnd()) SendMessageW(hwnd(), detail::kEndDialogMessage, static_cast<WPARAM>(DialogResult::Accepted), 0);
}

void DialogControl::Cancel() {
  if (hwnd()) SendMessageW(hwnd(), detail::kEndDialogMessage, static_cast<WPARAM>(DialogResult::Canceled), 0);
}

}  // namespace ui
