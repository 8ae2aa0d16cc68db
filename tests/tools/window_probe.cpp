// Tells a test script what an installer shows, from the Windows side: Wine
// runs Setup's windows, and only a Windows program can ask for their texts
// and their child windows' places.
//
//   window_probe message SECONDS
//     Waits for a visible message box (class #32770) and prints its title
//     and the text of each of its static controls:
//       title <caption>
//       text <static text>
//   window_probe wizard TITLE SECONDS
//     Waits for the visible top-level window titled TITLE, gives it a moment
//     to paint, then prints where it and each of its visible child windows
//     are on the screen, one per line:
//       window <x> <y> <width> <height>
//       child <class> <x> <y> <width> <height>
//
// Exits with 0 when the window came, 1 when it did not within SECONDS, 2 on
// a wrong command line.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
  return narrow;
}

std::wstring WindowText(HWND window) {
  wchar_t text[1024] = {};
  // WM_GETTEXT reaches another process's control; GetWindowTextW would not.
  SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                      nullptr);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The first visible top-level window that `matches`, waiting up to `seconds`.
template <typename Match>
HWND WaitForWindow(Match matches, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    struct Search {
      Match* matches;
      HWND found;
    } search{&matches, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (!IsWindowVisible(window) || !(*s->matches)(window)) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) return search.found;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return nullptr;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

void PrintPlace(const std::string& what, HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf("%s %ld %ld %ld %ld\n", what.c_str(), rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
}

int Message(int seconds) {
  const HWND box = WaitForWindow([](HWND window) { return ClassOf(window) == L"#32770"; }, seconds);
  if (box == nullptr) {
    std::printf("no message box within %d s\n", seconds);
    return 1;
  }
  std::printf("title %s\n", Narrow(WindowText(box)).c_str());
  for (HWND child : Descendants(box)) {
    if (ClassOf(child) == L"Static" && IsWindowVisible(child)) {
      const std::wstring text = WindowText(child);
      if (!text.empty()) std::printf("text %s\n", Narrow(text).c_str());
    }
  }
  return 0;
}

int Wizard(const std::wstring& title, int seconds) {
  const HWND wizard = WaitForWindow([&](HWND window) { return WindowText(window) == title; }, seconds);
  if (wizard == nullptr) {
    std::printf("no window titled %s within %d s\n", Narrow(title).c_str(), seconds);
    return 1;
  }
  // Setup lays its pages out and paints them right after showing the window.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  PrintPlace("window", wizard);
  for (HWND child : Descendants(wizard)) {
    if (IsWindowVisible(child)) PrintPlace("child " + Narrow(ClassOf(child)), child);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::wstring> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == L"message") return Message(_wtoi(args[1].c_str()));
  if (args.size() == 3 && args[0] == L"wizard") return Wizard(args[1], _wtoi(args[2].c_str()));
  std::fprintf(stderr, "usage: window_probe message SECONDS | wizard TITLE SECONDS\n");
  return 2;
}
