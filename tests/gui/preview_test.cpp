// The preview of the real main window, in this process, under Wine and Xvfb:
// its menu entry, what it lists of a run's files as read back from them,
// files that cannot be read, the background choice, scrolling, Esc. One test
// converts examples/logo.png with the real Windows ImageMagick and saves
// screenshots of the preview on each background into
// build/windows/gui-screenshots.
//
// ORVIK_TEST_EXPECTED_DPI (set by CTest) names the DPI the prefix was made
// with, so that a run in a 144-DPI prefix cannot pass at 96 by mistake.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "converter/catalogue.h"
#include "converter/names.h"
#include "gui/main_window.h"
#include "gui/menu_ids.h"
#include "gui/preview_background.h"
#include "gui/preview_dpi.h"
#include "gui/preview_page.h"
#include "gui/preview_window.h"
#include "gui_test_support.h"
#include "platform/utf16-win32.h"
#include "screen_capture.h"
#include "test_support.h"
#include "ui/ui_thread.h"

namespace {

using namespace gui_test;
using testing_support::TempDir;

// The bitmaps of a run with the BMP box unticked.
constexpr converter::BitmapFormat kPng = converter::BitmapFormat::kPng;
// The Inno Setup whose pages show the four-size set as PNG, and a 6.0-6.4 target.
constexpr converter::InnoSetupVersion k66{6, 6};
constexpr converter::InnoSetupVersion k64{6, 4};

std::string Size(int64_t width, int64_t height) { return converter::SizeText(width, height); }

// The preview window's controls, found from another thread while the
// window runs its modal loop.
struct PreviewWindow {
  HWND dialog = nullptr;
  HWND area = nullptr;  // the scroll area
  HWND close = nullptr;
  std::map<std::string, HWND> radios;
  std::vector<std::string> labels;  // outside the scroll area

  explicit PreviewWindow(HWND found) : dialog(found) {
    if (dialog == nullptr) return;
    for (HWND child : Children(dialog)) {
      const std::string cls = ClassOf(child);
      const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
      if (cls == "OrvikScrollArea") area = child;
      if (cls == "Static") labels.push_back(TextOf(child));
      if (cls == "Button" && type == BS_AUTORADIOBUTTON) radios[TextOf(child)] = child;
      if (cls == "Button" && TextOf(child) == "Bezárás") close = child;
    }
  }

  // The scroll area's content, one line an item in creation order: "[title]"
  // for a group box, the text of a label, "WxH" for a canvas.
  std::vector<std::string> Outline() const {
    std::vector<std::string> lines;
    for (HWND child : Children(area)) {
      const std::string cls = ClassOf(child);
      if (cls == "Button") lines.push_back("[" + TextOf(child) + "]");
      if (cls == "Static") lines.push_back(TextOf(child));
      if (cls == "OrvikCanvas") {
        RECT r{};
        GetClientRect(child, &r);
        lines.push_back(Size(r.right, r.bottom));
      }
    }
    return lines;
  }

  // The canvases of the scroll area in creation order.
  std::vector<HWND> Canvases() const {
    std::vector<HWND> found;
    for (HWND child : Children(area)) {
      if (ClassOf(child) == "OrvikCanvas") found.push_back(child);
    }
    return found;
  }

  HWND GroupBox(const std::string& title) const {
    for (HWND child : Children(area)) {
      if (ClassOf(child) == "Button" && TextOf(child) == title) return child;
    }
    return nullptr;
  }

  // Scrolls the area from its top, a page at a time while `child` is below
  // the view, then line by line, until the child's top is in the first line
  // of the view or the content's end is reached.
  void Reveal(HWND child) const {
    SendMessageW(area, WM_VSCROLL, SB_TOP, 0);
    RECT view{};
    GetClientRect(area, &view);
    const int line = Scale(20, GetDpiForWindow(dialog));
    for (int step = 0; step < 1000 && WindowRectIn(child, area).top >= line; ++step) {
      const int before = GetScrollPos(area, SB_VERT);
      SendMessageW(area, WM_VSCROLL, WindowRectIn(child, area).top > view.bottom ? SB_PAGEDOWN : SB_LINEDOWN, 0);
      if (GetScrollPos(area, SB_VERT) == before) break;
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  // Whether the area shows the point (x, y) of `child`.
  bool Shows(HWND child, int x, int y) const {
    POINT p{x, y};
    MapWindowPoints(child, area, &p, 1);
    RECT view{};
    GetClientRect(area, &view);
    return PtInRect(&view, p) != 0;
  }

  // Clicks a radio button as the user does and waits until what it changed
  // has been drawn.
  void Choose(const std::string& background) const {
    SendMessageW(radios.at(background), BM_CLICK, 0, 0);
    WaitUntilHandled(dialog);
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
};

class PreviewTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ui::InitUiThread()); }

