// Drives orvik-gui.exe from outside, the way a user does, checking exit
// status 0 whenever it ends.
//
//   gui_driver startup ORVIK-GUI.EXE REQUEST-FOLDER FAKE-MAGICK.EXE
//     ImageMagick must be missing (no magick on PATH, none in the registry, no
//     settings file beside the program): answers the start-up question No and
//     Yes, opens the about dialog from the menu and closes it with Enter,
//     tests FAKE-MAGICK.EXE in the settings dialog the Yes opened, ends the
//     program by "&Kilépés", by its close button and by WM_CLOSE.
//   gui_driver convert ORVIK-GUI.EXE REQUEST-FOLDER SOURCE OUTPUT-FOLDER
//     A working ImageMagick is configured: converts SOURCE into OUTPUT-FOLDER
//     from the window, then a source that does not exist, and checks the log
//     and the error box.
//   gui_driver close-mid-run ORVIK-GUI.EXE REQUEST-FOLDER SOURCE RUN-LOG
//     The configured magick is slow on every output step and records its
//     runs in RUN-LOG (the fake magick's FAKE_MAGICK_LOG): closes the window
//     once as many output steps wait in it as the program runs at once,
//     after pressing Escape in the log, which leaves the window and the run
//     as they are.
//   gui_driver tour ORVIK-GUI.EXE REQUEST-FOLDER DPI-NAME
//     A working ImageMagick is configured in orvik.json beside the program:
//     goes round the main window with Tab and with Shift+Tab, presses Escape
//     with the focus in the log, closes the about and the settings dialog with
//     Escape (the settings file left as it was), resizes the window, and takes
//     a screenshot of each window, named with DPI-NAME ("144dpi").
//   gui_driver respond ORVIK-GUI.EXE REQUEST-FOLDER SOURCE COUNT
//     For bench/gui-respond.sh, with a slow magick configured: presses
//     Convert and, while the run goes on, times COUNT messages sent to the
//     window 100 ms apart; prints how many were answered within 100 ms, the
//     median and the slowest.
//   gui_driver stress ORVIK-GUI.EXE REQUEST-FOLDER SOURCE OUTPUT-FOLDER ORVIK.EXE COUNT
//     For bench/gui-stress.sh: COUNT conversions in a row from one window,
//     then COUNT runs of the console program on the same source; prints the
//     failures and the median time of each.
//
// Screenshots are taken by the calling script: the driver writes the wanted
// name into REQUEST-FOLDER\shot-request and waits until the script has
// removed the file. Prints one line per check and exits with 0 when every
// check passed.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "converter/step_runner.h"
#include "gui/menu_ids.h"
#include "orvik/version.h"

namespace {

int g_failures = 0;

// The lines a run of the four-size set with PNG wizard images ends its log
// with: the Inno Setup they need, and the tip on the target choice.
const std::wstring kClosingNotes =
    L"Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz kapcsold be a 'Wizard képek BMP "
    L"formátumban (Inno Setup 6.5.2 előtt)' beállítást.\r\n"
    L"Tipp: az 'Inno Setup:' választóban a cél verziót megadva minden Windows-nagyításhoz pontosan akkora kép "
    L"készül, amekkorát az Inno Setup ott kirajzol.";

std::string Narrow(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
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
  program.started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &program.info) != 0;
  Check(program.started, "orvik-gui.exe starts");
  return program;
}

// A visible top-level window of the program with this class and title,
// looked for at least once.
HWND WaitForWindow(const Program& program, const wchar_t* window_class, const std::wstring& title, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (true) {
    for (HWND hwnd = FindWindowExW(nullptr, nullptr, window_class, title.c_str()); hwnd != nullptr;
         hwnd = FindWindowExW(nullptr, hwnd, window_class, title.c_str())) {
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      if (pid == program.info.dwProcessId && IsWindowVisible(hwnd)) return hwnd;
    }
    if (std::chrono::steady_clock::now() >= deadline) return nullptr;
    Sleep(50);
  }
}

