// The Convert button of the real main window, in this process, with the
// Windows build of the fake magick: refusals, the log of a run byte for byte,
// the closing line and error box, and the window while a slow step runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "fake_images.h"
#include "gui/convert_button.h"
#include "gui/main_window.h"
#include "gui_test_support.h"
#include "test_support.h"
#include "ui/ui_thread.h"

namespace {

using namespace gui_test;
using testing_support::ScopedEnv;
using testing_support::TempDir;

class ConversionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ui::InitUiThread()); }

  void SetUp() override {
    config::SetMagickPath(ORVIK_FAKE_MAGICK);
    main_ = OpenMainWindow(window_);
    ASSERT_NE(main_, nullptr);
  }

  void TearDown() override {
    CloseMainWindow(main_);
    config::SetMagickPath("");
  }

  // Presses Convert and handles messages until the run has been reported
  // (the button is enabled again) with every "Hiba" box answered; returns
  // the texts of those boxes. `on_turn` runs on this thread between
  // message batches while the run goes on.
  std::vector<std::string> ConvertAndWait(const std::function<void()>& on_turn = {}) {
    return ClickAndAnswerErrorBoxes(refs_.convertButton.hwnd(), 60, on_turn);
  }

  gui::MainWindow window_;
  gui::MainWindowReferences& refs_ = window_.references();
  HWND main_ = nullptr;
};

const std::string kTargetTip =
    "Tipp: az 'Inno Setup:' választóban a cél verziót megadva minden Windows-nagyításhoz pontosan akkora kép "
    "készül, amekkorát az Inno Setup ott kirajzol.";

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(ConversionTest, BlankSourceIsRefusedAndChangesNothing) {
  refs_.logView.SetText("előző napló\r\n");
  refs_.sourceEdit.SetText("  \t ");
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{"Nincs megadva forrásfájl!"});
  EXPECT_EQ(refs_.logView.Text(), "előző napló\r\n");
  EXPECT_TRUE(refs_.convertButton.Enabled());
}

TEST_F(ConversionTest, MissingImageMagickIsRefusedAndChangesNothing) {
  TempDir dir;
  config::SetMagickPath(dir.str("nincs-magick.exe"));
  refs_.logView.SetText("előző napló\r\n");
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{"Az ImageMagick (magick) nem található!\n\n"
                                                       "Telepítsd az ImageMagick-et:\n"
                                                       "https://imagemagick.org/script/download.php"});
  EXPECT_EQ(refs_.logView.Text(), "előző napló\r\n");
  EXPECT_TRUE(refs_.convertButton.Enabled());
}

TEST_F(ConversionTest, MissingSourceClearsTheLogAndReportsTheError) {
  TempDir dir;
  const std::string source = dir.str("nincs.png");
  refs_.logView.SetText("előző napló\r\n");
  refs_.sourceEdit.SetText("  " + source + "\t");
  const std::string message = "a '" + source + "' fájl nem található";
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{message});
  EXPECT_EQ(refs_.logView.Text(), "\r\nHiba: " + message + "\r\n");
  EXPECT_TRUE(refs_.convertButton.Enabled());
}

