/*
 * Shows the system's message box after converting title and text to wide strings.
 */
#include "ui/message_box.h"

#include "ui/text.h"

namespace ui {

int MessageBox(HWND owner, const std::string& title, const std::string& text, UINT style) {
  return MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), style);
}

}  // namespace ui
