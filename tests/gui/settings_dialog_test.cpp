// The settings dialog of the real main window, in this process, under Wine
// and Xvfb: what it opens with, "Teszt", "Tallózás...", "Mentés" (the file's
// bytes, a failing save), "Mégse", the close button, its place and layout.
//
// The program runs from a copy in a scratch folder (run_in_scratch.sh), so
// that orvik.json beside the executable is a scratch file. The Windows build
// of the fake magick stands in for ImageMagick: it answers "-version" with 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/config.h"
#include "gui/main_window.h"
#include "gui/menu_ids.h"
#include "gui_test_support.h"
#include "platform/utf16-win32.h"
#include "test_support.h"
#include "tools/find_magick.h"
#include "ui/ui_thread.h"

namespace {

using namespace gui_test;
using platform::win32::Widen;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::string kFound = "\u2713 ImageMagick elérhető";
const std::string kNotFound = "\u2717 ImageMagick nem található";

// The settings file's bytes for `path`, as Save writes them (paths in these
// tests hold no character JSON escapes other than the backslash).
std::string FileBytesFor(const std::string& path) {
  std::string escaped;
  for (char ch : path) {
    if (ch == '\\') escaped += '\\';
    escaped += ch;
  }
  return "{\n  \"magick_path\": \"" + escaped + "\"\n}";
}

// The controls of an open settings dialog, found as a user sees them.
struct SettingsView {
  HWND dialog = nullptr;
  HWND group = nullptr, path_label = nullptr, edit = nullptr, browse = nullptr, status = nullptr, test = nullptr,
       save = nullptr, cancel = nullptr;

  explicit SettingsView(HWND d) : dialog(d) {
    const std::vector<HWND> c = Children(d);
    if (c.size() != 8) return;
    group = c[0], path_label = c[1], edit = c[2], browse = c[3], status = c[4], test = c[5], save = c[6], cancel = c[7];
  }
  bool complete() const { return cancel != nullptr; }

  std::string Status() const { return TextOf(status); }
  std::string Path() const { return TextOf(edit); }
  void SetPath(const std::string& text) const { SetWindowTextW(edit, Widen(text).c_str()); }
  // Waits for the starting notification's test to show its outcome.
  std::string AwaitStatus() const {
    WaitUntil([&] { return !Status().empty(); });
    return Status();
  }
  // Presses "Teszt" and returns the label it leaves.
  std::string PressTest() const {
    SetWindowTextW(status, L"");
    PostMessageW(test, BM_CLICK, 0, 0);
    return AwaitStatus();
  }
  void Close(HWND button) const {
    PostMessageW(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 10)) << "the dialog closes";
  }
};

// Answers the "Hiba" box of a failed save; returns its text and owner.
struct BoxSeen {
  std::string text;
  HWND owner = nullptr;
  bool seen = false;
};

BoxSeen AnswerErrorBox() {
  BoxSeen seen;
  if (HWND box = WaitForWindow("#32770", "Hiba")) {
    seen.seen = true;
    seen.text = MessageBoxText(box);
    seen.owner = GetWindow(box, GW_OWNER);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    WaitUntil([&] { return !IsWindow(box); }, 10);
  }
  return seen;
}

class SettingsDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ui::InitUiThread()); }

  void SetUp() override {
    // Beside the copy of this program in the scratch folder, nowhere else.
    const char* scratch = std::getenv("ORVIK_TEST_SCRATCH");
    ASSERT_NE(scratch, nullptr) << "run through run_in_scratch.sh";
    ASSERT_EQ(config::SettingsPath(), std::string(scratch) + "\\orvik.json");
    settings_file_ = testing_support::FromUtf8(config::SettingsPath());
    RemoveSettingsFile();
    config::SetMagickPath("");

    // A fake magick.exe in a folder of its own, and a search path that holds
    // only what a test puts there.
    std::filesystem::create_directories(dir_.path() / "im");
    std::filesystem::copy_file(testing_support::FromUtf8(ORVIK_FAKE_MAGICK), dir_.path() / "im" / "magick.exe");
    fake_ = dir_.str("im\\magick.exe");
    std::filesystem::create_directories(dir_.path() / "empty");

    main_ = OpenMainWindow(window_);
    ASSERT_NE(main_, nullptr);
    dpi_ = GetDpiForWindow(main_);
  }

  void TearDown() override {
    CloseMainWindow(main_);
    config::SetMagickPath("");
    RemoveSettingsFile();
  }

  void RemoveSettingsFile() {
    SetFileAttributesW(settings_file_.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::error_code ec;
    std::filesystem::remove(settings_file_, ec);
  }

  // Opens the dialog from the menu and runs `body` with it on a thread of its
  // own; returns when the dialog has closed. A dialog `body` leaves open is
  // closed by its close button.
  void WithSettingsDialog(const std::function<void(const SettingsView&)>& body) {
    Watcher watcher("#32770", "Beállítások", [&](HWND dialog) {
      ASSERT_NE(dialog, nullptr) << "\"&Beállítások...\" opens the dialog";
      const SettingsView view(dialog);
      if (view.complete()) {
        body(view);
      } else {
        ADD_FAILURE() << "the dialog has " << Children(dialog).size() << " controls";
      }
      if (IsWindow(dialog)) PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kSettings, 0), 0);
    watcher.Join();
    EXPECT_TRUE(IsWindowEnabled(main_)) << "the main window is usable again";
  }

  int S(int pixels96) const { return Scale(pixels96, dpi_); }

  TempDir dir_;
  std::filesystem::path settings_file_;
  std::string fake_;
  gui::MainWindow window_;
  gui::MainWindowReferences& refs_ = window_.references();
  HWND main_ = nullptr;
  UINT dpi_ = 96;
};