TEST_F(ConversionTest, SuccessfulRunLogsEveryLineThenKesz) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  ScopedEnv log("FAKE_MAGICK_LOG", dir.str("magick.log"));
  refs_.sourceEdit.SetText(" " + dir.str("logo.png") + " ");
  refs_.outputEdit.SetText("\t" + dir.str("ki") + "  ");
  SetWindowTextW(refs_.marginEdit.hwnd(), L"21");
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  EXPECT_EQ(refs_.logView.Text(), Lines({
                                      "Forrásfájl: " + dir.str("logo.png"),
                                      "Kimeneti mappa: " + dir.str("ki"),
                                      "Fehér háttér eltávolítása...",
                                      "Margó módosítás: trim + 21 px keret",
                                      "ICO fájl generálása...",
                                      "  Létrehozva: logo.ico",
                                      "Favicon generálása...",
                                      "  Létrehozva: favicon.ico",
                                      "WizardImageFile képek generálása...",
                                      "  164x314 @ 96 DPI: logo-96.png",
                                      "  205x392 @ 120 DPI: logo-120.png",
                                      "  246x471 @ 144 DPI: logo-144.png",
                                      "  328x628 @ 192 DPI: logo-192.png",
                                      "WizardSmallImageFile képek generálása...",
                                      "  55x55 @ 96 DPI: logo-55.png",
                                      "  68x68 @ 120 DPI: logo-68.png",
                                      "  80x80 @ 144 DPI: logo-80.png",
                                      "  110x110 @ 192 DPI: logo-110.png",
                                      "Összesen 10 fájl létrehozva.",
                                      "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz "
                                      "kapcsold be a 'Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)' "
                                      "beállítást.",
                                      kTargetTip,
                                      "",
                                      "Kész!",
                                  }));
  EXPECT_TRUE(refs_.convertButton.Enabled());
  // The view follows the end of the log; the selection stays where it was.
  EXPECT_GT(SendMessageW(refs_.logView.hwnd(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  DWORD start = 1, end = 1;
  SendMessageW(refs_.logView.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
  // The run read the margin field as a whole number.
  const auto runs = testing_support::ReadFakeMagickLog(dir.path() / "magick.log");
  bool margin_seen = false;
  for (const auto& run : runs) {
    for (size_t i = 0; i + 1 < run.size(); ++i)
      margin_seen = margin_seen || (run[i] == "-border" && run[i + 1] == "21");
  }
  EXPECT_TRUE(margin_seen) << "the trim run gets the margin 21";
}

// A share typed into the margin field, as a user types it: the run takes it
// as a share of the picture, and the log names the share and the pixels the
// engine made of it (5 % of the 900 px the trim keeps). A share beyond the
// largest is held at 45 %, as the field then shows; pixels typed again make
// a run with pixels.
TEST_F(ConversionTest, ATypedShareOfThePictureIsTheRunsMargin) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  ScopedEnv log("FAKE_MAGICK_LOG", dir.str("magick.log"));
  ScopedEnv size("FAKE_MAGICK_SIZE_ANSWER", "1000,1000\n");
  ScopedEnv probe("FAKE_MAGICK_PROBE_ANSWER", "1000,1000,900x800+50+100\n");
  ScopedEnv trimmed("FAKE_MAGICK_WRITTEN_SIZE", "900x800");
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  SendMessageW(refs_.noFaviconCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noWizardCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noSmallCheck.hwnd(), BM_CLICK, 0, 0);
  const auto type = [this](const std::wstring& text) {
    SetFocus(refs_.marginEdit.hwnd());
    SendMessageW(refs_.marginEdit.hwnd(), EM_SETSEL, 0, -1);
    for (wchar_t ch : text) SendMessageW(refs_.marginEdit.hwnd(), WM_CHAR, ch, 0);
    SetFocus(refs_.convertButton.hwnd());  // as a click on the button moves it
  };
  const auto run_log = [&](const std::wstring& typed) {
    type(typed);
    EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
    return refs_.logView.Text();
  };
  const struct {
    std::wstring typed;
    std::string shown, margin_line;
  } cases[] = {
      {L"5%", "5%", "Margó módosítás: trim + 5% keret (45 px)"},
      {L"7,5%", "7.5%", "Margó módosítás: trim + 7.5% keret (68 px)"},
      {L"60%", "45%", "Margó módosítás: trim + 45% keret (405 px)"},
      {L"21", "21", "Margó módosítás: trim + 21 px keret"},
  };
  for (const auto& c : cases) {
    const std::string text = run_log(c.typed);
    EXPECT_EQ(refs_.marginEdit.Text(), c.shown);
    EXPECT_EQ(text, Lines({"Forrásfájl: " + dir.str("logo.png"), "Kimeneti mappa: " + dir.str(),
                           "Fehér háttér eltávolítása...", c.margin_line, "ICO fájl generálása...",
                           "  Létrehozva: logo.ico", "Összesen 1 fájl létrehozva.", "", "Kész!"}))
        << c.shown;
  }
}

// The BMP box ticked: the wizard bitmaps are made and logged as .bmp, the log
// ends without the note on PNG, with the tip on targets.
TEST_F(ConversionTest, TheBmpBoxMakesBmpBitmaps) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  refs_.outputEdit.SetText("");
  SendMessageW(refs_.noIcoCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noFaviconCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.bmpCheck.hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(refs_.bmpCheck.Checked());
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  EXPECT_EQ(refs_.logView.Text(), Lines({
                                      "Forrásfájl: " + dir.str("logo.png"),
                                      "Kimeneti mappa: " + dir.str(),
                                      "Fehér háttér eltávolítása...",
                                      "Margó módosítás: trim + 13 px keret",
                                      "WizardImageFile képek generálása...",
                                      "  164x314 @ 96 DPI: logo-96.bmp",
                                      "  205x392 @ 120 DPI: logo-120.bmp",
                                      "  246x471 @ 144 DPI: logo-144.bmp",
                                      "  328x628 @ 192 DPI: logo-192.bmp",
                                      "WizardSmallImageFile képek generálása...",
                                      "  55x55 @ 96 DPI: logo-55.bmp",
                                      "  68x68 @ 120 DPI: logo-68.bmp",
                                      "  80x80 @ 144 DPI: logo-80.bmp",
                                      "  110x110 @ 192 DPI: logo-110.bmp",
                                      "Összesen 8 fájl létrehozva.",
                                      kTargetTip,
                                      "",
                                      "Kész!",
                                  }));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "logo-96.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "logo-96.png"));
}

// "6.0-6.5.1" chosen, the BMP box unticked: one BMP picture per scaling, of
// exactly the area of 6.0 to 6.5; no note on PNG and no tip. The dark source's
// field, greyed out, is not read.
TEST_F(ConversionTest, ATargetMakesItsPicturesInTheFormatItReads) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  refs_.outputEdit.SetText("");
  refs_.darkSourceEdit.SetText(dir.str("nincs.png"));
  SendMessageW(refs_.noIcoCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noFaviconCheck.hwnd(), BM_CLICK, 0, 0);
  refs_.innoTargetCombo.SetSelected(1);
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  EXPECT_EQ(refs_.logView.Text(), Lines({
                                      "Forrásfájl: " + dir.str("logo.png"),
                                      "Kimeneti mappa: " + dir.str(),
                                      "Fehér háttér eltávolítása...",
                                      "Margó módosítás: trim + 13 px keret",
                                      "WizardImageFile képek generálása...",
                                      "  164x314 @ 100% (96 DPI): logo-wizard-100.bmp",
                                      "  202x386 @ 125% (120 DPI): logo-wizard-125.bmp",
                                      "  240x459 @ 150% (144 DPI): logo-wizard-150.bmp",
                                      "  290x556 @ 175% (168 DPI): logo-wizard-175.bmp",
                                      "  315x604 @ 200% (192 DPI): logo-wizard-200.bmp",
                                      "  366x700 @ 225% (216 DPI): logo-wizard-225.bmp",
                                      "  416x797 @ 250% (240 DPI): logo-wizard-250.bmp",
                                      "WizardSmallImageFile képek generálása...",
                                      "  58x58 @ 100% (96 DPI): logo-small-100.bmp",
                                      "  71x71 @ 125% (120 DPI): logo-small-125.bmp",
                                      "  85x85 @ 150% (144 DPI): logo-small-150.bmp",
                                      "  103x103 @ 175% (168 DPI): logo-small-175.bmp",
                                      "  112x112 @ 200% (192 DPI): logo-small-200.bmp",
                                      "  129x129 @ 225% (216 DPI): logo-small-225.bmp",
                                      "  147x147 @ 250% (240 DPI): logo-small-250.bmp",
                                      "Összesen 14 fájl létrehozva.",
                                      "",
                                      "Kész!",
                                  }));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "logo-wizard-250.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "logo-96.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "logo-wizard-100.png"));
}

