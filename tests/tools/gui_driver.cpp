// Drives orvik-gui.exe from outside, the way a user does: starts it, waits
// for its windows, answers the start-up question, opens the about dialog from
// the menu and closes it with Enter, and ends the program by its menu and by
// its close button, checking exit status 0 each time.
//
//   gui_driver ORVIK-GUI.EXE REQUEST-FOLDER
//
// ImageMagick must be missing (no magick on PATH, none in the registry, no
// settings file beside the program). Screenshots are taken by the calling
// script: the driver writes the wanted name into REQUEST-FOLDER\shot-request
// and waits until the script has removed the file. Prints one line per check
// and exits with 0 when every check passed.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int g_failures = 0;

std::string Narrow(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++g_failures;
}

std::wstring TextOf(HWND hwnd) {
  wchar_t buffer[1024] = {};
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, nullptr);
  return buffer;
}

struct Program {
  PROCESS_INFORMATION info{};
  bool started = false;
};

Program Start(const std::wstring& exe) {
  Program program;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring command = L"\"" + exe + L"\"";
  program.started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &program.info) != 0;
  Check(program.started, "orvik-gui.exe starts");
  return program;
}

// A visible top-level window of the program with this class and title.
HWND WaitForWindow(const Program& program, const wchar_t* window_class, const std::wstring& title,
                   int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    for (HWND hwnd = FindWindowExW(nullptr, nullptr, window_class, title.c_str()); hwnd != nullptr;
         hwnd = FindWindowExW(nullptr, hwnd, window_class, title.c_str())) {
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      if (pid == program.info.dwProcessId && IsWindowVisible(hwnd)) return hwnd;
    }
    Sleep(50);
  }
  return nullptr;
}

bool WaitGone(HWND hwnd, int seconds = 10) {
  for (int i = 0; i < seconds * 20 && IsWindow(hwnd); ++i) Sleep(50);
  return !IsWindow(hwnd);
}

void ExpectExit0(Program& program, const std::string& how) {
  const DWORD waited = WaitForSingleObject(program.info.hProcess, 15000);
  DWORD status = 1234;
  GetExitCodeProcess(program.info.hProcess, &status);
  Check(waited == WAIT_OBJECT_0 && status == 0,
        how + ": the program ends with exit status 0 (status " + std::to_string(status) + ")");
  if (waited != WAIT_OBJECT_0) TerminateProcess(program.info.hProcess, 99);
  CloseHandle(program.info.hProcess);
  CloseHandle(program.info.hThread);
}

std::wstring g_requests;