bool WaitGone(HWND hwnd, int seconds = 10) {
  for (int i = 0; i < seconds * 20 && IsWindow(hwnd); ++i) Sleep(50);
  return !IsWindow(hwnd);
}

// Whether `done` comes true within `seconds`; looked at every 50 ms.
bool WaitUntil(const std::function<bool()>& done, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(50);
  }
  return true;
}

// Returns once the thread of `window` has handled a message sent to it now,
// that is once it is back in a message loop with what it was doing done.
bool Handled(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result) != 0;
}

// Returns once `window` and its controls have painted what they show and the
// program has come back to its message loop after that: a screenshot then
// shows them as they are, not half drawn.
void WaitUntilPainted(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Handled(window);
}

// The control that has the keyboard focus in the program's window.
HWND FocusIn(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Brings `window` to the front, where real key input reaches it.
bool BringToFront(HWND window) {
  SetForegroundWindow(window);
  return WaitUntil([&] { return GetForegroundWindow() == window; }, 10);
}

// Presses and releases a key as the keyboard does, with Shift held when asked.
void PressKey(WORD key, bool shift = false) {
  std::vector<INPUT> input;
  auto add = [&](WORD vk, bool up) {
    INPUT one{};
    one.type = INPUT_KEYBOARD;
    one.ki.wVk = vk;
    one.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.push_back(one);
  };
  if (shift) add(VK_SHIFT, false);
  add(key, false);
  add(key, true);
  if (shift) add(VK_SHIFT, true);
  SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// Presses Tab until the focus is on `target`; false after `most` presses.
bool TabTo(HWND window, HWND target, int most = 20) {
  for (int i = 0; i < most && FocusIn(window) != target; ++i) {
    const HWND before = FocusIn(window);
    PressKey(VK_TAB);
    WaitUntil([&] { return FocusIn(window) != before; }, 5);
  }
  return FocusIn(window) == target;
}

// Posts the WM_COMMAND of a menu entry.
void ChooseMenu(HWND main, int id) { PostMessageW(main, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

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

// The version as the program shows it (ASCII digits and dots).
const std::wstring kVersion(orvik::kVersion, orvik::kVersion + std::char_traits<char>::length(orvik::kVersion));
const std::wstring kMainTitle = L"Orvik v" + kVersion + L" - Kép konvertáló Inno Setup telepítőhöz";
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
  Check(WaitUntil([&] { return IsWindowEnabled(main); }), "after No the main window is usable");
  Check(FindWindowExW(main, nullptr, L"Button", L"Konvertálás") != nullptr, "the Convert button is there");
  WaitUntilPainted(main);
  Screenshot("main-window");

  ChooseMenu(main, gui::menu_ids::kAbout);
  HWND about = WaitForWindow(program, L"#32770", L"Névjegy");
  Check(about != nullptr, "\"&Névjegy\" opens the about dialog");
  if (about != nullptr) {
    Check(GetWindow(about, GW_OWNER) == main, "the about dialog is owned by the main window");
    Check(!IsWindowEnabled(main), "the about dialog is modal");
    const std::wstring version_line = L"Orvik v" + kVersion;
    Check(FindWindowExW(about, nullptr, L"Static", version_line.c_str()) != nullptr,
          "the version line " + Narrow(version_line));
    WaitUntilPainted(about);
    Screenshot("about-dialog");
    SetForegroundWindow(about);
    Check(WaitUntil([&] { return GetForegroundWindow() == about; }), "the about dialog comes to the front");
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    Check(WaitGone(about), "Enter closes the about dialog");
    Check(WaitUntil([&] { return IsWindowEnabled(main); }), "the main window is usable again");
  }
  ChooseMenu(main, gui::menu_ids::kExit);
  ExpectExit0(program, "\"&Kilépés\"");
}

void SetText(HWND edit, const std::wstring& text);

const std::wstring kFound = L"\u2713 ImageMagick elérhető";
const std::wstring kNotFound = L"\u2717 ImageMagick nem található";

// Waits until the settings dialog's status label shows a test's outcome.
std::wstring AwaitStatus(HWND status) {
  for (int i = 0; i < 600 && TextOf(status).empty(); ++i) Sleep(50);
  return TextOf(status);
}

// The start-up question answered Yes opens the settings dialog, with nothing
// configured and nothing found; the main window runs once it has closed, and
// no second check follows. `fake` is a program that answers "-version".
void SettingsThenCloseButton(const std::wstring& exe, const std::wstring& fake) {
  std::printf("-- answer Yes, settings dialog in both label states, close button\n");
  Program program;
  HWND main = StartAndAnswer(program, exe, IDYES, false);
  if (main == nullptr) return;
  HWND settings = WaitForWindow(program, L"#32770", L"Beállítások");
  Check(settings != nullptr, "Yes opens the settings dialog");
  if (settings != nullptr) {
    Check(GetWindow(settings, GW_OWNER) == main, "the settings dialog is owned by the main window");
    Check(!IsWindowEnabled(main), "the settings dialog is modal");
    std::vector<HWND> children;
    for (HWND child = GetWindow(settings, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(child);
    }
    Check(children.size() == 8, "the settings dialog has its eight controls");
    if (children.size() == 8) {
      HWND edit = children[2], status = children[4], test = children[5];
      Check(AwaitStatus(status) == kNotFound, "nothing found: \"" + Narrow(kNotFound) + "\"");
      Check(TextOf(edit).empty(), "nothing configured, nothing found: the field is empty");
      WaitUntilPainted(settings);
      Screenshot("settings-not-found");
      SetText(edit, fake);
      SetText(status, L"");
      PostMessageW(test, BM_CLICK, 0, 0);
      Check(AwaitStatus(status) == kFound, "\"Teszt\" on a working program: \"" + Narrow(kFound) + "\"");
      WaitUntilPainted(settings);
      Screenshot("settings-found");
    }
    PostMessageW(settings, WM_SYSCOMMAND, SC_CLOSE, 0);
    Check(WaitGone(settings), "its close button closes the settings dialog");
    Check(WaitUntil([&] { return IsWindowEnabled(main); }), "the main window runs after the settings dialog");
    // Back in its loop twice: a box on its way would be showing by then.
    Handled(main);
    Handled(main);
    Check(WaitForWindow(program, L"#32770", kStartupTitle, 0) == nullptr, "no second check after the dialog");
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

// The main window's controls, found as a user sees them.
struct MainControls {
  HWND source = nullptr, dark_source = nullptr, output = nullptr, margin = nullptr, target = nullptr, convert = nullptr,
       log = nullptr;
};

MainControls FindControls(HWND main) {
  MainControls c;
  std::vector<HWND> edits;
  for (HWND child = GetWindow(main, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wstring(name) == L"Edit") edits.push_back(child);
  }
  // The source, the dark source, the output folder, the margin, the
  // background source (in the settings) and the log.
  if (edits.size() == 6) {
    c.source = edits[0];
    c.dark_source = edits[1];
    c.output = edits[2];
    c.margin = edits[3];
    c.log = edits[5];
  }
  c.target = FindWindowExW(main, nullptr, L"ComboBox", nullptr);
  c.convert = FindWindowExW(main, nullptr, L"Button", L"Konvertálás");
  return c;
}

void SetText(HWND edit, const std::wstring& text) {
  SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000, nullptr);
}

std::wstring LogText(HWND log) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(log, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(log, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  text.resize(copied);
  return text;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Presses Convert and waits until the button has been disabled and enabled
// again. A "Hiba" box that comes instead (a refused start) is answered, its
// text kept in *box_text, and ends the wait as a failure.
bool ConvertAndWait(const Program& program, const MainControls& c, int seconds, std::wstring* box_text = nullptr) {
  PostMessageW(c.convert, BM_CLICK, 0, 0);
  bool disabled = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!IsWindowEnabled(c.convert)) disabled = true;
    if (disabled && IsWindowEnabled(c.convert)) return true;
    if (!disabled) {
      if (HWND box = WaitForWindow(program, L"#32770", L"Hiba", 0)) {
        if (box_text != nullptr) *box_text = TextOf(GetDlgItem(box, 0xFFFF));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitGone(box);
        return false;
      }
    }
    Sleep(20);
  }
  return false;
}

void ConvertFromTheWindow(const std::wstring& exe, const std::wstring& source, const std::wstring& output) {
  std::printf("-- conversion from the window with ImageMagick\n");
  Program program = Start(exe);
  if (!program.started) return;
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  Check(main != nullptr, "the main window is shown");
  if (main == nullptr) return;
  // Back in its loop twice: the start-up check is over, and its box, had it
  // asked, would be showing by then.
  Handled(main);
  Handled(main);
  Check(WaitForWindow(program, L"#32770", kStartupTitle, 0) == nullptr, "no start-up box: ImageMagick is found");
  const MainControls c = FindControls(main);
  Check(c.source && c.output && c.convert && c.log, "the fields, the Convert button and the log are there");
  if (!(c.source && c.output && c.convert && c.log)) return;

  SetText(c.source, source);
  SetText(c.output, output);
  Check(ConvertAndWait(program, c, 600), "the run ends and the Convert button is enabled again");
  const std::wstring log = LogText(c.log);
  std::printf("log of the run:\n%s", Narrow(log).c_str());
  Check(log.rfind(L"Forrásfájl: " + source + L"\r\n", 0) == 0, "the log starts with the source");
  Check(log.find(L"Összesen 10 fájl létrehozva.\r\n" + kClosingNotes + L"\r\n\r\nKész!\r\n") != std::wstring::npos,
        "ten files made, the note on the Inno Setup that PNG needs and the tip, then an empty line and \"Kész!\"");
  Check(EndsWith(log, L"\r\nKész!\r\n"), "\"Kész!\" is the last line");
  Check(WaitForWindow(program, L"#32770", L"Hiba", 1) == nullptr, "no box after a successful run");
  Screenshot("conversion-done");

  const std::wstring missing = output + L"\\nincs-ilyen.png";
  SetText(c.source, missing);
  PostMessageW(c.convert, BM_CLICK, 0, 0);
  HWND box = WaitForWindow(program, L"#32770", L"Hiba");
  const std::wstring message = L"a '" + missing + L"' fájl nem található";
  Check(box != nullptr && TextOf(GetDlgItem(box, 0xFFFF)) == message, "the \"Hiba\" box shows " + Narrow(message));
  Check(IsWindowEnabled(c.convert), "the button is enabled before the box shows");
  Check(LogText(c.log) == L"\r\nHiba: " + message + L"\r\n",
        "the log was cleared and ends with \"Hiba: \" and the message");
  Screenshot("conversion-failed");
  if (box != nullptr) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitGone(box), "OK closes the box");
  }
  ChooseMenu(main, gui::menu_ids::kExit);
  ExpectExit0(program, "\"&Kilépés\" after the runs");
}

// How many output steps the fake magick has recorded in `log` (one run a
// line; the output steps are those that fit the picture with "-extent").
int OutputStepsStarted(const std::wstring& log) {
  std::ifstream in{std::filesystem::path(log)};
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\t-extent\t") != std::string::npos) ++count;
  }
  return count;
}

void CloseMidRun(const std::wstring& exe, const std::wstring& source, const std::wstring& run_log) {
  std::printf("-- closing the window during a run\n");
  Program program = Start(exe);
  if (!program.started) return;
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  Check(main != nullptr, "the main window is shown");
  if (main == nullptr) return;
  const MainControls c = FindControls(main);
  if (!(c.source && c.convert && c.log)) {
    Check(false, "the fields are there");
    return;
  }
  // Back in its loop twice: the start-up check is over before the field is
  // filled.
  Handled(main);
  Handled(main);
  SetText(c.source, source);
  PostMessageW(c.convert, BM_CLICK, 0, 0);
  bool waiting = false;
  for (int i = 0; i < 600 && !waiting; ++i) {
    waiting = !IsWindowEnabled(c.convert) && LogText(c.log).find(L"ICO fájl generálása...") != std::wstring::npos;
    if (!waiting) Sleep(50);
  }
  Check(waiting, "the run is in its output steps, the button disabled");
  if (HWND box = waiting ? nullptr : WaitForWindow(program, L"#32770", L"Hiba", 0)) {
    Check(false, "a \"Hiba\" box instead: " + Narrow(TextOf(GetDlgItem(box, 0xFFFF))));
  }
  // The window closes once every output step the program runs at once has
  // recorded itself and waits in the slow tool, so that no tool is half-way
  // through starting (Wine can leave such a process hanging when its job
  // ends).
  const int at_once = static_cast<int>(converter::ParallelStepLimit());
  Check(WaitUntil([&] { return OutputStepsStarted(run_log) >= at_once; }, 120),
        std::to_string(at_once) + " output step(s) wait in the slow tool");
  // The Convert button, disabled with the focus on it, has passed the focus
  // on to the log. Escape there leaves the window and the run alone: the Tab
  // pressed after it is handled by a window that is still there.
  Check(FocusIn(main) == c.log, "the disabled Convert button passed the focus on to the log");
  if (BringToFront(main) && TabTo(main, c.log)) {
    PressKey(VK_ESCAPE);
    PressKey(VK_TAB);
    Check(WaitUntil([&] { return FocusIn(main) == c.source; }, 10) && IsWindowVisible(main) &&
              WaitForSingleObject(program.info.hProcess, 0) == WAIT_TIMEOUT && !IsWindowEnabled(c.convert),
          "Escape in the log during a run leaves the window open and the run going");
  } else {
    Check(false, "the main window comes to the front with the focus in the log");
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  // Each step waits 30 s: a program that waited for the run would end after
  // them.
  const DWORD waited = WaitForSingleObject(program.info.hProcess, 20000);
  Check(waited == WAIT_OBJECT_0, "the program ends without waiting for the run");
  ExpectExit0(program, "WM_CLOSE during a run");
}

std::string ReadBytes(const std::wstring& file) {
  std::ifstream in{std::filesystem::path(file), std::ios::binary};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tab and Shift+Tab round the main window, Escape with the focus in the log.
void KeysOfTheMainWindow(const Program& program, HWND main, const MainControls& c) {
  // The second "Tallózás..." is the dark source's, the third the output's.
  const HWND browse_source = FindWindowExW(main, nullptr, L"Button", L"Tallózás...");
  const HWND browse_dark = browse_source ? FindWindowExW(main, browse_source, L"Button", L"Tallózás...") : nullptr;
  const HWND browse_output = browse_dark ? FindWindowExW(main, browse_dark, L"Button", L"Tallózás...") : nullptr;
  // Greyed out until a target of 6.6 or later is chosen: Tab passes them by.
  Check(c.dark_source && browse_dark && !IsWindowEnabled(c.dark_source) && !IsWindowEnabled(browse_dark),
        "the dark source's field and button are greyed out");
  auto check = [&](const wchar_t* text) { return FindWindowExW(main, nullptr, L"Button", text); };
  // The order a user sees them in: row by row, top to bottom.
  const std::vector<std::pair<HWND, std::string>> order = {
      {c.source, "the source field"},
      {browse_source, "the source's \"Tallózás...\""},
      {c.output, "the output field"},
      {browse_output, "the output's \"Tallózás...\""},
      {c.margin, "the margin field"},
      {check(L"Margó módosítás kikapcsolása (eredeti kép)"), "\"Margó módosítás kikapcsolása\""},
      {check(L"ICO fájl kihagyása"), "\"ICO fájl kihagyása\""},
      {check(L"Favicon kihagyása"), "\"Favicon kihagyása\""},
      {check(L"WizardImage képek kihagyása"), "\"WizardImage képek kihagyása\""},
      {check(L"WizardSmallImage képek kihagyása"), "\"WizardSmallImage képek kihagyása\""},
      {c.target, "the \"Inno Setup:\" choice"},
      {check(L"Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)"), "\"Wizard képek BMP formátumban\""},
      {c.convert, "\"Konvertálás\""},
      {c.log, "the log"},
  };
  for (const auto& [hwnd, name] : order) {
    if (hwnd == nullptr) {
      Check(false, name + " is there");
      return;
    }
  }
  if (!BringToFront(main)) {
    Check(false, "the main window comes to the front");
    return;
  }
  Check(WaitUntil([&] { return FocusIn(main) == c.source; }, 10), "the focus starts in the source field");
  // Round and back to the start, one key at a time.
  for (const bool shift : {false, true}) {
    const std::string key = shift ? "Shift+Tab" : "Tab";
    std::string went = "every control in order and back to the source field";
    bool round = true;
    for (size_t i = 1; i <= order.size() && round; ++i) {
      const size_t next = shift ? (order.size() - i) % order.size() : i % order.size();
      const size_t from = shift ? (next + 1) % order.size() : i - 1;
      PressKey(VK_TAB, shift);
      round = WaitUntil([&] { return FocusIn(main) == order[next].first; }, 10);
      if (!round) went = "from " + order[from].second + " not on to " + order[next].second;
    }
    Check(round, key + " goes round the main window: " + went);
  }
  // Escape in the log: the window stays, and takes the Tab after it.
  PressKey(VK_TAB, true);
  Check(WaitUntil([&] { return FocusIn(main) == c.log; }, 10), "Shift+Tab from the source field reaches the log");
  PressKey(VK_ESCAPE);
  PressKey(VK_TAB);
  Check(WaitUntil([&] { return FocusIn(main) == c.source; }, 10) && IsWindowVisible(main) &&
            WaitForSingleObject(program.info.hProcess, 0) == WAIT_TIMEOUT,
        "Escape in the log leaves the main window open; Tab then leaves the log");
}

// Escape closes the about dialog, as OK does.
void EscapeInAbout(const Program& program, HWND main, const std::string& dpi_name) {
  ChooseMenu(main, gui::menu_ids::kAbout);
  HWND about = WaitForWindow(program, L"#32770", L"Névjegy");
  Check(about != nullptr, "\"&Névjegy\" opens the about dialog");
  if (about == nullptr) return;
  WaitUntilPainted(about);
  Screenshot("about-dialog-" + dpi_name);
  if (BringToFront(about)) PressKey(VK_ESCAPE);
  Check(WaitGone(about), "Escape closes the about dialog");
  if (IsWindow(about)) {
    PostMessageW(about, WM_CLOSE, 0, 0);
    WaitGone(about);
  }
  Check(WaitUntil([&] { return IsWindowEnabled(main); }), "the main window is usable again");
}

// Escape closes the settings dialog as "Mégse" does: nothing is saved.
void EscapeInSettings(const Program& program, HWND main, const std::wstring& settings_file,
                      const std::string& dpi_name) {
  const std::string file_before = ReadBytes(settings_file);
  Check(!file_before.empty(), "the settings file is there");
  std::wstring shown_before;
  for (int opening = 1; opening <= 2; ++opening) {
    ChooseMenu(main, gui::menu_ids::kSettings);
    HWND settings = WaitForWindow(program, L"#32770", L"Beállítások");
    Check(settings != nullptr, "\"&Beállítások...\" opens the settings dialog");
    if (settings == nullptr) return;
    std::vector<HWND> children;
    for (HWND child = GetWindow(settings, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(child);
    }
    if (children.size() == 8) {
      HWND edit = children[2], status = children[4];
      Check(AwaitStatus(status) == kFound, "the configured program answers: \"" + Narrow(kFound) + "\"");
      if (opening == 1) {
        shown_before = TextOf(edit);
        WaitUntilPainted(settings);
        Screenshot("settings-dialog-" + dpi_name);
        SetText(edit, L"C:\\máshol\\magick.exe");
        if (BringToFront(settings)) PressKey(VK_ESCAPE);
        Check(WaitGone(settings), "Escape closes the settings dialog");
        Check(ReadBytes(settings_file) == file_before, "Escape saves nothing: the settings file is as it was");
      } else {
        Check(TextOf(edit) == shown_before, "Escape kept nothing: the next opening shows the configured path");
      }
    } else {
      Check(false, "the settings dialog has its eight controls");
    }
    if (IsWindow(settings)) {
      PostMessageW(settings, WM_SYSCOMMAND, SC_CLOSE, 0);
      WaitGone(settings);
    }
    Check(WaitUntil([&] { return IsWindowEnabled(main); }), "the main window is usable again");
  }
}

void Tour(const std::wstring& exe, const std::string& dpi_name) {
  std::printf("-- the windows with the keyboard, screenshots at %s\n", dpi_name.c_str());
  Program program = Start(exe);
  if (!program.started) return;
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  Check(main != nullptr, "the main window is shown");
  if (main == nullptr) return;
  Handled(main);
  Handled(main);
  Check(WaitForWindow(program, L"#32770", kStartupTitle, 0) == nullptr, "no start-up box: ImageMagick is found");
  const MainControls c = FindControls(main);
  if (!(c.source && c.output && c.margin && c.convert && c.log)) {
    Check(false, "the main window's controls are there");
    return;
  }
  WaitUntilPainted(main);
  Screenshot("main-window-" + dpi_name);
  EscapeInAbout(program, main, dpi_name);
  const std::wstring settings_file = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"orvik.json";
  EscapeInSettings(program, main, settings_file, dpi_name);
  KeysOfTheMainWindow(program, main, c);

  // Larger and smaller in steps, as a user drags the frame, ending larger
  // than at the start.
  RECT start{};
  GetWindowRect(main, &start);
  const int width = start.right - start.left, height = start.bottom - start.top;
  const SIZE steps[] = {{width + width / 4, height + height / 8},
                        {width - width / 20, height - height / 20},
                        {width + width / 3, height + height / 6},
                        {width + width / 5, height + height / 7}};
  for (const SIZE& size : steps) {
    SetWindowPos(main, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Handled(main);
  }
  WaitUntilPainted(main);
  Screenshot("main-window-resized-" + dpi_name);
  ChooseMenu(main, gui::menu_ids::kExit);
  ExpectExit0(program, "\"&Kilépés\" after the tour");
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Respond(const std::wstring& exe, const std::wstring& source, int count) {
  Program program = Start(exe);
  if (!program.started) return;
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  const MainControls c = main != nullptr ? FindControls(main) : MainControls{};
  if (!(c.source && c.convert && c.log)) {
    Check(false, "the main window and its controls");
    return;
  }
  SetText(c.source, source);
  PostMessageW(c.convert, BM_CLICK, 0, 0);
  Check(WaitUntil([&] { return !IsWindowEnabled(c.convert); }), "the run starts");
  std::vector<double> times;
  int late = 0;
  while (static_cast<int>(times.size()) < count && !IsWindowEnabled(c.convert)) {
    const auto start = std::chrono::steady_clock::now();
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
    const double ms = Seconds(start) * 1000;
    times.push_back(answered ? ms : 10000);
    if (!answered || ms > 100) ++late;
    Sleep(100);
  }
  const double slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
  std::printf("%zu messages during the run: %zu within 100 ms, median %.2f ms, slowest %.2f ms\n", times.size(),
              times.size() - static_cast<size_t>(late), Median(times), slowest);
  Check(static_cast<int>(times.size()) == count, "the run lasted for all " + std::to_string(count) + " messages");
  PostMessageW(main, WM_CLOSE, 0, 0);
  ExpectExit0(program, "WM_CLOSE during the run");
}

void Stress(const std::wstring& exe, const std::wstring& source, const std::wstring& output,
            const std::wstring& console, int count) {
  Program program = Start(exe);
  if (!program.started) return;
  HWND main = WaitForWindow(program, L"OrvikWindow", kMainTitle);
  const MainControls c = main != nullptr ? FindControls(main) : MainControls{};
  if (!(c.source && c.output && c.convert && c.log)) {
    Check(false, "the main window and its controls");
    return;
  }
  SetText(c.source, source);
  SetText(c.output, output + L"\\gui");
  std::vector<double> gui_times;
  int gui_failures = 0;
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::wstring box;
    const bool finished = ConvertAndWait(program, c, 600, &box);
    gui_times.push_back(Seconds(start));
    const std::wstring log = LogText(c.log);
    if (!finished ||
        log.find(L"Összesen 10 fájl létrehozva.\r\n" + kClosingNotes + L"\r\n\r\nKész!\r\n") == std::wstring::npos) {
      ++gui_failures;
      std::printf("window run %d failed (box: %s):\n%s\n", i + 1, Narrow(box).c_str(), Narrow(log).c_str());
    }
  }
  ChooseMenu(main, gui::menu_ids::kExit);
  ExpectExit0(program, "\"&Kilépés\" after the runs");

  std::vector<double> console_times;
  int console_failures = 0;
  for (int i = 0; i < count; ++i) {
    std::wstring command = L"\"" + console + L"\" -output \"" + output + L"\\console\" \"" + source + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE null = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    (void)inherit;
    SetHandleInformation(null, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    startup.hStdOutput = startup.hStdError = null;
    PROCESS_INFORMATION info{};
    const auto start = std::chrono::steady_clock::now();
    DWORD status = 1;
    if (CreateProcessW(console.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
      WaitForSingleObject(info.hProcess, INFINITE);
      GetExitCodeProcess(info.hProcess, &status);
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
    console_times.push_back(Seconds(start));
    CloseHandle(null);
    if (status != 0) ++console_failures;
  }
  std::printf("window:  %d conversions, %d failed, median %.2f s\n", count, gui_failures, Median(gui_times));
  std::printf("console: %d conversions, %d failed, median %.2f s\n", count, console_failures, Median(console_times));
  Check(gui_failures == 0 && console_failures == 0, "no conversion failed");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  if (argc < 4 || (mode == L"startup" && argc != 5) || (mode == L"convert" && argc != 6) ||
      (mode == L"close-mid-run" && argc != 6) || (mode == L"tour" && argc != 5) || (mode == L"respond" && argc != 6) ||
      (mode == L"stress" && argc != 8)) {
    std::fprintf(stderr,
                 "usage: gui_driver startup ORVIK-GUI.EXE REQUEST-FOLDER FAKE-MAGICK.EXE\n"
                 "       gui_driver convert ORVIK-GUI.EXE REQUEST-FOLDER SOURCE OUTPUT-FOLDER\n"
                 "       gui_driver close-mid-run ORVIK-GUI.EXE REQUEST-FOLDER SOURCE RUN-LOG\n"
                 "       gui_driver tour ORVIK-GUI.EXE REQUEST-FOLDER DPI-NAME\n"
                 "       gui_driver respond ORVIK-GUI.EXE REQUEST-FOLDER SOURCE COUNT\n"
                 "       gui_driver stress ORVIK-GUI.EXE REQUEST-FOLDER SOURCE OUTPUT-FOLDER ORVIK.EXE COUNT\n");
    return 2;
  }
  const std::wstring exe = argv[2];
  g_requests = argv[3];
  if (mode == L"startup") {
    MenuExitAndAboutWithEnter(exe);
    SettingsThenCloseButton(exe, argv[4]);
    CloseRequest(exe);
  } else if (mode == L"convert") {
    ConvertFromTheWindow(exe, argv[4], argv[5]);
  } else if (mode == L"close-mid-run") {
    CloseMidRun(exe, argv[4], argv[5]);
  } else if (mode == L"tour") {
    Tour(exe, Narrow(argv[4]));
  } else if (mode == L"respond") {
    Respond(exe, argv[4], _wtoi(argv[5]));
  } else if (mode == L"stress") {
    Stress(exe, argv[4], argv[5], argv[6], _wtoi(argv[7]));
  } else {
    std::fprintf(stderr, "gui_driver: unknown mode\n");
    return 2;
  }
  std::printf("%d failure(s)\n", g_failures);
  return g_failures == 0 ? 0 : 1;
}