// "6.6" with a dark source typed in its field (blanks around it):
// the dark source is prepared like the source and the dark pages' pictures
// follow the others; the log names the dark source and ends with the note on
// the style that shows them.
TEST_F(ConversionTest, ADarkSourceWithThe66Target) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  testing_support::WriteFile(dir.path() / "logo-dark.png", testing_support::FakeSourceFor("logo-dark.png"));
  ScopedEnv log("FAKE_MAGICK_LOG", dir.str("magick.log"));
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  refs_.outputEdit.SetText(dir.str("ki"));
  SendMessageW(refs_.noIcoCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noFaviconCheck.hwnd(), BM_CLICK, 0, 0);
  SendMessageW(refs_.noWizardCheck.hwnd(), BM_CLICK, 0, 0);
  refs_.innoTargetCombo.SetSelected(3);
  refs_.darkSourceEdit.SetText("  " + dir.str("logo-dark.png") + "\t");
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  EXPECT_EQ(refs_.logView.Text(), Lines({
                                      "Forrásfájl: " + dir.str("logo.png"),
                                      "Sötét forrásfájl: " + dir.str("logo-dark.png"),
                                      "Kimeneti mappa: " + dir.str("ki"),
                                      // The dark source is prepared without steps of its own in the log.
                                      "Fehér háttér eltávolítása...",
                                      "Margó módosítás: trim + 13 px keret",
                                      "WizardSmallImageFile képek generálása...",
                                      "  58x58 @ 100% (96 DPI): logo-small-100.png",
                                      "  77x77 @ 125% (120 DPI): logo-small-125.png",
                                      "  97x97 @ 150% (144 DPI): logo-small-150.png",
                                      "  116x116 @ 175% (168 DPI): logo-small-175.png",
                                      "  124x124 @ 200% (192 DPI): logo-small-200.png",
                                      "  143x143 @ 225% (216 DPI): logo-small-225.png",
                                      "  159x159 @ 250% (240 DPI): logo-small-250.png",
                                      "WizardSmallImageFileDynamicDark képek generálása...",
                                      "  58x58 @ 100% (96 DPI): logo-dark-small-100.png",
                                      "  77x77 @ 125% (120 DPI): logo-dark-small-125.png",
                                      "  97x97 @ 150% (144 DPI): logo-dark-small-150.png",
                                      "  116x116 @ 175% (168 DPI): logo-dark-small-175.png",
                                      "  124x124 @ 200% (192 DPI): logo-dark-small-200.png",
                                      "  143x143 @ 225% (216 DPI): logo-dark-small-225.png",
                                      "  159x159 @ 250% (240 DPI): logo-dark-small-250.png",
                                      "Összesen 14 fájl létrehozva.",
                                      "Megjegyzés: a DynamicDark képeket az Inno Setup csak dynamic módban mutatja "
                                      "(például WizardStyle=modern dynamic), amikor a Windows sötét módban van; a "
                                      "kényszerített dark stílus a WizardImageFile képeit használja, ahhoz a sötét "
                                      "képet add meg fő forrásként.",
                                      "",
                                      "Kész!",
                                  }));
  // The dark pictures come from the dark source's own working image: the
  // white step reads the dark source as the run brought it into its folder,
  // by its bare name there.
  bool dark_source_read = false;
  for (const auto& run : testing_support::ReadFakeMagickLog(dir.path() / "magick.log")) {
    dark_source_read = dark_source_read || (run.size() > 1 && run[0] == "png:dark-source.png" && run[1] == "-fuzz");
  }
  EXPECT_TRUE(dark_source_read) << "the white step reads the dark source";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ki" / "logo-dark-small-250.png"));

  // Back to no target: the dark source's field is greyed out and not read.
  refs_.innoTargetCombo.SetSelected(0);
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  const std::string text = refs_.logView.Text();
  EXPECT_EQ(text.find("Sötét"), std::string::npos) << text;
  EXPECT_NE(text.find(kTargetTip), std::string::npos) << text;
}