void Screenshot(const std::string& name) {
  const std::wstring request = g_requests + L"\\shot-request";
  HANDLE file = CreateFileW(request.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Check(false, "screenshot request " + name);
    return;
  }
  DWORD written = 0;
  WriteFile(file, name.data(), static_cast<DWORD>(name.size()), &written, nullptr);
  CloseHandle(file);
  for (int i = 0; i < 600 && GetFileAttributesW(request.c_str()) != INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
  Check(GetFileAttributesW(request.c_str()) == INVALID_FILE_ATTRIBUTES, "screenshot " + name + " taken");
}

const std::wstring kMainTitle = L"Orvik v0.3.2 - Kép konvertáló Inno Setup telepítőhöz";
const std::wstring kStartupTitle = L"ImageMagick nem található";
const std::wstring kStartupText =
    L"Az ImageMagick (magick) nem található!\n\nA program működéséhez szükséges az ImageMagick.\n"
    L"Szeretnéd megnyitni a Beállításokat az útvonal megadásához?";

// Starts the program and answers its start-up question with `answer`.
HWND StartAndAnswer(Program& program, const std::wstring& exe, int answer, bool screenshot) {
  program = Start(exe);
  if (!program.started) return nullptr;
  HWND box = WaitForWindow(program, L"#32770", kStartupTitle);
  Check(box != nullptr, "the start-up box appears when ImageMagick is missing");
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  Check(main != nullptr, "the main window is shown, titled " + Narrow(kMainTitle));
  if (box == nullptr) return main;
  Check(TextOf(GetDlgItem(box, 0xFFFF)) == kStartupText, "the start-up box's text");
  Check(GetWindow(box, GW_OWNER) == main, "the start-up box is owned by the main window");
  Check(GetDlgItem(box, IDYES) != nullptr && GetDlgItem(box, IDNO) != nullptr, "the start-up box has Yes and No");
  if (screenshot) Screenshot("startup-box");
  PostMessageW(box, WM_COMMAND, answer, 0);
  Check(WaitGone(box), "the start-up box closes");
  return main;
}

void MenuExitAndAboutWithEnter(const std::wstring& exe) {
  std::printf("-- answer No, about dialog closed with Enter, \"&Kilépés\"\n");
  Program program;
  HWND main = StartAndAnswer(program, exe, IDNO, true);
  if (main == nullptr) return;
  Sleep(300);
  Check(IsWindowEnabled(main), "after No the main window is usable");
  Check(FindWindowExW(main, nullptr, L"Button", L"Konvertálás") != nullptr, "the Convert button is there");
  Screenshot("main-window");

  PostMessageW(main, WM_COMMAND, MAKEWPARAM(1003, 0), 0);  // "&Névjegy"
  HWND about = WaitForWindow(program, L"#32770", L"Névjegy");
  Check(about != nullptr, "\"&Névjegy\" opens the about dialog");
  if (about != nullptr) {
    Check(GetWindow(about, GW_OWNER) == main, "the about dialog is owned by the main window");
    Check(!IsWindowEnabled(main), "the about dialog is modal");
    Check(FindWindowExW(about, nullptr, L"Static", L"Orvik v0.3.2") != nullptr, "the version line Orvik v0.3.2");
    Sleep(300);
    Screenshot("about-dialog");
    SetForegroundWindow(about);
    Sleep(200);
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    Check(WaitGone(about), "Enter closes the about dialog");
    Sleep(200);
    Check(IsWindowEnabled(main), "the main window is usable again");
  }
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(1002, 0), 0);  // "&Kilépés"
  ExpectExit0(program, "\"&Kilépés\"");
}

void SettingsThenCloseButton(const std::wstring& exe) {
  std::printf("-- answer Yes, settings dialog, close button\n");
  Program program;
  HWND main = StartAndAnswer(program, exe, IDYES, false);
  if (main == nullptr) return;
  HWND settings = WaitForWindow(program, L"#32770", L"Beállítások");
  Check(settings != nullptr, "Yes opens the settings dialog");
  if (settings != nullptr) {
    Check(GetWindow(settings, GW_OWNER) == main, "the settings dialog is owned by the main window");
    Check(!IsWindowEnabled(main), "the settings dialog is modal");
    PostMessageW(settings, WM_SYSCOMMAND, SC_CLOSE, 0);
    Check(WaitGone(settings), "its close button closes the settings dialog");
    Sleep(200);
    Check(IsWindowEnabled(main), "the main window runs after the settings dialog");
  }
  PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);  // the window's close button
  ExpectExit0(program, "the close button");
}

void CloseRequest(const std::wstring& exe) {
  std::printf("-- answer No, WM_CLOSE\n");
  Program program;
  HWND main = StartAndAnswer(program, exe, IDNO, false);
  if (main == nullptr) return;
  PostMessageW(main, WM_CLOSE, 0, 0);
  ExpectExit0(program, "WM_CLOSE");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_driver ORVIK-GUI.EXE REQUEST-FOLDER\n");
    return 2;
  }
  const std::wstring exe = argv[1];
  g_requests = argv[2];
  MenuExitAndAboutWithEnter(exe);
  SettingsThenCloseButton(exe);
  CloseRequest(exe);
  std::printf("%d failure(s)\n", g_failures);
  return g_failures == 0 ? 0 : 1;
}