  void SetUp() override {
    config::SetMagickPath(ORVIK_FAKE_MAGICK);
    main_ = OpenMainWindow(window_);
    ASSERT_NE(main_, nullptr);
    dpi_ = GetDpiForWindow(main_);
    // Where a preview centred on it fits on the 1280 x 1024 screen, and so
    // does the main window itself, at 144 DPI too.
    SetWindowPos(main_, nullptr, S(150), S(40), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
  }

  void TearDown() override {
    CloseMainWindow(main_);
    config::SetMagickPath("");
  }

  int S(int pixels96) const { return Scale(pixels96, dpi_); }
  int Tile(int64_t side) const { return static_cast<int>(side) + 2 * S(gui::kPictureMargin96); }
  std::string TileSize(int64_t width, int64_t height) const {
    return Size(width + 2 * S(gui::kPictureMargin96), height + 2 * S(gui::kPictureMargin96));
  }

  // Converts `source` into `output` with the switches given and waits until
  // the run has been reported; fails the test on an error box.
  // `target`: the index of the "Inno Setup:" item chosen; `dark_source`
  // goes into the dark source's field.
  void Convert(const std::string& source, const std::string& output, bool no_ico = false, bool skip_all = false,
               bool bmp = false, int target = 0, const std::string& dark_source = "") {
    refs_.sourceEdit.SetText(source);
    refs_.outputEdit.SetText(output);
    refs_.bmpCheck.SetChecked(bmp);
    refs_.innoTargetCombo.SetSelected(target);
    refs_.darkSourceEdit.SetText(dark_source);
    for (ui::CheckBoxControl* box :
         {&refs_.noTrimCheck, &refs_.noFaviconCheck, &refs_.noWizardCheck, &refs_.noSmallCheck}) {
      box->SetChecked(skip_all);
    }
    refs_.noIcoCheck.SetChecked(skip_all || no_ico);
    const std::vector<std::string> boxes = ClickAndAnswerErrorBoxes(refs_.convertButton.hwnd(), 5 * 60);
    EXPECT_TRUE(IsWindowEnabled(refs_.convertButton.hwnd())) << "the run ended";
    EXPECT_EQ(boxes, std::vector<std::string>{}) << refs_.logView.Text();
  }

  // Opens the preview from the menu, as the menu does, and hands it to
  // `inspect` on another thread; the preview is closed with its button after.
  // False when no preview window appeared.
  bool WithPreview(const std::function<void(const PreviewWindow&)>& inspect) {
    bool seen = false;
    Watcher watcher("#32770", "Előnézet", [&](HWND dialog) {
      if (dialog == nullptr) return;
      seen = true;
      WaitUntilHandled(dialog);
      const PreviewWindow preview(dialog);
      inspect(preview);
      if (IsWindow(dialog) && preview.close != nullptr) PostMessageW(preview.close, BM_CLICK, 0, 0);
    });
    SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kPreview, 0), 0);
    watcher.Join();
    return seen;
  }

  // The names of the labels of the preview's content, in order.
  static std::vector<std::string> Names(const std::vector<std::string>& outline) {
    std::vector<std::string> names;
    for (const std::string& line : outline) {
      if (line.ends_with(".png") || line.ends_with(".ico")) names.push_back(line);
    }
    return names;
  }

  // Of all four bitmaps of a kind, the one Setup picks at this DPI: the
  // preview shows the four-size set as PNG in Inno Setup 6.6.
  const converter::WizardImageSize& PickedWizardImage() const {
    std::vector<converter::PictureSize> sizes;
    for (const auto& size : converter::wizardImageSizes) sizes.push_back({size.Width, size.Height});
    return converter::wizardImageSizes
        [gui::WhatSetupShows(k66, converter::SetupPicture::kWizardImage, static_cast<int>(dpi_), sizes).file.value()];
  }
  const converter::WizardSmallImageSize& PickedSmallImage() const {
    std::vector<converter::PictureSize> sizes;
    for (const auto& size : converter::wizardSmallImageSizes) sizes.push_back({size.Size, size.Size});
    return converter::wizardSmallImageSizes[gui::WhatSetupShows(k66, converter::SetupPicture::kWizardSmallImage,
                                                                static_cast<int>(dpi_), sizes)
                                                .file.value()];
  }
  // The area `setup` fills at this DPI with the picture.
  converter::ScaledArea AreaAtThisDpi(converter::InnoSetupVersion setup, converter::SetupPicture picture) const {
    return gui::WhatSetupShows(setup, picture, static_cast<int>(dpi_), {}).area;
  }
  // The caption under a page: the screen, the Setup and its area.
  std::string WhereCaption(converter::InnoSetupVersion setup, converter::SetupPicture picture) const {
    const converter::ScaledArea area = AreaAtThisDpi(setup, picture);
    return "Képernyő: " + std::to_string(dpi_) + " DPI, Inno Setup " + converter::InnoSetupVersionText(setup) +
           ", terület: " + Size(area.Width, area.Height);
  }

