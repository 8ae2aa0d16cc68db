// Every message box the windowed program shows, one row each, read from the
// real box the system made: title, text, owner, the icon it shows and the
// buttons it has. Each is brought up the way a user brings it up.
//
// Runs from a copy in a scratch folder (run_in_scratch.sh), like the
// settings dialog's tests: the failed save needs the settings file's place.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/config.h"
#include "converter/invocation.h"
#include "gui/main_window.h"
#include "gui/menu_ids.h"
#include "gui_test_support.h"
#include "test_support.h"
#include "ui/ui_thread.h"

namespace {

using namespace gui_test;
using testing_support::ScopedEnv;
using testing_support::TempDir;

enum class Icon { Warning, Error };
enum class Owner { MainWindow, SettingsDialog };

// What a shown box was made with, as the box itself tells.
struct BoxSeen {
  bool seen = false;
  std::string title, text;
  HICON icon = nullptr;  // of its icon control
  std::set<int> buttons;
  HWND owner = nullptr;
  bool owner_disabled = false;  // modal to its owner
};

BoxSeen ReadBox(HWND box) {
  BoxSeen seen;
  seen.seen = true;
  seen.title = TextOf(box);
  seen.text = MessageBoxText(box);
  seen.owner = GetWindow(box, GW_OWNER);
  seen.owner_disabled = seen.owner != nullptr && !IsWindowEnabled(seen.owner);
  for (HWND child : Children(box)) {
    if (ClassOf(child) == "Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    }
  }
  for (const int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDTRYAGAIN, IDCONTINUE}) {
    HWND button = GetDlgItem(box, id);
    if (button != nullptr && IsWindowVisible(button)) seen.buttons.insert(id);
  }
  return seen;
}

HICON SystemIcon(Icon icon) {
  return LoadIconW(nullptr, reinterpret_cast<const wchar_t*>(icon == Icon::Warning ? IDI_WARNING : IDI_ERROR));
}

std::string Name(Icon icon) { return icon == Icon::Warning ? "warning" : "error"; }

class MessageBoxTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ui::InitUiThread()); }

  void SetUp() override {
    const char* scratch = std::getenv("ORVIK_TEST_SCRATCH");
    ASSERT_NE(scratch, nullptr) << "run through run_in_scratch.sh";
    ASSERT_EQ(config::SettingsPath(), std::string(scratch) + "\\orvik.json");
    settings_file_ = testing_support::FromUtf8(config::SettingsPath());
    ASSERT_FALSE(std::filesystem::exists(settings_file_));
    std::filesystem::create_directories(dir_.path() / "im");
    std::filesystem::create_directories(dir_.path() / "empty");
    std::filesystem::copy_file(testing_support::FromUtf8(ORVIK_FAKE_MAGICK), dir_.path() / "im" / "magick.exe");
    fake_ = dir_.str("im\\magick.exe");
    main_ = OpenMainWindow(window_);
    ASSERT_NE(main_, nullptr);
  }

  void TearDown() override {
    CloseMainWindow(main_);
    config::SetMagickPath("");
    std::error_code ec;
    std::filesystem::remove_all(settings_file_, ec);
  }

  // Runs `trigger` on this thread, pumping its messages until `done` holds,
  // while a watcher reads the first "Hiba" or start-up box and answers it
  // with `answer`.
  BoxSeen Show(const std::string& title, int answer, const std::function<void()>& trigger) {
    BoxSeen seen;
    Watcher watcher("#32770", title, [&](HWND box) {
      if (box == nullptr) return;
      seen = ReadBox(box);
      PostMessageW(box, WM_COMMAND, answer, 0);
      WaitUntil([&] { return !IsWindow(box); }, 10);
    });
    trigger();
    // A box raised later from the event loop (the end of a run) comes up
    // while this thread handles its messages.
    WaitUntil(
        [&] {
          Pump();
          return seen.seen;
        },
        20);
    watcher.Join();
    return seen;
  }

  TempDir dir_;
  std::filesystem::path settings_file_;
  std::string fake_;
  gui::MainWindow window_;
  gui::MainWindowReferences& refs_ = window_.references();
  HWND main_ = nullptr;
  HWND settings_dialog_ = nullptr;  // set by the row that opens it
};