TEST_F(SettingsDialogTest, RunsAtTheExpectedDpi) {
  const char* expected = std::getenv("ORVIK_TEST_EXPECTED_DPI");
  ASSERT_NE(expected, nullptr) << "CTest sets ORVIK_TEST_EXPECTED_DPI";
  EXPECT_EQ(dpi_, static_cast<UINT>(std::atoi(expected)));
}

TEST_F(SettingsDialogTest, ControlsTextsAndLayout) {
  ScopedEnv path("PATH", dir_.str("empty"));
  config::SetMagickPath(fake_);
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.AwaitStatus(), kFound);
    EXPECT_EQ(GetWindow(v.dialog, GW_OWNER), main_);
    EXPECT_FALSE(IsWindowEnabled(main_)) << "modal over the main window";
    const struct {
      HWND hwnd;
      const char* window_class;
      const char* text;
    } expected[] = {
        {v.group, "Button", "ImageMagick"},  {v.path_label, "Static", "Útvonal:"}, {v.edit, "Edit", nullptr},
        {v.browse, "Button", "Tallózás..."}, {v.status, "Static", nullptr},        {v.test, "Button", "Teszt"},
        {v.save, "Button", "Mentés"},        {v.cancel, "Button", "Mégse"},
    };
    for (const auto& e : expected) {
      EXPECT_EQ(ClassOf(e.hwnd), e.window_class);
      if (e.text != nullptr) {
        EXPECT_EQ(TextOf(e.hwnd), e.text);
      }
      EXPECT_TRUE(IsWindowVisible(e.hwnd)) << TextOf(e.hwnd);
    }
    EXPECT_EQ(TextOf(v.dialog), "Beállítások");
    EXPECT_FALSE(GetWindowLongW(v.edit, GWL_STYLE) & ES_READONLY);
    // No default button.
    for (HWND b : {v.browse, v.test, v.save, v.cancel}) {
      EXPECT_NE(GetWindowLongW(b, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON) << TextOf(b);
    }

    RECT outer{};
    GetWindowRect(v.dialog, &outer);
    EXPECT_GE(outer.right - outer.left, S(450));
    EXPECT_GE(outer.bottom - outer.top, S(200));
    EXPECT_TRUE(GetWindowLongW(v.dialog, GWL_STYLE) & WS_THICKFRAME) << "the user may resize it";

    // Nothing outside the client area or its group, nothing overlapping.
    RECT client{};
    GetClientRect(v.dialog, &client);
    const RECT group = WindowRectIn(v.group, v.dialog);
    const HWND in_group[] = {v.path_label, v.edit, v.browse, v.status, v.test};
    const HWND all[] = {v.path_label, v.edit, v.browse, v.status, v.test, v.save, v.cancel};
    for (HWND h : in_group) EXPECT_TRUE(Inside(WindowRectIn(h, v.dialog), group)) << TextOf(h);
    for (HWND h : all) {
      const RECT r = WindowRectIn(h, v.dialog);
      EXPECT_TRUE(Inside(r, client)) << TextOf(h) << " " << Describe(r);
      EXPECT_GT(r.right - r.left, 0) << TextOf(h);
      for (HWND o : all) {
        if (o != h) {
          EXPECT_FALSE(Overlap(r, WindowRectIn(o, v.dialog))) << TextOf(h) << " / " << TextOf(o);
        }
      }
    }
    // The grid: the status label starts under "Útvonal:" and stays within
    // the two columns it spans; "Teszt" stands under "Tallózás...", both 80
    // wide at most.
    const RECT label = WindowRectIn(v.path_label, v.dialog), edit = WindowRectIn(v.edit, v.dialog),
               browse = WindowRectIn(v.browse, v.dialog), status = WindowRectIn(v.status, v.dialog),
               test = WindowRectIn(v.test, v.dialog);
    EXPECT_EQ(status.left, label.left);
    EXPECT_LE(status.right, browse.left);
    EXPECT_GT(status.right - status.left, edit.left - label.left) << "wider than the first column alone";
    EXPECT_GE(status.top, edit.bottom);
    EXPECT_EQ(test.left, browse.left);
    EXPECT_LE(browse.right - browse.left, S(80));
    EXPECT_LE(test.right - test.left, S(80));
    // "Mentés" then "Mégse" at the right end of the bottom row.
    const RECT save = WindowRectIn(v.save, v.dialog), cancel = WindowRectIn(v.cancel, v.dialog);
    EXPECT_LT(save.right, cancel.left);
    EXPECT_EQ(save.top, cancel.top);
    EXPECT_GE(save.top, group.bottom);
    EXPECT_GE(cancel.right, group.right - S(15)) << "at the right end, within the row's margins";
    EXPECT_GT(save.left, client.right / 2) << "both buttons stand at the right";
  });
}