  gui::MainWindow window_;
  gui::MainWindowReferences& refs_ = window_.references();
  HWND main_ = nullptr;
  UINT dpi_ = 96;
};

TEST_F(PreviewTest, RunsAtTheExpectedDpi) {
  const char* expected = std::getenv("ORVIK_TEST_EXPECTED_DPI");
  ASSERT_NE(expected, nullptr) << "CTest sets ORVIK_TEST_EXPECTED_DPI";
  EXPECT_EQ(dpi_, static_cast<UINT>(std::atoi(expected)));
}

TEST_F(PreviewTest, MenuEntryComesWithTheFirstRunThatMadeFilesAndShowsTheLast) {
  HMENU file = GetSubMenu(GetMenu(main_), 0);
  wchar_t text[64] = {};
  GetMenuStringW(file, 1, text, 64, MF_BYPOSITION);
  EXPECT_EQ(platform::win32::Narrow(text), "&Előnézet...");
  EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(gui::menu_ids::kPreview));
  EXPECT_FALSE(refs_.mainWindow.MenuItemEnabled(gui::menu_ids::kPreview)) << "before any run";
  EXPECT_FALSE(WithPreview([](const PreviewWindow&) {})) << "the command alone opens nothing before a run";

  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("a"), false, /*skip_all=*/true);
  EXPECT_NE(refs_.logView.Text().find("Összesen 0 fájl létrehozva."), std::string::npos);
  EXPECT_FALSE(refs_.mainWindow.MenuItemEnabled(gui::menu_ids::kPreview)) << "after a run that made no file";

  Convert(dir.str("logo.png"), dir.str("a"));
  EXPECT_TRUE(refs_.mainWindow.MenuItemEnabled(gui::menu_ids::kPreview)) << "after a run that made files";
  const std::vector<std::string> all = {"logo.ico",     "favicon.ico", "logo-96.png", "logo-120.png", "logo-144.png",
                                        "logo-192.png", "logo-55.png", "logo-68.png", "logo-80.png",  "logo-110.png"};
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    EXPECT_EQ(preview.labels.front(), "Kimeneti mappa: " + dir.str("a"));
    const std::vector<std::string> outline = preview.Outline();
    // The icons' names are in their group titles; the bitmaps' under each.
    EXPECT_NE(std::find(outline.begin(), outline.end(), "[Alkalmazás ikon (logo.ico)]"), outline.end());
    EXPECT_NE(std::find(outline.begin(), outline.end(), "[Favicon (favicon.ico)]"), outline.end());
    EXPECT_EQ(Names(outline), std::vector<std::string>(all.begin() + 2, all.end()));
  }));

  // A second run into another folder, without the application icon.
  Convert(dir.str("logo.png"), dir.str("b"), /*no_ico=*/true);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    EXPECT_EQ(preview.labels.front(), "Kimeneti mappa: " + dir.str("b"));
    const std::vector<std::string> outline = preview.Outline();
    EXPECT_NE(std::find(outline.begin(), outline.end(), "[Favicon (favicon.ico)]"), outline.end());
    for (const std::string& line : outline) EXPECT_EQ(line.find("Alkalmazás ikon"), std::string::npos) << line;
    EXPECT_EQ(Names(outline), std::vector<std::string>(all.begin() + 2, all.end()));
  }));

  // A later run that makes nothing leaves the preview on the last files.
  Convert(dir.str("logo.png"), dir.str("c"), false, /*skip_all=*/true);
  EXPECT_TRUE(refs_.mainWindow.MenuItemEnabled(gui::menu_ids::kPreview));
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    EXPECT_EQ(preview.labels.front(), "Kimeneti mappa: " + dir.str("b"));
  }));
}