TEST_F(ConversionTest, AllFiveSwitchesStillRun) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  refs_.outputEdit.SetText("   ");  // blanks only: beside the source
  for (ui::CheckBoxControl* box :
       {&refs_.noTrimCheck, &refs_.noIcoCheck, &refs_.noFaviconCheck, &refs_.noWizardCheck, &refs_.noSmallCheck}) {
    SendMessageW(box->hwnd(), BM_CLICK, 0, 0);
    EXPECT_TRUE(box->Checked());
  }
  EXPECT_EQ(ConvertAndWait(), std::vector<std::string>{});
  EXPECT_EQ(refs_.logView.Text(), Lines({"Forrásfájl: " + dir.str("logo.png"), "Kimeneti mappa: " + dir.str(),
                                         "Fehér háttér eltávolítása...", "Összesen 0 fájl létrehozva.", "", "Kész!"}));
}

// Whether the fake has recorded a run that writes `name` (it records a run as
// it starts, before the delay FAKE_MAGICK_SLOW_ON gives it).
// Whether a run writing `name` has started: its last argument names the file,
// or, for an icon, one of the entry pictures joined into it
// ("RGBA:<dir>/favicon.ico-16.rgba").
bool StepStarted(const std::filesystem::path& log, const std::string& name) {
  for (const auto& run : testing_support::ReadFakeMagickLog(log)) {
    if (!run.empty() && (run.back().ends_with(name) || run.back().find(name + "-") != std::string::npos)) return true;
  }
  return false;
}