TEST_F(SettingsDialogTest, StatusLabelShowsBothMarksWhole) {
  // Both label states, in the system's message font, with glyphs for the
  // marks and room for the whole text.
  for (const bool usable : {true, false}) {
    config::SetMagickPath(usable ? fake_ : dir_.str("nincs\\magick.exe"));
    WithSettingsDialog([&](const SettingsView& v) {
      const std::string text = v.AwaitStatus();
      EXPECT_EQ(text, usable ? kFound : kNotFound);
      const std::wstring wide = Widen(text);
      EXPECT_EQ(wide[0], usable ? L'\u2713' : L'\u2717') << "one UTF-16 unit for the mark";
      NONCLIENTMETRICSW metrics{};
      metrics.cbSize = sizeof(metrics);
      ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi_));
      auto font = reinterpret_cast<HFONT>(SendMessageW(v.status, WM_GETFONT, 0, 0));
      ASSERT_NE(font, nullptr);
      LOGFONTW used{};
      GetObjectW(font, sizeof(used), &used);
      EXPECT_EQ(used.lfHeight, metrics.lfMessageFont.lfHeight);
      HDC dc = GetDC(v.status);
      HGDIOBJ old = SelectObject(dc, font);
      WORD glyph = 0;
      EXPECT_EQ(GetGlyphIndicesW(dc, wide.c_str(), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS), 1u);
      EXPECT_NE(glyph, 0xFFFF) << "the label's font draws the mark: " << platform::win32::Narrow(used.lfFaceName);
      SIZE extent{};
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
      SelectObject(dc, old);
      ReleaseDC(v.status, dc);
      RECT r{};
      GetClientRect(v.status, &r);
      EXPECT_GE(r.right, extent.cx) << "the text is not cut off";
      EXPECT_GE(r.bottom, extent.cy);
    });
  }
}

TEST_F(SettingsDialogTest, ConfiguredPathShownUnchangedEvenWhenMissing) {
  ScopedEnv path("PATH", dir_.str("im"));  // a working magick along the search path changes nothing
  const std::string missing = dir_.str("nincs ilyen\\magick.exe");
  config::SetMagickPath(missing);
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.AwaitStatus(), kNotFound);
    EXPECT_EQ(v.Path(), missing);
    v.Close(v.cancel);
  });
  EXPECT_EQ(config::GetMagickPath(), missing);
  EXPECT_FALSE(std::filesystem::exists(settings_file_)) << "\"Mégse\" writes nothing";
}

TEST_F(SettingsDialogTest, FoundOnTheSearchPathThenSaved) {
  ScopedEnv path("PATH", dir_.str("im"));
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.Path(), fake_) << "the absolute path found";
    EXPECT_EQ(v.AwaitStatus(), kFound);
    v.Close(v.save);
  });
  EXPECT_EQ(config::GetMagickPath(), fake_);
  EXPECT_EQ(ReadFile(settings_file_), FileBytesFor(fake_));
}