TEST_F(PreviewTest, WindowIsOwnedCentredResizableAndEscClosesIt) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"));
  RECT main_rect{};
  GetWindowRect(main_, &main_rect);
  bool main_disabled = false, closed_by_esc = false;
  HWND seen = nullptr;
  Watcher watcher("#32770", "Előnézet", [&](HWND dialog) {
    ASSERT_NE(dialog, nullptr);
    seen = dialog;
    WaitUntilHandled(dialog);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), main_);
    EXPECT_TRUE(WaitUntil([&] { return IsCentredOver(dialog, main_rect); }, 10)) << "centred over the main window";
    EXPECT_TRUE(GetWindowLongW(dialog, GWL_STYLE) & WS_THICKFRAME);
    main_disabled = !IsWindowEnabled(main_);
    const PreviewWindow preview(dialog);
    EXPECT_EQ(preview.labels, (std::vector<std::string>{"Kimeneti mappa: " + dir.str("ki"), "Háttér:"}));
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(GetDlgCtrlID(preview.close), DC_HASDEFID));
    // Esc as the keyboard gives it, to the control that has the focus.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    ASSERT_NE(info.hwndFocus, nullptr);
    PostMessageW(info.hwndFocus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(info.hwndFocus, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    closed_by_esc = WaitUntil([&] { return !IsWindow(dialog); }, 10);
  });
  SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kPreview, 0), 0);
  watcher.Join();
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(main_disabled) << "modal over the main window";
  EXPECT_TRUE(closed_by_esc);
  EXPECT_TRUE(IsWindowEnabled(main_));
}

TEST_F(PreviewTest, KeptOnTheScreenWhenCentringWouldPushItOff) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"));
  // The main window in the screen's top left corner: the larger preview
  // centred on it would start above and left of the screen.
  SetWindowPos(main_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT main_rect{};
  GetWindowRect(main_, &main_rect);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    RECT r{};
    GetWindowRect(preview.dialog, &r);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_TRUE(Inside(r, screen)) << Describe(r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_GT(r.right - r.left, main_rect.right - main_rect.left) << "larger than the main window";
  }));
}

TEST_F(PreviewTest, ScrollsWithTheBarAndTheWheelAndFollowsItsSize) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"));
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    ASSERT_NE(preview.area, nullptr);
    const HWND first = preview.GroupBox("Telepítő: üdvözlő oldal");
    const HWND last = preview.GroupBox("WizardSmallImageFile képek");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // It opens as wide as its content needs.
    EXPECT_FALSE(GetWindowLongW(preview.area, GWL_STYLE) & WS_HSCROLL);
    // Small enough that the content needs the vertical bar.
    SetWindowPos(preview.dialog, nullptr, 0, 0, S(520), S(420), SWP_NOMOVE | SWP_NOZORDER);
    WaitUntilHandled(preview.dialog);
    EXPECT_TRUE(GetWindowLongW(preview.area, GWL_STYLE) & WS_VSCROLL);
    RECT view{};
    GetClientRect(preview.area, &view);
    const int top = WindowRectIn(first, preview.area).top;
    EXPECT_GT(WindowRectIn(last, preview.area).bottom, view.bottom) << "the last group is out of view";

    SendMessageW(preview.area, WM_VSCROLL, SB_BOTTOM, 0);
    const RECT last_at_end = WindowRectIn(last, preview.area);
    // The content's bottom margin follows the last group.
    EXPECT_EQ(last_at_end.bottom + S(11), view.bottom) << Describe(last_at_end) << " in " << Describe(view);
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(preview.area, SB_VERT, &info);
    EXPECT_EQ(info.nPos, info.nMax + 1 - static_cast<int>(info.nPage));
    EXPECT_EQ(static_cast<int>(info.nPage), view.bottom);

    SendMessageW(preview.area, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(WindowRectIn(first, preview.area).top, top);
    SendMessageW(preview.area, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(WindowRectIn(first, preview.area).top, top - S(20));

    // A notch of the wheel toward the user, turned over the window (the
    // focus is on its button), scrolls as many lines as the system says.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    RECT dialog_rect{};
    GetWindowRect(preview.dialog, &dialog_rect);
    SendMessageW(preview.dialog, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                 MAKELPARAM(dialog_rect.left + 5, dialog_rect.top + 5));
    EXPECT_EQ(WindowRectIn(first, preview.area).top, top - S(20) - static_cast<int>(lines) * S(20));
  }));
}

