// Helpers of the in-process GUI tests: the real main window, message pumping,
// a watcher thread that answers the message boxes and dialogs a handler
// opens, window geometry, and an HDROP made in the process.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gui_test {

// Handles the messages waiting on this thread.
void Pump();

std::string ClassOf(HWND hwnd);
std::string TextOf(HWND hwnd);
RECT WindowRectIn(HWND hwnd, HWND parent);  // hwnd's rectangle in parent's client coordinates
bool Inside(const RECT& inner, const RECT& outer);
bool Overlap(const RECT& a, const RECT& b);
std::string Describe(const RECT& r);

// The direct children of `parent`, in z-order (creation order).
std::vector<HWND> Children(HWND parent);

// A top-level window of this process with this class and title, once it is
// visible; nullptr after ~10 s without one.
HWND WaitForWindow(const std::string& window_class, const std::string& title);
// The text of a message box (its static text control).
std::string MessageBoxText(HWND box);

// Runs `handle` on a thread of its own with the first visible top-level
// window of `window_class` and `title`; Join() waits for it. `handle` gets
// nullptr when none appeared.
class Watcher {
 public:
  Watcher(std::string window_class, std::string title, std::function<void(HWND)> handle);
  ~Watcher();
  void Join();

 private:
  std::thread thread_;
};

// A WM_DROPFILES handle holding `paths` (UTF-8), as the shell makes one.
HDROP MakeDrop(const std::vector<std::string>& paths);

int Scale(int pixels96, UINT dpi);

}  // namespace gui_test