TEST_F(MessageBoxTest, EveryBoxWithItsTitleTextIconAndButtons) {
  ScopedEnv path("PATH", dir_.str("empty"));
  const std::string missing_source = dir_.str("nincs.png");
  const std::string missing_magick = dir_.str("nincs\\magick.exe");
  const struct Row {
    std::string situation;
    std::function<void()> trigger;
    std::string title;
    std::string text;  // exact; for the failed save, what the text starts with
    bool text_is_prefix;
    Icon icon;
    std::set<int> buttons;
    Owner owner;
  } rows[] = {
      {"ImageMagick unusable at start-up",
       [&] {
         config::SetMagickPath(missing_magick);
         window_.startupMagickCheck();
       },
       "ImageMagick nem található",
       "Az ImageMagick (magick) nem található!\n\nA program működéséhez szükséges az ImageMagick.\n"
       "Szeretnéd megnyitni a Beállításokat az útvonal megadásához?",
       false,
       Icon::Warning,
       {IDYES, IDNO},
       Owner::MainWindow},
      {"a dropped file of another kind",
       [&] { SendMessageW(main_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\képek\\logo.jpg"})), 0); },
       "Hiba",
       "Csak PNG, SVG vagy ICO fájlok támogatottak!",
       false,
       Icon::Warning,
       {IDOK},
       Owner::MainWindow},
      {"Convert with an empty source field",
       [&] {
         refs_.sourceEdit.SetText("  ");
         SendMessageW(refs_.convertButton.hwnd(), BM_CLICK, 0, 0);
       },
       "Hiba",
       "Nincs megadva forrásfájl!",
       false,
       Icon::Error,
       {IDOK},
       Owner::MainWindow},
      {"Convert with ImageMagick unusable",
       [&] {
         config::SetMagickPath(missing_magick);
         refs_.sourceEdit.SetText(missing_source);
         SendMessageW(refs_.convertButton.hwnd(), BM_CLICK, 0, 0);
       },
       "Hiba",
       std::string("Az ImageMagick (magick) nem található!\n\nTelepítsd az ImageMagick-et:\n") +
           converter::kImageMagickDownloadPage,
       false,
       Icon::Error,
       {IDOK},
       Owner::MainWindow},
      {"a run that ends in an error",
       [&] {
         config::SetMagickPath(fake_);
         refs_.sourceEdit.SetText(missing_source);
         SendMessageW(refs_.convertButton.hwnd(), BM_CLICK, 0, 0);
       },
       "Hiba",
       "a '" + missing_source + "' fájl nem található",
       false,
       Icon::Error,
       {IDOK},
       Owner::MainWindow},
      {"a failed save in the settings dialog",
       [&] {
         config::SetMagickPath(fake_);
         // A folder where the settings file would be: it cannot be written.
         std::filesystem::create_directory(settings_file_);
         Watcher dialog("#32770", "Beállítások", [&](HWND settings) {
           ASSERT_NE(settings, nullptr);
           settings_dialog_ = settings;
           const std::vector<HWND> c = Children(settings);
           ASSERT_EQ(c.size(), 8u);
           WaitUntil([&] { return !TextOf(c[4]).empty(); });  // the starting test is over
           PostMessageW(c[6], BM_CLICK, 0, 0);                // "Mentés"
           WaitUntil([&] { return FindWindowW(L"#32770", L"Hiba") != nullptr; }, 10);
           WaitUntil([&] { return FindWindowW(L"#32770", L"Hiba") == nullptr; }, 20);
           PostMessageW(c[7], BM_CLICK, 0, 0);  // "Mégse"
         });
         SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kSettings, 0), 0);
       },
       "Hiba",
       "Nem sikerült menteni: ",
       true,
       Icon::Error,
       {IDOK},
       Owner::SettingsDialog},
  };
  for (const Row& row : rows) {
    settings_dialog_ = nullptr;
    const int answer = row.buttons.count(IDNO) ? IDNO : IDOK;
    const BoxSeen box = Show(row.title, answer, row.trigger);
    ASSERT_TRUE(box.seen) << row.situation << ": no box titled " << row.title;
    EXPECT_EQ(box.title, row.title) << row.situation;
    if (row.text_is_prefix) {
      EXPECT_EQ(box.text.rfind(row.text, 0), 0u) << row.situation << ": " << box.text;
      EXPECT_GT(box.text.size(), row.text.size()) << row.situation << ": the reason follows";
    } else {
      EXPECT_EQ(box.text, row.text) << row.situation;
    }
    EXPECT_NE(box.icon, nullptr) << row.situation << ": no icon";
    EXPECT_EQ(box.icon, SystemIcon(row.icon)) << row.situation << ": not the system's " << Name(row.icon) << " icon";
    for (const Icon other : {Icon::Warning, Icon::Error}) {
      if (other != row.icon) {
        EXPECT_NE(box.icon, SystemIcon(other)) << row.situation << ": the " << Name(other) << " icon";
      }
    }
    EXPECT_EQ(box.buttons, row.buttons) << row.situation;
    EXPECT_EQ(box.owner, row.owner == Owner::MainWindow ? main_ : settings_dialog_) << row.situation;
    EXPECT_TRUE(box.owner_disabled) << row.situation << ": modal to its owner";
    // Back to a quiet window for the next row.
    EXPECT_TRUE(WaitUntil([&] {
      Pump();
      return IsWindowEnabled(main_) && IsWindowEnabled(refs_.convertButton.hwnd());
    })) << row.situation;
  }
}

}  // namespace
