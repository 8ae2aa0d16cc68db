/*
 * Appends to an edit control by way of its selection: the scroll state and the selection are read
 * first, the text then replaces an empty selection at the end, and the old selection is put back.
 */
#include "ui/text_append.h"

namespace ui::detail {

void AppendKeepingSelection(HWND edit, const std::wstring& text) {
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_ALL;
  // Read before the insertion, which changes the range. With nMax 99 and a page of 20, position 80
  // gives 100 > 99: the end is in view. No scroll information also counts as following.
  const bool following = !GetScrollInfo(edit, SB_VERT, &scroll) || scroll.nPage == 0 ||
                         scroll.nPos + static_cast<int>(scroll.nPage) > scroll.nMax;
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const LRESULT length = GetWindowTextLengthW(edit);
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(edit, EM_SETSEL, start, end);
  if (following) SendMessageW(edit, WM_VSCROLL, SB_BOTTOM, 0);
}

}  // namespace ui::detail