TEST_F(PreviewTest, FilesThatCannotBeReadShowTheirNameAndNothingIsWritten) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"));
  const std::filesystem::path out = dir.path() / "ki";
  // The small bitmap Setup picks at this DPI, a wizard bitmap and the favicon
  // go bad after the run; the favicon is gone.
  const auto& small = PickedSmallImage();
  const std::string small_name = converter::ScaledImageName("logo", small.Size, kPng);
  testing_support::WriteFile(out / small_name, "nem kép");
  testing_support::WriteFile(out / "logo-120.png", std::string("\x89PNG\r\n\x1a\n", 8));
  std::filesystem::remove(out / "favicon.ico");
  std::map<std::string, std::string> before;
  for (const std::string& name : testing_support::ListFolder(out)) {
    before[name] = testing_support::ReadFile(out / name);
  }

  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    const std::vector<std::string> outline = preview.Outline();
    auto after = [&](const std::string& line) {
      const auto found = std::find(outline.begin(), outline.end(), line);
      EXPECT_NE(found, outline.end()) << line;
      return found == outline.end() || found + 1 == outline.end() ? std::string() : *(found + 1);
    };
    EXPECT_EQ(after("[Favicon (favicon.ico)]"), "favicon.ico");
    EXPECT_EQ(after("favicon.ico"), "nem olvasható");
    EXPECT_EQ(after("logo-120.png"), "nem olvasható");
    EXPECT_EQ(after(small_name), "nem olvasható");
    // The readable ones keep their picture and size: 1 x 1, as the fake made them.
    EXPECT_EQ(after("logo-96.png"), "1x1");
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "nem olvasható"), 3);
    const std::string caption = "Kép: " + small_name + " (nem olvasható)";
    const gui::WizardPageGeometry g = gui::PageGeometry(k66, static_cast<int>(dpi_));
    EXPECT_EQ(after("[Telepítő: belső oldal]"), Size(g.page.Width(), g.page.Height()));
    EXPECT_EQ(after(Size(g.page.Width(), g.page.Height())), WhereCaption(k66, converter::SetupPicture::kWizardImage));
    EXPECT_EQ(after(WhereCaption(k66, converter::SetupPicture::kWizardSmallImage)), caption);
  }));
  std::map<std::string, std::string> now;
  for (const std::string& name : testing_support::ListFolder(out)) now[name] = testing_support::ReadFile(out / name);
  EXPECT_EQ(now, before) << "the preview changed the folder";
  EXPECT_EQ(testing_support::ListFolder(dir.path()), (std::vector<std::string>{"ki", "logo.png"}));
}

// A run that wrote its wizard bitmaps as BMP is shown like one that wrote
// PNG: the entries under their .bmp names, decoded at their size (1 x 1, as
// the fake makes them).
TEST_F(PreviewTest, BmpBitmapsAreShownUnderTheirNames) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"), /*no_ico=*/false, /*skip_all=*/false, /*bmp=*/true);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    const std::vector<std::string> outline = preview.Outline();
    for (const char* name : {"logo-96.bmp", "logo-192.bmp", "logo-55.bmp", "logo-110.bmp"}) {
      const auto found = std::find(outline.begin(), outline.end(), name);
      ASSERT_NE(found, outline.end()) << name;
      ASSERT_NE(found + 1, outline.end()) << name;
      EXPECT_EQ(*(found + 1), "1x1") << name;
    }
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "nem olvasható"), 0);
  }));
}