TEST_F(ConversionTest, WindowAnswersWhileASlowStepRuns) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  ScopedEnv log("FAKE_MAGICK_LOG", dir.str("magick.log"));
  // The favicon step waits 5 s after it has recorded itself, then writes
  // favicon.ico: while that file is missing, the step is still running.
  ScopedEnv delay("FAKE_MAGICK_SLOW_ON", "favicon.ico=5000");
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  refs_.logView.SetText("előző napló\r\n");
  SendMessageW(refs_.convertButton.hwnd(), BM_CLICK, 0, 0);
  EXPECT_FALSE(refs_.convertButton.Enabled());
  EXPECT_EQ(refs_.logView.Text(), "");  // cleared by the accepted start

  // Once the favicon step runs, a message sent to the window from another
  // thread is answered before the step has ended. The bound of the send is
  // only there so that a broken run cannot hang the test.
  std::atomic<bool> step_seen{false}, answered{false}, step_still_running{false};
  std::thread prober([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!StepStarted(dir.path() / "magick.log", "favicon.ico")) {
      if (std::chrono::steady_clock::now() >= deadline) return;
      Sleep(10);
    }
    step_seen = true;
    DWORD_PTR result = 0;
    answered = SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result) != 0;
    step_still_running = !std::filesystem::exists(dir.path() / "favicon.ico");
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool edited = false;
  while (!refs_.convertButton.Enabled() && std::chrono::steady_clock::now() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    Pump();
    if (!edited && refs_.logView.Text().find("Favicon generálása...") != std::string::npos) {
      // The fields take edits while the run goes on.
      EXPECT_FALSE(refs_.convertButton.Enabled());
      refs_.sourceEdit.SetText(dir.str("masik.svg"));
      refs_.noSmallCheck.SetChecked(true);
      EXPECT_EQ(refs_.sourceEdit.Text(), dir.str("masik.svg"));
      edited = true;
    }
  }
  prober.join();
  EXPECT_TRUE(edited);
  ASSERT_TRUE(step_seen) << "the favicon step ran";
  EXPECT_TRUE(answered) << "the window answered";
  EXPECT_TRUE(step_still_running) << "the window answered while the favicon step was still running";
  const std::string text = refs_.logView.Text();
  // The edits did not reach the running conversion.
  EXPECT_NE(text.find("Forrásfájl: " + dir.str("logo.png") + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  110x110 @ 192 DPI: logo-110.png\r\n"), std::string::npos) << text;
  const std::string closing = "\r\nKész!\r\n";
  ASSERT_GE(text.size(), closing.size());
  EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
}

// Whether the fake recorded the white step (it records a run as it starts).
bool WhiteStepStarted(const std::filesystem::path& log) {
  for (const auto& run : testing_support::ReadFakeMagickLog(log)) {
    if (run.size() > 1 && run[1] == "-fuzz") return true;
  }
  return false;
}

TEST_F(ConversionTest, PathReplacedDuringARunCountsFromTheNextToolRun) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", testing_support::FakeSourceFor("logo.png"));
  ScopedEnv log("FAKE_MAGICK_LOG", dir.str("magick.log"));
  // The white step takes 2 s; it records itself as it starts.
  ScopedEnv slow("FAKE_MAGICK_SLOW_ON", "-transparent=2000");
  refs_.sourceEdit.SetText(dir.str("logo.png"));
  bool replaced = false;
  const std::vector<std::string> boxes = ConvertAndWait([&] {
    // Once the white step runs, what the settings dialog does on the
    // user-interface thread.
    if (!replaced && WhiteStepStarted(dir.path() / "magick.log")) {
      config::SetMagickPath(dir.str("nincs\\magick.exe"));
      replaced = true;
    }
  });
  ASSERT_TRUE(replaced);
  // The white step ran with the old path; the trim, the next run, names the new one.
  const auto runs = testing_support::ReadFakeMagickLog(dir.path() / "magick.log");
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back()[1], "-fuzz");  // the white step was the fake's last run
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("hiba a margó módosítás során: ", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find("nincs"), std::string::npos) << boxes[0];
  const std::string text = refs_.logView.Text();
  EXPECT_NE(text.find("\r\nHiba: hiba a margó módosítás során: "), std::string::npos) << text;
}

TEST_F(ConversionTest, AppendKeepsTheUserSelection) {
  refs_.logView.SetText("első sor\r\nmásodik sor\r\n");
  SendMessageW(refs_.logView.hwnd(), EM_SETSEL, 2, 6);
  window_.appendLog("harmadik");
  DWORD start = 0, end = 0;
  SendMessageW(refs_.logView.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 6u);
  EXPECT_EQ(refs_.logView.Text(), "első sor\r\nmásodik sor\r\nharmadik\r\n");
  // From another thread the call returns once the line is in.
  std::thread other([this] { window_.appendLog("negyedik"); });
  while (refs_.logView.Text().find("negyedik") == std::string::npos) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    Pump();
  }
  other.join();
  EXPECT_EQ(refs_.logView.Text(), "első sor\r\nmásodik sor\r\nharmadik\r\nnegyedik\r\n");
}

}  // namespace
