/*
 * Dispatches messages, giving IsDialogMessageW the first chance at those whose top-level window
 * has a form.
 */
#include "ui/event_loop.h"

#include "ui/form.h"
#include "ui/window.h"

namespace ui::detail {

void DispatchWithKeyboardNavigation(MSG& msg) {
  HWND top = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  // What IsDialogMessageW has processed must not be translated or dispatched again.
  if (top != nullptr && FormOf(top) != nullptr && IsDialogMessageW(top, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

}  // namespace ui::detail

namespace ui {

void RunEventLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) detail::DispatchWithKeyboardNavigation(msg);
}

}  // namespace ui