// The real ImageMagick converts the project's logo; the preview lists every
// file with the sizes read back from it, draws each over the chosen
// background, and is saved as a screenshot on each.
TEST_F(PreviewTest, RealLogoOnEachBackground) {
  config::SetMagickPath(ORVIK_WINDOWS_MAGICK);
  TempDir dir;
  std::filesystem::copy_file(testing_support::FromUtf8(ORVIK_LOGO_PNG), dir.path() / "logo.png");
  Convert(dir.str("logo.png"), dir.str("ki"));
  ASSERT_TRUE(refs_.mainWindow.MenuItemEnabled(gui::menu_ids::kPreview)) << refs_.logView.Text();

  const int dpi = static_cast<int>(dpi_);
  const gui::WizardPageGeometry g = gui::PageGeometry(k66, dpi);
  const auto& wizard = PickedWizardImage();
  const auto& small = PickedSmallImage();
  std::vector<std::string> expected = {
      "[Telepítő: üdvözlő oldal]",
      Size(g.page.Width(), g.page.Height()),
      WhereCaption(k66, converter::SetupPicture::kWizardImage),
      "Kép: " + converter::ScaledImageName("logo", wizard.DPI, kPng) + " (" + Size(wizard.Width, wizard.Height) + ")",
      "[Telepítő: belső oldal]",
      Size(g.page.Width(), g.page.Height()),
      WhereCaption(k66, converter::SetupPicture::kWizardSmallImage),
      "Kép: " + converter::ScaledImageName("logo", small.Size, kPng) + " (" + Size(small.Size, small.Size) + ")",
      "[Alkalmazás ikon (logo.ico)]"};
  for (int64_t side : converter::appIconSizes) {
    expected.push_back(TileSize(side, side));
    expected.push_back(Size(side, side));
  }
  expected.push_back("[Favicon (favicon.ico)]");
  for (int64_t side : converter::faviconSizes) {
    expected.push_back(TileSize(side, side));
    expected.push_back(Size(side, side));
  }
  expected.push_back("[WizardImageFile képek]");
  for (const auto& size : converter::wizardImageSizes) {
    expected.push_back(TileSize(size.Width, size.Height));
    expected.push_back(converter::ScaledImageName("logo", size.DPI, kPng));
    expected.push_back(Size(size.Width, size.Height));
  }
  expected.push_back("[WizardSmallImageFile képek]");
  for (const auto& size : converter::wizardSmallImageSizes) {
    expected.push_back(TileSize(size.Size, size.Size));
    expected.push_back(converter::ScaledImageName("logo", size.Size, kPng));
    expected.push_back(Size(size.Size, size.Size));
  }

  const struct {
    const char* radio;
    const char* shot;
    gui::Background background;
  } backgrounds[] = {
      {"Világos", "light", gui::Background::kLight},
      {"Klasszikus", "classic", gui::Background::kClassic},
      {"Sötét", "dark", gui::Background::kDark},
  };
  const std::filesystem::path shots = testing_support::FromUtf8(ORVIK_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    EXPECT_EQ(preview.Outline(), expected);
    ASSERT_EQ(preview.radios.size(), 3u);
    EXPECT_EQ(SendMessageW(preview.radios.at("Világos"), BM_GETCHECK, 0, 0), BST_CHECKED) << "light at first";
    const std::vector<HWND> canvases = preview.Canvases();
    ASSERT_EQ(canvases.size(), 2u + 6u + 3u + 4u + 4u);
    const HWND welcome = canvases[0], icon256 = canvases[2], wizard96 = canvases[11];
    const int margin = S(gui::kPictureMargin96);
    for (const auto& b : backgrounds) {
      preview.Choose(b.radio);
      for (const auto& other : backgrounds) {
        EXPECT_EQ(SendMessageW(preview.radios.at(other.radio), BM_GETCHECK, 0, 0) == BST_CHECKED,
                  std::string(other.radio) == b.radio)
            << b.radio << " chosen: " << other.radio;
      }
      const uint32_t colour = gui::ColoursFor(b.background).page;
      // What the screen shows, read back from the display: the top with the
      // installer's pages, then the icons and the bitmaps.
      const auto shoot = [&](const std::string& part) {
        const ScreenShot shot = CaptureWindow(preview.dialog);
        std::string err;
        const std::string name = "preview-" + std::to_string(dpi) + "dpi-" + b.shot + "-" + part + ".png";
        EXPECT_TRUE(SavePng(shot, testing_support::ToUtf8(shots / name), &err)) << err;
        return shot;
      };
      const auto at = [](const ScreenShot& shot, HWND canvas, int x, int y) {
        POINT p{x, y};
        ClientToScreen(canvas, &p);
        return Hex(shot.At(p.x, p.y));
      };
      // The logo's transparent corners show the background: the picture on
      // the welcome page (a pixel in from the page's frame), the ICO's
      // largest entry, the 96-DPI wizard bitmap; so does the margin around
      // a picture.
      preview.Reveal(preview.GroupBox("Telepítő: üdvözlő oldal"));
      const ScreenShot pages = shoot("pages");
      ASSERT_TRUE(preview.Shows(welcome, S(2), S(2)));
      EXPECT_EQ(at(pages, welcome, S(2), S(2)), Hex(colour)) << b.radio << ": welcome page picture";
      preview.Reveal(preview.GroupBox("Alkalmazás ikon (logo.ico)"));
      const ScreenShot icons = shoot("icons");
      ASSERT_TRUE(preview.Shows(icon256, 0, 0) && preview.Shows(icon256, margin + 255, margin + 255));
      EXPECT_EQ(at(icons, icon256, margin / 2 + 1, margin / 2 + 1), Hex(colour)) << b.radio << ": margin";
      EXPECT_EQ(at(icons, icon256, margin, margin), Hex(colour)) << b.radio << ": icon corner";
      EXPECT_EQ(at(icons, icon256, margin + 255, margin + 255), Hex(colour)) << b.radio << ": icon corner";
      // And the logo itself, not the background, in the middle of the icon.
      EXPECT_NE(at(icons, icon256, margin + 128, margin + 128), Hex(colour)) << b.radio << ": icon middle";
      preview.Reveal(preview.GroupBox("WizardImageFile képek"));
      const ScreenShot bitmaps = shoot("bitmaps");
      ASSERT_TRUE(preview.Shows(wizard96, margin, margin));
      EXPECT_EQ(at(bitmaps, wizard96, margin, margin), Hex(colour)) << b.radio << ": bitmap corner";
      SendMessageW(preview.area, WM_VSCROLL, SB_BOTTOM, 0);
      shoot("end");
    }
  }));
}

