// Console output on Windows: UTF-8 bytes into a pipe, Unicode into a console.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/console.h"

namespace platform {
namespace {

// Points a standard handle elsewhere for the life of the guard.
class StdHandleSwap {
 public:
  StdHandleSwap(DWORD which, HANDLE replacement) : which_(which), old_(GetStdHandle(which)) {
    SetStdHandle(which, replacement);
  }
  ~StdHandleSwap() { SetStdHandle(which_, old_); }

 private:
  DWORD which_;
  HANDLE old_;
};

std::string ReadToEnd(HANDLE pipe) {
  std::string text;
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  return text;
}

TEST(ConsoleWin32Test, PipeGetsTheUtf8BytesWithoutCarriageReturns) {
  const std::string text = "Forrásfájl: logó.svg\nÖsszesen 10 fájl létrehozva.\n\n";
  for (DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    HANDLE read_end = nullptr, write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    {
      StdHandleSwap swap(which, write_end);
      (which == STD_OUTPUT_HANDLE ? WriteStdout : WriteStderr)(text);
    }
    CloseHandle(write_end);
    EXPECT_EQ(ReadToEnd(read_end), text);
    CloseHandle(read_end);
  }
}

HANDLE NewScreenBuffer() {
  return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   CONSOLE_TEXTMODE_BUFFER, nullptr);
}

TEST(ConsoleWin32Test, ConsoleGetsTheTextAsUnicode) {
  // Under a test runner the process may have no usable console: make one.
  HANDLE screen = NewScreenBuffer();
  const bool own_console = screen == INVALID_HANDLE_VALUE;
  if (own_console) {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    screen = NewScreenBuffer();
  }
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  {
    StdHandleSwap swap(STD_OUTPUT_HANDLE, screen);
    WriteStdout("Kép: árvíztűrő ŐŰ\n");
  }
  const std::wstring expected = L"K\u00E9p: \u00E1rv\u00EDzt\u0171r\u0151 \u0150\u0170";
  std::wstring shown(expected.size(), L'\0');
  DWORD read = 0;
  ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, shown.data(), static_cast<DWORD>(shown.size()), COORD{0, 0}, &read));
  shown.resize(read);
  EXPECT_EQ(shown, expected);
  // The line feed moved the cursor to the start of the next line.
  CONSOLE_SCREEN_BUFFER_INFO info;
  ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
  EXPECT_EQ(info.dwCursorPosition.X, 0);
  EXPECT_EQ(info.dwCursorPosition.Y, 1);
  CloseHandle(screen);
  if (own_console) FreeConsole();
}

}  // namespace
}  // namespace platform
