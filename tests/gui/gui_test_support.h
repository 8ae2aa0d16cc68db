// Helpers of the in-process GUI tests: the real main window, message pumping,
// a watcher thread that answers the message boxes and dialogs a handler
// opens, window geometry, and an HDROP made in the process.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gui/main_window.h"

namespace gui_test {

// Handles the messages waiting on this thread.
void Pump();

// The main window `window` builds as the program builds it, once its first
// messages have been handled; nullptr, with the failure recorded, when it was
// not made.
HWND OpenMainWindow(gui::MainWindow& window);

// Destroys `main` while it is still open and handles the messages that follow.
void CloseMainWindow(HWND main);

// Whether `done` comes true within `seconds`; looked at every 20 ms.
bool WaitUntil(const std::function<bool()>& done, int seconds = 30);

// Returns once the thread of `hwnd` has handled a message sent to it now,
// that is once it is back in a message loop (a modal one included) with what
// it was doing done; false when the window has gone meanwhile.
bool WaitUntilHandled(HWND hwnd);

std::string ClassOf(HWND hwnd);
std::string TextOf(HWND hwnd);
RECT WindowRectIn(HWND hwnd, HWND parent);  // hwnd's rectangle in parent's client coordinates
bool Inside(const RECT& inner, const RECT& outer);
bool Overlap(const RECT& a, const RECT& b);
std::string Describe(const RECT& r);
// Whether the outer rectangle of `dialog` is centred on the outer rectangle
// `parent`: left = parent.left + (parent width - dialog width) / 2, the top
// likewise, the division truncating toward zero.
bool IsCentredOver(HWND dialog, const RECT& parent);

// The direct children of `parent`, in z-order (creation order).
std::vector<HWND> Children(HWND parent);

// A top-level window of this process with this class and title, once it is
// visible; nullptr after ~10 s without one.
HWND WaitForWindow(const std::string& window_class, const std::string& title);
// The text of a message box (its static text control).
std::string MessageBoxText(HWND box);

// Clicks `button` (the Convert button) and handles messages until it is
// enabled again, or `seconds` have passed, answering every "Hiba" box with
// OK meanwhile; returns the texts of those boxes. `on_turn` runs on this
// thread between message batches while the run goes on.
std::vector<std::string> ClickAndAnswerErrorBoxes(HWND button, int seconds, const std::function<void()>& on_turn = {});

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

// Pixels as a window shows them: 0x00RRGGBB, rows top-down.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
// The pixels of `rect` (client coordinates of `hwnd`), its children's
// included. May be called from any thread.
Pixels CaptureClient(HWND hwnd, const RECT& rect);
// A system colour (COLOR_*) as 0x00RRGGBB.
uint32_t SystemRgb(int index);

int Scale(int pixels96, UINT dpi);

}  // namespace gui_test