TEST_F(SettingsDialogTest, ClearedFieldTestsTheBareNameAlongTheSearchPathOnly) {
  // An ImageMagick known only through the registry.
  std::filesystem::create_directories(dir_.path() / "reg");
  std::filesystem::copy_file(dir_.path() / "im" / "magick.exe", dir_.path() / "reg" / "magick.exe");
  const std::string registered = dir_.str("reg\\magick.exe");
  HKEY existing = nullptr;
  ASSERT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\ImageMagick", 0, KEY_READ, &existing), ERROR_SUCCESS)
      << "this prefix must not have an ImageMagick of its own";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\ImageMagick\\Current", 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::wstring bin = Widen(dir_.str("reg"));
  RegSetValueExW(key, L"BinPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(bin.c_str()),
                 static_cast<DWORD>((bin.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  struct RemoveKey {
    ~RemoveKey() {
      RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\ImageMagick\\Current");
      RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\ImageMagick");
    }
  } remove_key;

  ScopedEnv path("PATH", dir_.str("empty"));
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.Path(), registered) << "nothing configured: the registry's tested candidate";
    EXPECT_EQ(v.AwaitStatus(), kFound);
    v.SetPath("");
    EXPECT_EQ(v.PressTest(), kNotFound) << "the bare name is not looked up in the registry";
    v.Close(v.save);
  });
  EXPECT_EQ(config::GetMagickPath(), "");
  EXPECT_EQ(ReadFile(settings_file_), "{\n  \"magick_path\": \"\"\n}");
  EXPECT_EQ(tools::FindMagick(), registered) << "an empty path falls back to the registry";

  // The bare name along the search path is found.
  ScopedEnv path_with_magick("PATH", dir_.str("im"));
  WithSettingsDialog([&](const SettingsView& v) {
    v.AwaitStatus();
    v.SetPath("");
    EXPECT_EQ(v.PressTest(), kFound);
    v.Close(v.cancel);
  });
}

TEST_F(SettingsDialogTest, BlanksAreTestedAndSavedAsTyped) {
  ScopedEnv path("PATH", dir_.str("im"));
  config::SetMagickPath(fake_);
  const std::string leading = "  " + fake_;
  const std::string blanks = "   ";
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.AwaitStatus(), kFound);
    // A leading blank makes it another path, which does not exist.
    v.SetPath(leading);
    EXPECT_EQ(v.PressTest(), kNotFound);
    // Blanks alone are a path too, not the bare name found along PATH.
    v.SetPath(blanks);
    EXPECT_EQ(v.PressTest(), kNotFound);
    v.SetPath(leading);
    v.Close(v.save);
  });
  EXPECT_EQ(config::GetMagickPath(), leading);
  EXPECT_EQ(ReadFile(settings_file_), FileBytesFor(leading));
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.Path(), leading) << "the next opening shows the blanks";
    v.AwaitStatus();
  });
}

TEST_F(SettingsDialogTest, BrowseReplacesAndTestsThenCancelKeepsEverything) {
  ScopedEnv path("PATH", dir_.str("empty"));
  const std::string before = dir_.str("régi\\magick.exe");
  config::SetMagickPath(before);
  ASSERT_TRUE(config::Save().ok());
  const std::string file_before = ReadFile(settings_file_);
  ASSERT_EQ(file_before, FileBytesFor(before));

  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.AwaitStatus(), kNotFound);
    std::string filter, title_seen;
    HWND owner = nullptr;
    Watcher picker("#32770", "ImageMagick (magick.exe) kiválasztása", [&](HWND files) {
      ASSERT_NE(files, nullptr) << "\"Tallózás...\" opens the open-file dialog";
      owner = GetWindow(files, GW_OWNER);
      filter = TextOf(GetDlgItem(files, 0x470));  // cmb1: the file types
      HWND name = GetDlgItem(files, 0x47C);       // cmb13: the file name
      if (name == nullptr) name = GetDlgItem(files, 0x480);
      ASSERT_NE(name, nullptr);
      SetWindowTextW(name, Widen(fake_).c_str());
      PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(files, IDOK)));
      EXPECT_TRUE(WaitUntil([&] { return !IsWindow(files); }, 10));
    });
    SetWindowTextW(v.status, L"");
    PostMessageW(v.browse, BM_CLICK, 0, 0);
    picker.Join();
    EXPECT_EQ(owner, v.dialog) << "owned by the settings dialog";
    EXPECT_EQ(filter, "Futtatható fájlok (*.exe)");
    EXPECT_TRUE(WaitUntil([&] { return v.Path() == fake_; }));
    EXPECT_EQ(v.AwaitStatus(), kFound) << "the label follows at once";
    EXPECT_EQ(config::GetMagickPath(), before) << "nothing saved yet";
    v.Close(v.cancel);
  });
  EXPECT_EQ(config::GetMagickPath(), before);
  EXPECT_EQ(ReadFile(settings_file_), file_before);
}