// A 6.0-6.4 target's run: its fourteen BMP pictures listed by scaling, and
// pages of 6.0 to 6.5 that show the picture of exactly the area of this DPI.
TEST_F(PreviewTest, ATargetsPicturesInItsOwnPages) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  Convert(dir.str("logo.png"), dir.str("ki"), /*no_ico=*/true, /*skip_all=*/false, /*bmp=*/false, /*target=*/1);
  const converter::ScaledArea wizard = AreaAtThisDpi(k64, converter::SetupPicture::kWizardImage);
  const converter::ScaledArea small = AreaAtThisDpi(k64, converter::SetupPicture::kWizardSmallImage);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    const std::vector<std::string> outline = preview.Outline();
    const gui::WizardPageGeometry g = gui::PageGeometry(k64, static_cast<int>(dpi_));
    const std::vector<std::string> pages = {
        "[Telepítő: üdvözlő oldal]",
        Size(g.page.Width(), g.page.Height()),
        WhereCaption(k64, converter::SetupPicture::kWizardImage),
        "Kép: " +
            converter::SetupPictureName("logo", converter::SetupPicture::kWizardImage, wizard.Scaling,
                                        converter::BitmapFormat::kBmp, false) +
            " (1x1)",
        "[Telepítő: belső oldal]",
        Size(g.page.Width(), g.page.Height()),
        WhereCaption(k64, converter::SetupPicture::kWizardSmallImage),
        "Kép: " +
            converter::SetupPictureName("logo", converter::SetupPicture::kWizardSmallImage, small.Scaling,
                                        converter::BitmapFormat::kBmp, false) +
            " (1x1)",
        "[Favicon (favicon.ico)]"};
    ASSERT_GE(outline.size(), pages.size());
    EXPECT_EQ(std::vector<std::string>(outline.begin(), outline.begin() + pages.size()), pages);
    // Every picture under its name, in the order of the scalings.
    std::vector<std::string> bitmaps;
    for (const std::string& line : outline) {
      if (line.ends_with(".bmp")) bitmaps.push_back(line);
    }
    std::vector<std::string> want;
    for (const auto picture : {converter::SetupPicture::kWizardImage, converter::SetupPicture::kWizardSmallImage}) {
      for (const int64_t scaling : {100, 125, 150, 175, 200, 225, 250}) {
        want.push_back(converter::SetupPictureName("logo", picture, scaling, converter::BitmapFormat::kBmp, false));
      }
    }
    EXPECT_EQ(bitmaps, want);
    EXPECT_NE(preview.GroupBox("WizardImageFile képek"), nullptr);
    EXPECT_EQ(preview.GroupBox("WizardImageFileDynamicDark képek"), nullptr) << "no dark pages before 6.6";
  }));
}

// The dark pages' source of the test: the logo's frame and box in light
// colours for a dark page, its middle a flat light blue (#90CAF9) that the
// project's logo has nowhere near its middle.
constexpr char kDarkLogoSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
    "<rect x='10' y='10' width='80' height='80' rx='8' fill='#90CAF9' stroke='#E3F2FD' stroke-width='6'/>"
    "<circle cx='70' cy='28' r='9' fill='#FFD54F'/>"
    "<path d='M16 84 L36 62 L52 78 L64 66 L84 84 Z' fill='#A5D6A7'/>"
    "</svg>";

