/*
 * Drives real windows from test code and reads back their text, geometry and pixels. Work is split
 * between the thread that owns the windows, which has to keep handling messages, and helper
 * threads that wait for a dialog to appear and then act on it. A modal dialog blocks the code that
 * opened it, so the helper thread must be running before the action that opens the dialog. Waiting
 * is done by polling against a steady-clock deadline.
 */
#include "gui_test_support.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <chrono>
#include <cstring>

#include "gui/main_window.h"
#include "platform/utf16-win32.h"

namespace gui_test {

using platform::win32::Narrow;
using platform::win32::Widen;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is taken off the queue and dropped, so a quit posted during one test cannot end a
    // later message loop on this thread.
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

HWND OpenMainWindow(gui::MainWindow& window) {
  const platform::Status made = window.Create();
  if (!made.ok()) {
    // ADD_FAILURE records the failure but does not leave the test, so callers have to check for
    // nullptr.
    ADD_FAILURE() << "the main window was not made: " << made.message();
    return nullptr;
  }
  Pump();
  return window.references().mainWindow.hwnd();
}

void CloseMainWindow(HWND main) {
  // DestroyWindow works only on the thread that created the window. The check allows for a test
  // that has closed it already.
  if (IsWindow(main)) DestroyWindow(main);
  Pump();
}

// `done` is tested before the deadline, so it runs at least once even with `seconds` at 0. No
// messages are handled here: a condition that depends on this thread's windows must pump inside
// `done`.
bool WaitUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(20);
  }
  return true;
}

bool WaitUntilHandled(HWND hwnd) {
  DWORD_PTR result = 0;
  // A zero result also covers the 60-second timeout.
  return SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result) != 0;
}

std::string ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return Narrow(name);
}

std::string TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // The buffer has room for the terminator, and the returned count leaves it out: "OK" gives
  // length 2, a buffer of 3, then a resize to 2.
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return Narrow(text);
}

RECT WindowRectIn(HWND hwnd, HWND parent) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  // The RECT is passed as two POINTs, its corners, and nullptr as the source means screen
  // coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0-10
  // and 10-20 fail at 10 < 10.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

bool IsCentredOver(HWND dialog, const RECT& parent) {
  RECT d{};
  GetWindowRect(dialog, &d);
  // For a parent from 100 to 500 and a dialog 201 wide, left must be exactly 100 + 199 / 2 = 199.
  return d.left == parent.left + ((parent.right - parent.left) - (d.right - d.left)) / 2 &&
         d.top == parent.top + ((parent.bottom - parent.top) - (d.bottom - d.top)) / 2;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    out.push_back(child);
  }
  return out;
}

HWND WaitForWindow(const std::string& window_class, const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    HWND found = FindWindowW(Widen(window_class).c_str(), Widen(title).c_str());
    if (found != nullptr && IsWindowVisible(found)) return found;
    Sleep(20);
  }
  return nullptr;
}

std::string MessageBoxText(HWND box) {
  // The message box's text is its static control with the ID 0xFFFF.
  return TextOf(GetDlgItem(box, 0xFFFF));
}

Watcher::Watcher(std::string window_class, std::string title, std::function<void(HWND)> handle)
    : thread_([window_class, title, handle] { handle(WaitForWindow(window_class, title)); }) {}

Watcher::~Watcher() { Join(); }

void Watcher::Join() {
  // Joining blocks without handling messages, so `handle` must not need this thread to answer a
  // window message by then. The joinable test lets the destructor follow an explicit Join().
  if (thread_.joinable()) thread_.join();
}

HDROP MakeDrop(const std::vector<std::string>& paths) {
  std::wstring list;
  for (const std::string& path : paths) {
    list += Widen(path);
    list += L'\0';
  }
  // Each path ends in a null and an extra one ends the list: "a" and "bc" become 6 wide
  // characters, a, 0, b, c, 0, 0.
  list += L'\0';
  const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

Pixels CaptureClient(HWND hwnd, const RECT& rect) {
  Pixels out;
  out.width = rect.right - rect.left;
  out.height = rect.bottom - rect.top;
  if (out.width <= 0 || out.height <= 0) return Pixels{};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = out.width;
  info.bmiHeader.biHeight = -out.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Not GetDC: that leaves out the children of a WS_CLIPCHILDREN window.
  HDC window = GetDCEx(hwnd, nullptr, DCX_CACHE);
  HDC memory = CreateCompatibleDC(window);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, out.width, out.height, window, rect.left, rect.top, SRCCOPY);
  // GDI may batch drawing calls, so the blit has to be flushed before the bitmap's memory is read
  // directly.
  GdiFlush();
  const auto* pixels = static_cast<const uint32_t*>(bits);
  out.rgb.assign(pixels, pixels + static_cast<size_t>(out.width) * out.height);
  for (uint32_t& p : out.rgb) p &= 0x00FFFFFF;
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(hwnd, window);
  DeleteObject(bitmap);
  return out;
}

uint32_t SystemRgb(int index) {
  const COLORREF c = GetSysColor(index);
  // COLORREF keeps red in the low byte, so the channels are swapped: 0x00332211 becomes
  // 0x00112233.
  return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// MulDiv rounds to the nearest integer: 15 at 120 dpi is 18.75, giving 19.
int Scale(int pixels96, UINT dpi) { return MulDiv(pixels96, static_cast<int>(dpi), 96); }

std::vector<std::string> ClickAndAnswerErrorBoxes(HWND button, int seconds, const std::function<void()>& on_turn) {
  std::vector<std::string> boxes;
  std::atomic<bool> stop{false};
  // Started before the click, because SendMessageW does not return while the click handler sits in
  // a modal box. Only this thread touches `boxes` until the join.
  std::thread watcher([&] {
    while (!stop) {
      HWND box = FindWindowW(L"#32770", L"Hiba");
      if (box != nullptr && IsWindowVisible(box)) {
        boxes.push_back(MessageBoxText(box));
        // Posted, so the box closes from its own modal loop. Waiting for it to vanish keeps the
        // same box from being recorded twice.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        while (IsWindow(box)) Sleep(10);
      }
      Sleep(10);
    }
  });
  SendMessageW(button, BM_CLICK, 0, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!IsWindowEnabled(button) && std::chrono::steady_clock::now() < deadline) {
    // The 50 ms limit keeps `on_turn` and the deadline check going when no messages arrive.
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) Pump();
    if (on_turn) on_turn();
  }
  // The handler that enabled the button again has returned, and with it the
  // modal loop of the box it may have shown: every box has been answered.
  stop = true;
  watcher.join();
  return boxes;
}

}  // namespace gui_test