TEST_F(SettingsDialogTest, CloseButtonSavesNothing) {
  ScopedEnv path("PATH", dir_.str("empty"));
  WithSettingsDialog([&](const SettingsView& v) {
    EXPECT_EQ(v.Path(), "");
    EXPECT_EQ(v.AwaitStatus(), kNotFound);
    v.SetPath(fake_);
    PostMessageW(v.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(v.dialog); }, 10));
  });
  EXPECT_EQ(config::GetMagickPath(), "");
  EXPECT_FALSE(std::filesystem::exists(settings_file_));
}

// Keeps the settings file from being written while it lives: the file held
// open with no sharing, or a folder standing where the file would be. (A
// read-only attribute would not do: under Wine it is the Unix permission
// bits, which do not stop the tests when they run as root.)
class FileBlocker {
 public:
  FileBlocker(const std::filesystem::path& file, bool locked) : file_(file), locked_(locked) {
    if (locked_) {
      handle_ = CreateFileW(file_.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    } else {
      std::error_code ec;
      std::filesystem::remove(file_, ec);
      std::filesystem::create_directory(file_, ec);
    }
  }
  ~FileBlocker() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (!locked_) {
      std::error_code ec;
      std::filesystem::remove(file_, ec);
    }
  }
  bool active() const { return locked_ ? handle_ != INVALID_HANDLE_VALUE : std::filesystem::is_directory(file_); }

 private:
  std::filesystem::path file_;
  bool locked_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST_F(SettingsDialogTest, FailedSaveKeepsTheDialogAndThePathInEffect) {
  ScopedEnv path("PATH", dir_.str("empty"));
  for (const bool locked : {true, false}) {
    const std::string how = locked ? "locked file" : "a folder in the file's place";
    const std::string before = dir_.str("régi\\magick.exe");
    config::SetMagickPath(before);
    ASSERT_TRUE(config::Save().ok());
    const std::string file_before = ReadFile(settings_file_);
    const std::string typed = dir_.str("új\\magick.exe");
    {
      FileBlocker blocker(settings_file_, locked);
      ASSERT_TRUE(blocker.active()) << how;
      WithSettingsDialog([&](const SettingsView& v) {
        v.AwaitStatus();
        v.SetPath(typed);
        PostMessageW(v.save, BM_CLICK, 0, 0);
        const BoxSeen box = AnswerErrorBox();
        ASSERT_TRUE(box.seen) << how << ": the \"Hiba\" box";
        EXPECT_EQ(box.owner, v.dialog) << how;
        EXPECT_EQ(box.text.rfind("Nem sikerült menteni: ", 0), 0u) << how << ": " << box.text;
        EXPECT_GT(box.text.size(), std::string("Nem sikerült menteni: ").size()) << how << ": the reason follows";
        // Back in its loop after "Mentés", the dialog is still there.
        EXPECT_TRUE(WaitUntilHandled(v.dialog)) << how << ": the dialog is back in its loop";
        EXPECT_TRUE(IsWindow(v.dialog)) << how << ": the dialog stays open";
        EXPECT_EQ(v.Path(), typed);
        EXPECT_EQ(config::GetMagickPath(), typed) << how << ": in effect in memory";
        v.Close(v.cancel);
      });
    }
    if (locked) {
      EXPECT_EQ(ReadFile(settings_file_), file_before) << how << ": the file keeps its content";
    }
    EXPECT_EQ(tools::FindMagick(), typed) << how << ": conversions use it";
    WithSettingsDialog([&](const SettingsView& v) {
      EXPECT_EQ(v.Path(), typed) << how << ": the next opening shows it";
      v.AwaitStatus();
      v.Close(v.cancel);
    });
    RemoveSettingsFile();
  }
}

TEST_F(SettingsDialogTest, CentredOverTheMainWindow) {
  // The arithmetic has its table in gui/dialog_placement_test.cpp; this is
  // the dialog's own placement, with the main window moved away from where
  // it was made.
  ScopedEnv path("PATH", dir_.str("empty"));
  SetWindowPos(main_, nullptr, S(300), S(200), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  RECT main_rect{};
  GetWindowRect(main_, &main_rect);
  bool centred = false;
  WithSettingsDialog([&](const SettingsView& v) {
    v.AwaitStatus();
    centred = IsCentredOver(v.dialog, main_rect);
    v.Close(v.cancel);
  });
  EXPECT_TRUE(centred);
}

}  // namespace