// The real ImageMagick converts the logo for the 6.6 target with a dark
// source: the pages show the light pictures on the light background and
// the dark pages' pictures on "Sötét", each stretched to the area of 6.6 at
// this DPI; screenshots of both are saved.
TEST_F(PreviewTest, ADarkTargetShowsTheDarkPicturesOnTheDarkPages) {
  config::SetMagickPath(ORVIK_WINDOWS_MAGICK);
  TempDir dir;
  std::filesystem::copy_file(testing_support::FromUtf8(ORVIK_LOGO_PNG), dir.path() / "logo.png");
  testing_support::WriteFile(dir.path() / "logo-dark.svg", kDarkLogoSvg);
  Convert(dir.str("logo.png"), dir.str("ki"), /*no_ico=*/true, /*skip_all=*/false, /*bmp=*/false, /*target=*/3,
          dir.str("logo-dark.svg"));
  ASSERT_NE(refs_.logView.Text().find("Összesen 29 fájl létrehozva."), std::string::npos) << refs_.logView.Text();

  const int dpi = static_cast<int>(dpi_);
  const converter::ScaledArea wizard = AreaAtThisDpi(k66, converter::SetupPicture::kWizardImage);
  const converter::ScaledArea small = AreaAtThisDpi(k66, converter::SetupPicture::kWizardSmallImage);
  const auto name = [](converter::SetupPicture picture, int64_t scaling, bool dark) {
    return converter::SetupPictureName("logo", picture, scaling, kPng, dark);
  };
  const std::filesystem::path shots = testing_support::FromUtf8(ORVIK_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(WithPreview([&](const PreviewWindow& preview) {
    const std::vector<std::string> outline = preview.Outline();
    const gui::WizardPageGeometry g = gui::PageGeometry(k66, dpi);
    const std::vector<std::string> pages = {
        "[Telepítő: üdvözlő oldal]",
        Size(g.page.Width(), g.page.Height()),
        WhereCaption(k66, converter::SetupPicture::kWizardImage),
        "Kép: " + name(converter::SetupPicture::kWizardImage, wizard.Scaling, false) + " (" +
            Size(wizard.Width, wizard.Height) +
            "), sötét oldalon: " + name(converter::SetupPicture::kWizardImage, wizard.Scaling, true) + " (" +
            Size(wizard.Width, wizard.Height) + ")",
        "[Telepítő: belső oldal]",
        Size(g.page.Width(), g.page.Height()),
        WhereCaption(k66, converter::SetupPicture::kWizardSmallImage),
        "Kép: " + name(converter::SetupPicture::kWizardSmallImage, small.Scaling, false) + " (" +
            Size(small.Width, small.Height) +
            "), sötét oldalon: " + name(converter::SetupPicture::kWizardSmallImage, small.Scaling, true) + " (" +
            Size(small.Width, small.Height) + ")",
        "[Favicon (favicon.ico)]"};
    ASSERT_GE(outline.size(), pages.size());
    EXPECT_EQ(std::vector<std::string>(outline.begin(), outline.begin() + pages.size()), pages);
    for (const char* group : {"WizardImageFile képek", "WizardSmallImageFile képek", "WizardImageFileDynamicDark képek",
                              "WizardSmallImageFileDynamicDark képek"}) {
      EXPECT_NE(preview.GroupBox(group), nullptr) << group;
    }
    const std::vector<HWND> canvases = preview.Canvases();
    ASSERT_EQ(canvases.size(), 2u + 3u + 4u * 7u);
    const HWND welcome = canvases[0], inner = canvases[1];
    const auto at = [](const ScreenShot& shot, HWND canvas, int x, int y) {
      POINT p{x, y};
      ClientToScreen(canvas, &p);
      return Hex(shot.At(p.x, p.y));
    };
    const int wizard_x = static_cast<int>(wizard.Width) / 2, wizard_y = static_cast<int>(wizard.Height) / 2;
    const int small_x = g.small_image.left + g.small_image.Width() / 2;
    const int small_y = g.small_image.top + g.small_image.Height() / 2;
    const struct {
      const char* radio;
      const char* shot;
      gui::Background background;
      bool dark_pictures;
    } backgrounds[] = {
        {"Világos", "light", gui::Background::kLight, false},
        {"Sötét", "dark", gui::Background::kDark, true},
    };
    for (const auto& b : backgrounds) {
      preview.Choose(b.radio);
      preview.Reveal(preview.GroupBox("Telepítő: üdvözlő oldal"));
      const ScreenShot shot = CaptureWindow(preview.dialog);
      std::string err;
      EXPECT_TRUE(SavePng(shot,
                          testing_support::ToUtf8(shots / ("preview-" + std::to_string(dpi) + "dpi-target-6.6-" +
                                                           b.shot + "-pages.png")),
                          &err))
          << err;
      ASSERT_TRUE(preview.Shows(welcome, wizard_x, wizard_y));
      const uint32_t page = gui::ColoursFor(b.background).page;
      // The picture's transparent corner shows the page; its middle is the
      // dark source's light blue only where the dark pages' picture is shown.
      EXPECT_EQ(at(shot, welcome, S(2), S(2)), Hex(page)) << b.radio;
      EXPECT_EQ(at(shot, welcome, wizard_x, wizard_y) == "#90CAF9", b.dark_pictures) << b.radio;
      if (preview.Shows(inner, small_x, small_y)) {
        EXPECT_EQ(at(shot, inner, small_x, small_y) == "#90CAF9", b.dark_pictures) << b.radio << ": small image";
      }
      // The dark pictures themselves, at 1:1 in their list.
      preview.Reveal(preview.GroupBox("WizardImageFileDynamicDark képek"));
      const ScreenShot list = CaptureWindow(preview.dialog);
      EXPECT_TRUE(SavePng(list,
                          testing_support::ToUtf8(shots / ("preview-" + std::to_string(dpi) + "dpi-target-6.6-" +
                                                           b.shot + "-dark-list.png")),
                          &err))
          << err;
    }
  }));
}

}  // namespace
