#include "ui/ui_thread.h"

#include <windows.h>

#include <atomic>
#include <memory>

#include "ui/window_class.h"
#include "ui/window_messages.h"

namespace ui {
namespace {

constexpr wchar_t kClassName[] = L"OrvikUiThreadQueue";

// The one message-only window that carries posted work. Written once by
// InitUiThread before any other thread can post.
std::atomic<HWND> g_queue{nullptr};

LRESULT CALLBACK QueueProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == detail::kRunPostedWorkMessage) {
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
  RegisterOwnClass(kClassName, QueueProc);
  HWND hwnd =
      CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  g_queue.store(hwnd);
  return hwnd != nullptr;
}

bool PostToUiThread(std::function<void()> work) {
  HWND queue = g_queue.load();
  if (queue == nullptr) return false;
  auto* heap = new std::function<void()>(std::move(work));
  if (!PostMessageW(queue, detail::kRunPostedWorkMessage, 0, reinterpret_cast<LPARAM>(heap))) {
    delete heap;
    return false;
  }
  return true;
}

}  // namespace ui
