#include "gui/ui/ui_thread.h"

#include <windows.h>

#include <atomic>
#include <memory>

namespace ui {
namespace {

constexpr wchar_t kClassName[] = L"OrvikUiThreadQueue";
constexpr UINT kRunMessage = WM_APP + 0x110;

// The one message-only window that carries posted work. Written once by
// InitUiThread before any other thread can post.
std::atomic<HWND> g_queue{nullptr};

LRESULT CALLBACK QueueProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunMessage) {
    // Freed here, on the user-interface thread, whatever the work does.
    std::unique_ptr<std::function<void()>> work(reinterpret_cast<std::function<void()>*>(lparam));
    if (work && *work) (*work)();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

bool InitUiThread() {
  if (g_queue.load() != nullptr) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = QueueProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
  HWND hwnd = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
  g_queue.store(hwnd);
  return hwnd != nullptr;
}

bool PostToUiThread(std::function<void()> work) {
  HWND queue = g_queue.load();
  if (queue == nullptr) return false;
  auto* heap = new std::function<void()>(std::move(work));
  if (!PostMessageW(queue, kRunMessage, 0, reinterpret_cast<LPARAM>(heap))) {
    delete heap;
    return false;
  }
  return true;
}

}  // namespace ui
