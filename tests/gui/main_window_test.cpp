// The real main window, in this process, under Wine and Xvfb: its controls,
// sizes at the display's DPI, layout, drops, the margin field, the menu's
// entries and the about dialog.
//
// ORVIK_TEST_EXPECTED_DPI (set by CTest) names the DPI the prefix was made
// with, so that a run in a 144-DPI prefix cannot pass at 96 by mistake.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gui/app_image.h"
#include "gui/main_window.h"
#include "gui/menu_ids.h"
#include "gui_test_support.h"
#include "messages/option_labels.h"
#include "options/option_table.h"
#include "orvik/version.h"
#include "platform/utf16-win32.h"
#include "screen_capture.h"
#include "test_support.h"
#include "ui/image.h"
#include "ui/picture_scale.h"
#include "ui/ui_thread.h"

namespace {

using namespace gui_test;

// Each test gets a fixture object of its own, and with it a freshly opened window: SetUp opens it
// and reads its DPI, the test body works through main_ and refs_, and TearDown closes it. So no
// text, choice or size carries over from one test to the next.
class MainWindowTest : public testing::Test {
 protected:
  // Runs once before the first test of the suite, since the window of each SetUp needs the UI
  // thread prepared.
  static void SetUpTestSuite() { ASSERT_TRUE(ui::InitUiThread()); }

  // A failed ASSERT here makes GoogleTest pass over the test body but still call TearDown, so the
  // bodies can take main_ as non-null while TearDown may be handed a null handle.
  void SetUp() override {
    main_ = OpenMainWindow(window_);
    ASSERT_NE(main_, nullptr);
    // Read from the open window rather than from the system, because S() has to scale by the DPI
    // that the window itself was laid out for.
    dpi_ = GetDpiForWindow(main_);
  }

  void TearDown() override { CloseMainWindow(main_); }

  // Turns a length given for 96 DPI into the window's own pixels: 550 stays 550 at 96 DPI and
  // becomes 825 at 144. Expected sizes go through it so that the same tests hold in both prefixes.
  int S(int pixels96) const { return Scale(pixels96, dpi_); }

  // Finds a group box by its exact caption, or returns null when none has it. The class has to be
  // compared along with the style, because a group box is a Button like the check boxes and the
  // push buttons.
  HWND GroupBox(const std::string& title) const {
    for (HWND child : Children(main_)) {
      // The button type is a number in the low style bits, not a flag: BS_GROUPBOX is 7 and
      // BS_AUTOCHECKBOX is 3, which share bits. Hence the mask and the comparison for equality.
      if (ClassOf(child) == "Button" && (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
          TextOf(child) == title) {
        return child;
      }
    }
    return nullptr;
  }

  // Every control but the group boxes, with the group box it belongs in.
  std::vector<std::pair<HWND, HWND>> ControlsAndGroups() const {
    // Works from the order of the children alone: a group box comes before the controls drawn in
    // it, so the last one met is the group of what follows. With the present window the edit at
    // index 1 gets the group box at 0, the Convert button at 27 gets null, and the log at 29 gets
    // the box at 28.
    std::vector<std::pair<HWND, HWND>> out;
    HWND group = nullptr;
    for (HWND child : Children(main_)) {
      // The class check matters here too: in an Edit or a Static the same low bits mean something
      // else and could happen to equal BS_GROUPBOX.
      if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX && ClassOf(child) == "Button") {
        group = child;
        continue;
      }
      // The Convert button stands between the groups.
      out.push_back({child, child == refs_.convertButton.hwnd() ? nullptr : group});
      // Forgets the group above, so a control placed after the button without a group box of its
      // own would be paired with null and not be measured against the settings group.
      if (child == refs_.convertButton.hwnd()) group = nullptr;
    }
    return out;
  }

  // Checks the layout as it stands, with every rectangle in the client coordinates of main_: size,
  // place in the client area, place in the group, and no overlap. The caller resizes and pumps
  // first; `when` goes into the messages to tell several calls in one test apart. A failed ASSERT
  // leaves this helper but not the test that called it.
  void ExpectTidyLayout(const std::string& when) {
    RECT client{};
    GetClientRect(main_, &client);
    const auto controls = ControlsAndGroups();
    // Thirty children less five group boxes. The exact number also keeps the loop below from
    // passing because it had nothing to look at.
    ASSERT_EQ(controls.size(), 25u) << when;
    for (size_t i = 0; i < controls.size(); ++i) {
      const RECT r = WindowRectIn(controls[i].first, main_);
      const std::string name = ClassOf(controls[i].first) + " \"" + TextOf(controls[i].first) + "\"";
      EXPECT_GT(r.right - r.left, 0) << when << ": " << name;
      EXPECT_GT(r.bottom - r.top, 0) << when << ": " << name;
      EXPECT_TRUE(Inside(r, client)) << when << ": " << name << " " << Describe(r) << " outside the client area "
                                     << Describe(client);
      if (controls[i].second != nullptr) {
        const RECT g = WindowRectIn(controls[i].second, main_);
        EXPECT_TRUE(Inside(r, g)) << when << ": " << name << " " << Describe(r) << " outside its group "
                                  << TextOf(controls[i].second) << " " << Describe(g);
      }
      // Starting at i + 1 compares each pair once and never a control with itself: 25 controls
      // make 300 pairs.
      for (size_t k = i + 1; k < controls.size(); ++k) {
        const RECT o = WindowRectIn(controls[k].first, main_);
        EXPECT_FALSE(Overlap(r, o)) << when << ": " << name << " " << Describe(r) << " overlaps "
                                    << TextOf(controls[k].first) << " " << Describe(o);
      }
    }
    // The group boxes stack without overlapping, and the text of each
    // control fits: nothing is cut off.
    std::vector<HWND> groups;
    for (HWND child : Children(main_)) {
      if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX && ClassOf(child) == "Button") {
        groups.push_back(child);
      }
    }
    // The group boxes are kept out of the pairs above because they are meant to enclose other
    // controls; here they are compared among themselves, ten pairs for five boxes.
    ASSERT_EQ(groups.size(), 5u);
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_TRUE(Inside(WindowRectIn(groups[i], main_), client)) << when << ": " << TextOf(groups[i]);
      for (size_t k = i + 1; k < groups.size(); ++k) {
        EXPECT_FALSE(Overlap(WindowRectIn(groups[i], main_), WindowRectIn(groups[k], main_))) << when;
      }
    }
  }

  // Must stay declared before refs_, which is initialised from it: members are initialised in the
  // order of their declaration.
  gui::MainWindow window_;
  // Bound before SetUp opens the window. Being a reference and not a copy, it shows the handles
  // that the controls have once the window exists.
  gui::MainWindowReferences& refs_ = window_.references();
  HWND main_ = nullptr;
  // Replaced in SetUp. At 96, S() would leave lengths as they are.
  UINT dpi_ = 96;
};

// A missing variable fails the test instead of skipping it, so a run set up without it is noticed.
// Text that is not a number becomes 0 in atoi, which no real DPI equals, and fails as well.
TEST_F(MainWindowTest, RunsAtTheExpectedDpi) {
  const char* expected = std::getenv("ORVIK_TEST_EXPECTED_DPI");
  ASSERT_NE(expected, nullptr) << "CTest sets ORVIK_TEST_EXPECTED_DPI";
  EXPECT_EQ(dpi_, static_cast<UINT>(std::atoi(expected)));
}

// Every option the table shows in a field of the window is there under the
// label its words give it: the field's own text (a check box, the group
// around a path field) or the label in front of it.
TEST_F(MainWindowTest, EachOptionsFieldCarriesItsLabel) {
  const std::vector<HWND> children = Children(main_);
  // Has to hold before the map is built, which takes labels by their index up to 21.
  ASSERT_EQ(children.size(), 30u);
  using options::WindowField;
  // Where the references offer no handle for a label, the child's index stands in: 6 is the group
  // box around the output field, 10 the label of the margin, and 17, 19 and 21 the labels in front
  // of the three lists. A control added before them moves these numbers.
  const std::map<WindowField, HWND> labelled = {
      {WindowField::kDarkSourceEdit, refs_.darkSourceGroup.hwnd()},
      {WindowField::kOutputEdit, children[6]},
      {WindowField::kMarginEdit, children[10]},
      {WindowField::kNoTrimCheck, refs_.noTrimCheck.hwnd()},
      {WindowField::kNoIcoCheck, refs_.noIcoCheck.hwnd()},
      {WindowField::kNoFaviconCheck, refs_.noFaviconCheck.hwnd()},
      {WindowField::kNoWizardCheck, refs_.noWizardCheck.hwnd()},
      {WindowField::kNoSmallCheck, refs_.noSmallCheck.hwnd()},
      {WindowField::kInnoTargetCombo, children[17]},
      {WindowField::kWizardStyleCombo, children[19]},
      {WindowField::kWizardSizeCombo, children[21]},
      {WindowField::kBackSourceEdit, refs_.backSourceLabel.hwnd()},
      {WindowField::kBmpCheck, refs_.bmpCheck.hwnd()},
  };
  size_t shown = 0;
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.field == WindowField::kNone) continue;
    ++shown;
    // An ASSERT, because at() on the next line would throw for a field the map lacks.
    ASSERT_EQ(labelled.count(row.field), 1u) << row.flags.front().name;
    EXPECT_EQ(TextOf(labelled.at(row.field)), messages::WindowLabel(row.option)) << row.flags.front().name;
  }
  EXPECT_EQ(shown, labelled.size());
}

// Pins the order of the children as well as their texts. Other tests rely on that order through
// fixed indexes and through the counts 30 and 25, so a control added or moved here has to be
// followed up in those places.
TEST_F(MainWindowTest, TitleAndChildren) {
  EXPECT_EQ(TextOf(main_), "Orvik v" + std::string(orvik::kVersion) + " - Kép konvertáló Inno Setup telepítőhöz");
  // In the order in which Children() lists the window's controls; the position in this table is
  // the index used further down and in the other tests.
  const struct {
    std::string window_class, text;
  } expected[] = {
      {"Button", "Forrásfájl (húzd ide a képet)"},
      {"Edit", ""},
      {"Button", "Tallózás..."},
      {"Button", "Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)"},
      {"Edit", ""},
      {"Button", "Tallózás..."},
      {"Button", "Kimeneti mappa"},
      {"Edit", ""},
      {"Button", "Tallózás..."},
      {"Button", "Beállítások"},
      {"Static", "Margó (px vagy %):"},
      {"Edit", "13"},
      {"Button", "Margó módosítás kikapcsolása (eredeti kép)"},
      {"Button", "ICO fájl kihagyása"},
      {"Button", "Favicon kihagyása"},
      {"Button", "WizardImage képek kihagyása"},
      {"Button", "WizardSmallImage képek kihagyása"},
      {"Static", "Inno Setup:"},
      {"ComboBox", "nincs megadva (négy méret, 96-192 DPI)"},
      {"Static", "Stílus:"},
      {"ComboBox", "classic"},
      {"Static", "Méret (%):"},
      {"ComboBox", "alapértelmezett"},
      {"Static", "Háttérkép (6.7+):"},
      {"Edit", ""},
      {"Button", "Tallózás..."},
      {"Button", "Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)"},
      {"Button", "Konvertálás"},
      {"Button", "Napló"},
      {"Edit", ""},
  };
  const std::vector<HWND> children = Children(main_);
  // Ends the test on a different count, since the loop below walks both lists by one index.
  ASSERT_EQ(children.size(), std::size(expected));
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(ClassOf(children[i]), expected[i].window_class) << i;
    EXPECT_EQ(TextOf(children[i]), expected[i].text) << i;
    EXPECT_TRUE(IsWindowVisible(children[i])) << i;
  }
  // The references name the right controls.
  EXPECT_EQ(refs_.sourceEdit.hwnd(), children[1]);
  EXPECT_EQ(refs_.darkSourceGroup.hwnd(), children[3]);
  EXPECT_EQ(refs_.darkSourceEdit.hwnd(), children[4]);
  EXPECT_EQ(refs_.darkSourceBrowse.hwnd(), children[5]);
  EXPECT_EQ(refs_.outputEdit.hwnd(), children[7]);
  EXPECT_EQ(refs_.marginEdit.hwnd(), children[11]);
  // Each check box with its index in the table above. The BMP box stands apart at 26, after the
  // background picture's row.
  const std::pair<const ui::CheckBoxControl*, size_t> checks[] = {
      {&refs_.noTrimCheck, 12},   {&refs_.noIcoCheck, 13},   {&refs_.noFaviconCheck, 14},
      {&refs_.noWizardCheck, 15}, {&refs_.noSmallCheck, 16}, {&refs_.bmpCheck, 26}};
  for (const auto& [check, i] : checks) {
    EXPECT_EQ(check->hwnd(), children[i]);
    // An automatic check box changes its tick by itself when clicked; a plain BS_CHECKBOX would
    // wait for the window to do it.
    EXPECT_EQ(GetWindowLongW(children[i], GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
    EXPECT_EQ(SendMessageW(children[i], BM_GETCHECK, 0, 0), BST_UNCHECKED);
  }
  EXPECT_EQ(refs_.innoTargetCombo.hwnd(), children[18]);
  EXPECT_EQ(refs_.wizardStyleCombo.hwnd(), children[20]);
  EXPECT_EQ(refs_.wizardSizeCombo.hwnd(), children[22]);
  EXPECT_EQ(refs_.backSourceLabel.hwnd(), children[23]);
  EXPECT_EQ(refs_.backSourceEdit.hwnd(), children[24]);
  EXPECT_EQ(refs_.backSourceBrowse.hwnd(), children[25]);
  EXPECT_FALSE(GetWindowLongW(children[24], GWL_STYLE) & ES_READONLY);
  EXPECT_EQ(refs_.convertButton.hwnd(), children[27]);
  EXPECT_TRUE(IsWindowEnabled(children[27]));
  EXPECT_EQ(refs_.logView.hwnd(), children[29]);
  // The log takes several lines and cannot be typed into. It scrolls up and down only; a
  // horizontal scroll bar would keep a multiline edit from wrapping long lines.
  const LONG log_style = GetWindowLongW(children[29], GWL_STYLE);
  EXPECT_TRUE(log_style & ES_MULTILINE);
  EXPECT_TRUE(log_style & ES_READONLY);
  EXPECT_TRUE(log_style & WS_VSCROLL);
  EXPECT_FALSE(log_style & WS_HSCROLL);
  EXPECT_FALSE(GetWindowLongW(children[1], GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(GetWindowLongW(children[4], GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(GetWindowLongW(children[7], GWL_STYLE) & ES_READONLY);
  // No spin buttons anywhere.
  for (HWND child : children) EXPECT_NE(ClassOf(child), "msctls_updown32");
  // The number held, besides the text "13" compared above: the field has to have taken its
  // starting text as a value without any typing.
  EXPECT_EQ(refs_.marginEdit.Value(), 13);
}

// Asks the system for the message font at the window's DPI and compares each child's font with it
// by height and face. A font made for 96 DPI and used at 144 has the right face but the wrong
// height.
TEST_F(MainWindowTest, ControlsUseTheMessageFontOfTheDpi) {
  NONCLIENTMETRICSW metrics{};
  // The call refuses a structure whose size is not filled in.
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi_));
  for (HWND child : Children(main_)) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    // A control that was never given a font answers WM_GETFONT with null and draws in the old
    // system font.
    ASSERT_NE(font, nullptr) << TextOf(child);
    LOGFONTW used{};
    GetObjectW(font, sizeof(used), &used);
    EXPECT_EQ(used.lfHeight, metrics.lfMessageFont.lfHeight) << TextOf(child);
    // Wrapped in strings because comparing the two arrays directly would compare their addresses.
    EXPECT_EQ(std::wstring(used.lfFaceName), std::wstring(metrics.lfMessageFont.lfFaceName)) << TextOf(child);
  }
}

TEST_F(MainWindowTest, Menus) {
  HMENU bar = GetMenu(main_);
  ASSERT_NE(bar, nullptr);
  // Reads an entry by position, with its "&" kept, so the comparisons cover the access keys too.
  // The buffer starts zeroed: an entry that cannot be read comes back as an empty string and fails
  // the comparison.
  auto text = [](HMENU menu, int position) {
    wchar_t buffer[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), buffer, 128, MF_BYPOSITION);
    return platform::win32::Narrow(buffer);
  };
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(text(bar, 0), "&Fájl");
  EXPECT_EQ(text(bar, 1), "&Súgó");
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(text(file, 0), "&Beállítások...");
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(gui::menu_ids::kSettings));
  // Greyed out until a run has made files (tests/gui/preview_test.cpp).
  EXPECT_EQ(text(file, 1), "&Előnézet...");
  EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(gui::menu_ids::kPreview));
  // The state is a set of bits, so the one in question is masked out before it is compared; the
  // same goes for the separator below.
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(text(file, 3), "&Kilépés");
  EXPECT_EQ(GetMenuItemID(file, 3), static_cast<UINT>(gui::menu_ids::kExit));
  HMENU help = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(help), 1);
  EXPECT_EQ(text(help, 0), "&Névjegy");
  EXPECT_EQ(GetMenuItemID(help, 0), static_cast<UINT>(gui::menu_ids::kAbout));
}

// The icon handle belongs to the window and is left alone. GetIconInfo, in contrast, makes new
// bitmaps for its caller, which is why both are deleted at the end.
TEST_F(MainWindowTest, IconFromAppImage) {
  auto icon = reinterpret_cast<HICON>(SendMessageW(main_, WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  // Stays zeroed if the icon has no colour bitmap, so the size comparison fails in that case as
  // well.
  BITMAP color{};
  GetObjectW(info.hbmColor, sizeof(color), &color);
  EXPECT_EQ(color.bmWidth, 110);  // taken as drawn for 96 DPI: not rescaled
  EXPECT_EQ(color.bmHeight, 110);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

// Sizes of the whole window, frame and caption included. At 144 DPI the opening size is 825 by
// 990, which still fits a screen 1024 high.
TEST_F(MainWindowTest, InitialAndMinimumSize) {
  RECT r{};
  GetWindowRect(main_, &r);
  EXPECT_EQ(r.right - r.left, S(550));
  EXPECT_EQ(r.bottom - r.top, S(660));
  MINMAXINFO info{};
  // Two values that no layout would produce, put in beforehand: if they come back unchanged, the
  // window's answer has not touched the maximum.
  info.ptMaxTrackSize = {12345, 6789};
  SendMessageW(main_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, S(500));
  // With the log's minimum height of 150 the layout may take more than 530
  // in height: the window keeps every control whole rather than let them
  // overlap. The initial height leaves room to spare.
  EXPECT_GE(info.ptMinTrackSize.y, S(600));
  // Not above the opening height, so the window never opens smaller than its own minimum allows.
  EXPECT_LE(info.ptMinTrackSize.y, S(660));
  EXPECT_EQ(info.ptMaxTrackSize.x, 12345);  // no maximum of its own
  EXPECT_EQ(info.ptMaxTrackSize.y, 6789);
  EXPECT_TRUE(GetWindowLongW(main_, GWL_STYLE) & WS_THICKFRAME);
}

// Goes through three sizes in one window: as opened, at the minimum it reports, and then wider and
// slightly taller. The order counts, because the log's height at the minimum is the base for the
// last comparison.
TEST_F(MainWindowTest, LayoutAtInitialAndMinimumSize) {
  ExpectTidyLayout("initial size");
  // The log takes the spare height; the Convert button is as tall as asked.
  const RECT log = WindowRectIn(refs_.logView.hwnd(), main_);
  EXPECT_GE(log.bottom - log.top, S(150));
  const RECT convert = WindowRectIn(refs_.convertButton.hwnd(), main_);
  EXPECT_GE(convert.bottom - convert.top, S(35));
  // The sibling right after the source field is its browse button, for which the references give
  // no handle of its own.
  const RECT browse = WindowRectIn(GetWindow(refs_.sourceEdit.hwnd(), GW_HWNDNEXT), main_);
  EXPECT_LE(browse.right - browse.left, S(100));

  MINMAXINFO info{};
  // Asks the window for its minimum instead of repeating numbers here, so the test follows the
  // layout when that needs more height.
  SendMessageW(main_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  SetWindowPos(main_, nullptr, 0, 0, info.ptMinTrackSize.x, info.ptMinTrackSize.y, SWP_NOMOVE | SWP_NOZORDER);
  // Lets the pending messages of the resize be handled before anything is measured.
  Pump();
  ExpectTidyLayout("minimum size");
  const RECT small_log = WindowRectIn(refs_.logView.hwnd(), main_);
  EXPECT_GE(small_log.bottom - small_log.top, S(150));

  // Extra height goes to the log alone (the screen is 1024 high: at 144 DPI
  // the window has less than 150 to grow by at 96 DPI).
  SetWindowPos(main_, nullptr, 0, 0, S(800), info.ptMinTrackSize.y + S(40), SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  ExpectTidyLayout("larger size");
  const RECT big_log = WindowRectIn(refs_.logView.hwnd(), main_);
  // Exact, not a lower bound: the whole 40 at 96 DPI, or 60 at 144, has to arrive in the log. The
  // width changes in the same step, so this also shows that a wider window takes no height from
  // it.
  EXPECT_EQ(big_log.bottom - big_log.top, small_log.bottom - small_log.top + S(40));
}

TEST_F(MainWindowTest, MarginFieldIsAsWideAsANumber) {
  // 60 at 96 DPI, at the start of the grid's second column, however wide the
  // window: room for the three digits of 100, or for the widest share it
  // shows, and no more.
  for (const int width : {550, 800}) {
    // Two widths, because a field that stretched with its column could still happen to measure 60
    // at one of them.
    SetWindowPos(main_, nullptr, 0, 0, S(width), S(600), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    const RECT margin = WindowRectIn(refs_.marginEdit.hwnd(), main_);
    const RECT favicon = WindowRectIn(refs_.noFaviconCheck.hwnd(), main_);
    EXPECT_EQ(margin.right - margin.left, S(60)) << "window " << width << " wide: " << Describe(margin);
    EXPECT_EQ(margin.left, favicon.left) << "in the second column";
    EXPECT_EQ(WindowRectIn(GroupBox("Beállítások"), main_).right, WindowRectIn(GroupBox("Kimeneti mappa"), main_).right)
        << "its group is as wide as the others";
    RECT text_room{};
    // The rectangle in which the edit draws its text, without border and margins. That is the room
    // that counts; the width of the window itself would promise too much.
    SendMessageW(refs_.marginEdit.hwnd(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text_room));
    HDC dc = GetDC(refs_.marginEdit.hwnd());
    // A fresh device context has the system font selected, so the field's own font has to be put
    // in before measuring. The earlier one goes back in before the context is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(refs_.marginEdit.hwnd(), WM_GETFONT, 0, 0)));
    SIZE hundred{}, share{};
    GetTextExtentPoint32W(dc, L"100", 3, &hundred);
    GetTextExtentPoint32W(dc, L"44.44%", 6, &share);
    SelectObject(dc, old);
    ReleaseDC(refs_.marginEdit.hwnd(), dc);
    EXPECT_GE(text_room.right - text_room.left, hundred.cx) << "100 fits";
    EXPECT_GE(text_room.right - text_room.left, share.cx) << "44.44% fits";
  }
}

// Takes one picture after a series of resizes and one after a forced full repaint. The first check
// compares the two; the second searches the first picture for leftovers. The second is needed
// because a leftover that a repaint does not remove either would look the same in both pictures.
TEST_F(MainWindowTest, ResizingLeavesNothingStaleAndNothingDrawnOver) {
  EXPECT_TRUE(GetWindowLongW(main_, GWL_STYLE) & WS_CLIPCHILDREN)
      << "the window's background is not painted under its controls";
  // No blinking caret in the pictures compared.
  SetFocus(refs_.convertButton.hwnd());
  MINMAXINFO info{};
  SendMessageW(main_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // Moved to the corner of the screen so that the larger sizes reach past its edges as little as
  // possible.
  SetWindowPos(main_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Growing, shrinking and changing both sides in opposite directions: from the third step to the
  // fourth the window gets narrower and taller, and from there to the fifth wider and lower. Each
  // kind of change uncovers different strips.
  const SIZE steps[] = {{S(700), S(700)},
                        {info.ptMinTrackSize.x, info.ptMinTrackSize.y},
                        {S(760), S(620)},
                        {S(600), S(680)},
                        {S(640), S(660)}};
  for (const SIZE& size : steps) {
    SetWindowPos(main_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
  }
  RECT client{};
  GetClientRect(main_, &client);
  // Must be taken before the forced repaint below, which would wipe out the very traces looked
  // for.
  const Pixels resized = CaptureClient(main_, client);
  RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  const Pixels repainted = CaptureClient(main_, client);
  ASSERT_EQ(resized.rgb.size(), repainted.rgb.size());
  // Two empty pictures would be equal in size and show no difference, and the test would pass
  // without having looked at anything.
  ASSERT_FALSE(resized.rgb.empty());

  // Nothing drawn over: what the resizes left is what a full repaint shows.
  int differing = 0;
  // Begins inside out, with left and top at the far edges and right and bottom at 0, so the first
  // pixel found sets all four sides. A single pixel at (5, 7) gives {5, 7, 6, 8}: right and bottom
  // lie one past the last pixel.
  RECT where{client.right, client.bottom, 0, 0};
  for (int y = 0; y < resized.height; ++y) {
    for (int x = 0; x < resized.width; ++x) {
      if (resized.At(x, y) == repainted.At(x, y)) continue;
      ++differing;
      where = {std::min<LONG>(where.left, x), std::min<LONG>(where.top, y), std::max<LONG>(where.right, x + 1),
               std::max<LONG>(where.bottom, y + 1)};
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that a full repaint changes, within " << Describe(where);

  // Nothing stale: outside the controls, and inside the group boxes away
  // from their frames and captions, there is only the window's background.
  HDC dc = GetDC(main_);
  TEXTMETRICW tm{};  // of the message font, which the captions have
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(refs_.convertButton.hwnd(), WM_GETFONT, 0, 0)));
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(main_, dc);
  // Areas left out of the search: a control with its whole rectangle, a group box with just four
  // strips along its edges. The inside of a group box therefore still counts as a place where
  // leftovers may show.
  std::vector<RECT> controls, frames;
  for (HWND child : Children(main_)) {
    const bool group = ClassOf(child) == "Button" && (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    const RECT r = WindowRectIn(child, main_);
    if (!group) {
      controls.push_back(r);
      continue;
    }
    const int edge = S(3);
    // Covers the full width, not just the caption's text, and is deeper than the other strips by
    // the height of the caption's font.
    frames.push_back({r.left, r.top, r.right, r.top + tm.tmHeight + S(2)});  // caption and top line
    frames.push_back({r.left, r.top, r.left + edge, r.bottom});
    frames.push_back({r.right - edge, r.top, r.right, r.bottom});
    frames.push_back({r.left, r.bottom - edge, r.right, r.bottom});
  }
  const uint32_t background = SystemRgb(COLOR_BTNFACE);
  int stale = 0;
  RECT stale_where{client.right, client.bottom, 0, 0};
  // Looks at the picture from before the repaint. Pixels in an excluded area are passed over;
  // anything else has to be exactly the system's button-face colour.
  for (int y = 0; y < resized.height; ++y) {
    for (int x = 0; x < resized.width; ++x) {
      const POINT p{x, y};
      auto covers = [&](const RECT& r) { return PtInRect(&r, p) != 0; };
      if (std::any_of(controls.begin(), controls.end(), covers) || std::any_of(frames.begin(), frames.end(), covers)) {
        continue;
      }
      if (resized.At(x, y) == background) continue;
      ++stale;
      stale_where = {std::min<LONG>(stale_where.left, x), std::min<LONG>(stale_where.top, y),
                     std::max<LONG>(stale_where.right, x + 1), std::max<LONG>(stale_where.bottom, y + 1)};
    }
  }
  EXPECT_EQ(stale, 0) << "pixels other than the background where no control is, within " << Describe(stale_where);
}

// One drop: the paths in the order they are handed over, of which the first decides, and whether
// the window takes it.
struct DropCase {
  std::vector<std::string> paths;
  bool accepted;
};

TEST_F(MainWindowTest, DroppedFiles) {
  const std::string folder = "C:\\képek";
  // The extension is compared without regard to case and as a whole: ".svgz" and ".icon" begin
  // like accepted ones but are refused. With several files the first counts, so the JPG in third
  // place does no harm. The dot in "my.pics" belongs to the folder, which leaves that file without
  // an extension.
  const DropCase cases[] = {
      {{folder + "\\logo.png"}, true},
      {{folder + "\\LOGO.PNG"}, true},
      {{folder + "\\a.svg", folder + "\\b.png", folder + "\\c.jpg"}, true},
      {{folder + "\\logo.ico"}, true},
      {{folder + "\\logo.jpg"}, false},
      {{folder + "\\logo.svgz"}, false},
      {{folder + "\\logo.icon"}, false},
      {{folder + "\\logo"}, false},
      {{"C:\\my.pics\\logo"}, false},
  };
  for (const DropCase& c : cases) {
    // The old text shows whether a refused drop leaves the source as it was; the empty output
    // field shows whether an accepted one fills it with the folder.
    refs_.sourceEdit.SetText("régi forrás");
    refs_.outputEdit.SetText("");
    // Answers every "Hiba" box until the test's own closing box.
    std::vector<std::string> box_texts;
    // A thread of its own, because an error box keeps the sending thread inside the drop message
    // until somebody closes it. The texts are gathered there and read by the test only after
    // join().
    std::thread watcher([&] {
      while (HWND box = WaitForWindow("#32770", "Hiba")) {
        box_texts.push_back(MessageBoxText(box));
        // Holds for the test's own closing box too, which is why that one is opened with main_ as
        // its owner.
        EXPECT_EQ(GetWindow(box, GW_OWNER), main_);
        // Posted, so the box's own message loop handles it. Unless it was the closing box, the
        // watcher then waits for the window to be gone, or the next search could find the same box
        // and record its text twice.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        if (box_texts.back() == "vége") return;
        while (IsWindow(box)) Sleep(10);
      }
    });
    // Returns once the drop has been dealt with, including the time an error box was open, so the
    // fields can be read straight away.
    SendMessageW(main_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(c.paths)), 0);
    const std::string source = refs_.sourceEdit.Text(), output = refs_.outputEdit.Text();
    // Gives the watcher a last box to find. Without it an accepted drop, which shows no box, would
    // leave the thread waiting; with it, the recorded list proves that no other box came before.
    MessageBoxW(main_, L"vége", L"Hiba", MB_OK);
    watcher.join();
    if (c.accepted) {
      EXPECT_EQ(source, c.paths[0]);
      EXPECT_EQ(output, folder);
      EXPECT_EQ(box_texts, std::vector<std::string>{"vége"}) << c.paths[0];
    } else {
      EXPECT_EQ(source, "régi forrás") << c.paths[0];
      EXPECT_EQ(output, "");
      // Exactly one error box and then the closing one: a refused drop reports once, however the
      // fields look.
      EXPECT_EQ(box_texts, (std::vector<std::string>{"Csak PNG, SVG vagy ICO fájlok támogatottak!", "vége"}))
          << c.paths[0];
    }
  }
}

// Sends the drop to three different child windows in turn, with the fields keeping their contents
// in between, so the later expectations build on the earlier drops.
TEST_F(MainWindowTest, DropOnAControlCountsForTheWindow) {
  // From "D:\a\logo.svg" the whole path goes into the source field and "D:\a" into the output
  // field, as if the file had been dropped on the window itself.
  SendMessageW(refs_.logView.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"D:\\a\\logo.svg"})), 0);
  EXPECT_EQ(refs_.sourceEdit.Text(), "D:\\a\\logo.svg");
  EXPECT_EQ(refs_.outputEdit.Text(), "D:\\a");
  EXPECT_TRUE(GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  // The output field, filled now, keeps its text (gui/source_field_test.cpp
  // has the cases).
  SendMessageW(refs_.sourceEdit.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"E:\\b\\logo.png"})), 0);
  EXPECT_EQ(refs_.sourceEdit.Text(), "E:\\b\\logo.png");
  EXPECT_EQ(refs_.outputEdit.Text(), "D:\\a");
  // Dropped on the dark source's field, with that field in use, a file is
  // the main source all the same.
  refs_.innoTargetCombo.SetSelected(3);
  ASSERT_TRUE(refs_.darkSourceEdit.Enabled());
  refs_.darkSourceEdit.SetText("F:\\sötét.svg");
  SendMessageW(refs_.darkSourceEdit.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"G:\\c\\logo.ico"})), 0);
  EXPECT_EQ(refs_.sourceEdit.Text(), "G:\\c\\logo.ico");
  EXPECT_EQ(refs_.darkSourceEdit.Text(), "F:\\sötét.svg");
}

// The cases run in one field and in this order, and each leaves its value behind: the empty text
// yields 100 because "150" before it was held at the upper end. Moving a case can change what the
// next one has to expect.
TEST_F(MainWindowTest, MarginFieldHoldsWholeNumbersFrom0To100) {
  const struct {
    const char* typed;
    double value;
    const char* shown_after_focus_loss;
  } cases[] = {
      {"42", 42, "42"},    {"0", 0, "0"},    {"100", 100, "100"},
      {"150", 100, "100"}, {"", 100, "100"},  // no number: the last value held
      {"007", 7, "7"},
  };
  for (const auto& c : cases) {
    SetFocus(refs_.marginEdit.hwnd());
    SetWindowTextW(refs_.marginEdit.hwnd(), platform::win32::Widen(c.typed).c_str());
    // Checked while the field still has the focus: the value is already limited to the range at
    // this point, though the text still reads as typed.
    EXPECT_EQ(refs_.marginEdit.Value(), c.value) << c.typed;
    SetFocus(refs_.sourceEdit.hwnd());
    // Leaving the field rewrites its text from the value held: "007" becomes "7", "150" becomes
    // "100", and an empty field shows the last number again.
    EXPECT_EQ(refs_.marginEdit.Text(), c.shown_after_focus_loss) << c.typed;
  }
  EXPECT_FALSE(refs_.marginEdit.Held().share);
  // Typing keeps to digits and what a share adds: a decimal point or comma
  // and the percent sign.
  SetWindowTextW(refs_.marginEdit.hwnd(), L"");
  // Sent as characters, since setting the whole text does not go through the filter for typing. Of
  // the nine, "1", ".", "5" and "%" get in; the signs, the letters and the space are dropped.
  for (wchar_t ch : std::wstring(L"-1a.5+ x%")) SendMessageW(refs_.marginEdit.hwnd(), WM_CHAR, ch, 0);
  EXPECT_EQ(refs_.marginEdit.Text(), "1.5%");
}

// A number and a percent sign is a share of the picture, held within 0-45 %
// to hundredths and shown so once the field loses the focus; text that is
// neither a number nor a share leaves the last value held, as an empty field
// does with a number.
TEST_F(MainWindowTest, MarginFieldTakesAShareOfThePicture) {
  // In order again, since invalid text falls back on what the case before it left. "7.125%" is
  // rounded to 7.13 and "50%" is cut to 45. After "21" the field holds pixels, so a lone "%"
  // leaves 21 pixels: the kind of value is kept along with the number.
  const struct {
    const char* typed;
    ui::NumberOrShare held;
    const char* shown_after_focus_loss;
  } cases[] = {
      {"5%", {5, true}, "5%"},    {"7,5 %", {7.5, true}, "7.5%"}, {"7.125%", {7.13, true}, "7.13%"},
      {"0%", {0, true}, "0%"},    {"45%", {45, true}, "45%"},     {"50%", {45, true}, "45%"},
      {"5%%", {45, true}, "45%"},                             // neither: the last value held
      {"", {45, true}, "45%"},    {"21", {21, false}, "21"},  // back to pixels
      {"%", {21, false}, "21"},   {"7.5%", {7.5, true}, "7.5%"},
  };
  for (const auto& c : cases) {
    SetFocus(refs_.marginEdit.hwnd());
    SetWindowTextW(refs_.marginEdit.hwnd(), platform::win32::Widen(c.typed).c_str());
    // Read before the focus moves, so that it is the reading of the typed text that is tested and
    // not the rewriting on leaving.
    const ui::NumberOrShare held = refs_.marginEdit.Held();
    EXPECT_DOUBLE_EQ(held.value, c.held.value) << c.typed;
    EXPECT_EQ(held.share, c.held.share) << c.typed;
    SetFocus(refs_.sourceEdit.hwnd());
    EXPECT_EQ(refs_.marginEdit.Text(), c.shown_after_focus_loss) << c.typed;
  }
  // Up and Down step a share by a whole percent, within its range.
  const struct {
    const char* from;
    WPARAM key;
    // The steps traced: 7.5 and 1 make 8.5; 45 is already the top; 0.5 less 1 would be negative
    // and stops at 0; a plain 13 becomes 14 and stays a number without a percent sign.
    const char* to;
  } steps[] = {{"7.5%", VK_UP, "8.5%"}, {"45%", VK_UP, "45%"}, {"0.5%", VK_DOWN, "0%"}, {"13", VK_UP, "14"}};
  for (const auto& step : steps) {
    SetWindowTextW(refs_.marginEdit.hwnd(), platform::win32::Widen(step.from).c_str());
    SendMessageW(refs_.marginEdit.hwnd(), WM_KEYDOWN, step.key, 0);
    // The focus does not change here: the key press itself has to rewrite the text.
    EXPECT_EQ(refs_.marginEdit.Text(), step.to) << step.from;
  }
}

// Puts a longer text into the margin's label through a second handle object that knows nothing of
// labels, then measures whether the label's window has grown to fit it.
TEST_F(MainWindowTest, LabelTextSetThroughAnyHandleGetsRoom) {
  const std::vector<HWND> children = Children(main_);
  HWND margin_label = children[10];
  ASSERT_EQ(TextOf(margin_label), "Margó (px vagy %):");
  ui::Control label;  // the plain handle type, not LabelControl
  // Lets this object refer to the existing window beside the one the main window has for it.
  label.Attach(margin_label);
  const std::wstring longer = L"Margó a kép körül, képpontokban:";
  // No messages are pumped between this call and the measuring, so the new layout has to be in
  // place by the time it returns.
  label.SetText(platform::win32::Narrow(longer));
  HDC dc = GetDC(margin_label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(margin_label, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, longer.c_str(), static_cast<int>(longer.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(margin_label, dc);
  RECT r{};
  GetClientRect(margin_label, &r);
  // The client rectangle begins at 0, so its right edge is the width of the label.
  EXPECT_GE(r.right, extent.cx) << "the window was laid out again for the longer text";
}

// The command is sent, not posted, so the window has to be gone when the call returns. TearDown
// still runs afterwards, with a handle that no longer names a window.
TEST_F(MainWindowTest, ExitClosesTheWindow) {
  SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kExit, 0), 0);
  EXPECT_FALSE(IsWindow(main_));
}

// The menu command does not return while the modal dialog is open, so everything about the dialog
// is gathered in the watcher's callback, which is set up first. The test compares the gathered
// values after Join().
TEST_F(MainWindowTest, AboutDialog) {
  SetWindowPos(main_, nullptr, S(40), S(30), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  std::vector<std::string> labels;
  RECT dialog_rect{}, image_rect{};
  bool main_disabled = false;
  RECT main_rect{};
  // Taken after the move and before the dialog opens, because the callback measures the centring
  // against it.
  GetWindowRect(main_, &main_rect);
  Watcher watcher("#32770", "Névjegy", [&](HWND dialog) {
    // An ASSERT in the callback ends the callback alone; the test itself goes on.
    ASSERT_NE(dialog, nullptr);
    // The starting notification centres it over the main window.
    EXPECT_TRUE(WaitUntil([&] { return IsCentredOver(dialog, main_rect); }, 10)) << "centred over the main window";
    GetWindowRect(dialog, &dialog_rect);
    // Noted while the dialog is open; after it has closed the main window has to be enabled again,
    // which is checked at the end.
    main_disabled = !IsWindowEnabled(main_);
    HWND ok = nullptr;
    for (HWND child : Children(dialog)) {
      const std::string cls = ClassOf(child);
      if (cls == "Static") labels.push_back(TextOf(child));
      if (cls == "OrvikImageView") GetWindowRect(child, &image_rect);
      if (cls == "Button" && TextOf(child) == "OK") ok = child;
    }
    ASSERT_NE(ok, nullptr);
    // The answer holds the default button's id in the low word and DC_HASDEFID in the high word.
    // The dialog's default button, the one Enter presses, therefore has to be OK.
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(GetDlgCtrlID(ok), DC_HASDEFID));
    // Posted so that the callback can finish without waiting for the dialog to close.
    PostMessageW(ok, BM_CLICK, 0, 0);
  });
  SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kAbout, 0), 0);
  watcher.Join();
  EXPECT_TRUE(main_disabled) << "modal over the main window";
  EXPECT_TRUE(IsWindowEnabled(main_));
  const std::vector<std::string> expected = {"Orvik v" + std::string(orvik::kVersion),
                                             "Kép konvertáló Inno Setup telepítőhöz", "© 2026 Tervale", "MIT licenc"};
  EXPECT_EQ(labels, expected);
  // Lower bounds for the dialog, which may grow with its text, but exact sizes for the picture
  // below.
  EXPECT_GE(dialog_rect.right - dialog_rect.left, S(300));
  EXPECT_GE(dialog_rect.bottom - dialog_rect.top, S(280));
  EXPECT_EQ(image_rect.right - image_rect.left, S(110));
  EXPECT_EQ(image_rect.bottom - image_rect.top, S(110));
}

// Builds the expected picture itself, by scaling the logo and blending it over the background, and
// compares it pixel by pixel with a capture of the dialog's image control.
TEST_F(MainWindowTest, AboutPictureFillsItsBoxCrisply) {
  // The box is 110 at 96 DPI, scaled; the picture in it is the 256-pixel
  // logo scaled once to the box's size with ui::ScalePicture, drawn without
  // being stretched again, over the dialog's background.
  const std::optional<ui::Image> logo = ui::DecodePng(gui::aboutImage());
  ASSERT_TRUE(logo);
  ASSERT_EQ(logo->width, 256);
  RECT box{};
  Pixels shown;
  Watcher watcher("#32770", "Névjegy", [&](HWND dialog) {
    ASSERT_NE(dialog, nullptr);
    for (HWND child : Children(dialog)) {
      if (ClassOf(child) != "OrvikImageView") continue;
      GetClientRect(child, &box);
      // Repaints the image control at once, and the wait that follows lets the dialog finish its
      // pending work, so that the capture shows a completed picture.
      RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      WaitUntilHandled(dialog);
      shown = CaptureClient(child, box);
    }
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  });
  SendMessageW(main_, WM_COMMAND, MAKEWPARAM(gui::menu_ids::kAbout, 0), 0);
  watcher.Join();
  // The client rectangle begins at 0, so right and bottom are its size. If the image control was
  // not found they are still 0 and the test ends here, before comparing an empty picture.
  ASSERT_EQ(box.right, S(110));
  ASSERT_EQ(box.bottom, S(110));
  // The index into the expected pixels below uses shown.width as the row length, so it must equal
  // the width the logo is scaled to.
  ASSERT_EQ(shown.width, S(110));
  const std::vector<uint8_t> want = ui::ScalePicture(logo->bgra, 256, 256, S(110), S(110));
  const uint32_t background = SystemRgb(COLOR_BTNFACE);
  int off = 0, logo_pixels = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      // Four bytes to a pixel, in the order blue, green, red, alpha.
      const uint8_t* p = &want[(static_cast<size_t>(y) * shown.width + x) * 4];
      const uint32_t got = shown.At(x, y);
      bool same = true;
      for (int k = 0; k < 3; ++k) {
        const int bg = static_cast<int>((background >> (8 * k)) & 0xFF);
        // Blends one colour channel by the pixel's alpha, with 127 added to round to the nearest
        // value. A channel of 200 with alpha 128 over a background of 240 gives (25600 + 30480 +
        // 127) / 255 = 220; with alpha 0 the background remains.
        const int expected = (p[k] * p[3] + bg * (255 - p[3]) + 127) / 255;
        // Allows a difference of 3 in a channel, enough for rounding in the drawing but not for a
        // second stretching at the logo's edges.
        same = same && std::abs(static_cast<int>((got >> (8 * k)) & 0xFF) - expected) <= 3;
      }
      if (!same) ++off;
      if (p[3] > 0) ++logo_pixels;
    }
  }
  // A logo that came out fully transparent would match a plain background everywhere, so the
  // comparison alone is not enough.
  EXPECT_GT(logo_pixels, shown.width * shown.height / 2) << "the logo covers most of its picture";
  EXPECT_EQ(off, 0) << "pixels of the " << S(110) << "-pixel box unlike the logo scaled to it";
}

// "Inno Setup:" is one drop-down list of five targets, the four-size set
// first and chosen; the BMP box counts for the four-size set only, the dark
// source's group for 6.6 and later only.
TEST_F(MainWindowTest, TheTargetChoiceAndWhatItEnables) {
  const HWND combo = refs_.innoTargetCombo.hwnd();
  ASSERT_NE(combo, nullptr);
  // The kind of combo box is a number in the two lowest bits, where a drop-down list is 3 and the
  // two editable kinds are 1 and 2. Testing for a set bit would accept those as well.
  EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & 3, CBS_DROPDOWNLIST) << "a list to choose from, no typing";
  EXPECT_TRUE(GetWindowLongW(combo, GWL_STYLE) & WS_TABSTOP);
  // In the order of the list. Tests choose a target by its index, so an item inserted here changes
  // what SetSelected(3) and SetSelected(4) mean elsewhere.
  const std::vector<std::string> items = {"nincs megadva (négy méret, 96-192 DPI)",
                                          "6.0-6.5.1 (BMP, minden nagyításra)", "6.5.2 (PNG, minden nagyításra)",
                                          "6.6 (PNG, minden nagyításra)", "6.7 vagy újabb (PNG, háttérképpel is)"};
  ASSERT_EQ(refs_.innoTargetCombo.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(refs_.innoTargetCombo.ItemText(i), items[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(refs_.innoTargetCombo.Selected(), 0);
  // The label of the row stands left of the list, in the settings group.
  const RECT label = WindowRectIn(GetWindow(combo, GW_HWNDPREV), main_);
  const RECT list = WindowRectIn(combo, main_);
  EXPECT_EQ(TextOf(GetWindow(combo, GW_HWNDPREV)), "Inno Setup:");
  EXPECT_LE(label.right, list.left);
  EXPECT_TRUE(Inside(list, WindowRectIn(GroupBox("Beállítások"), main_)));

  // Checks every control that depends on the target in one go. The BMP box and the dark source are
  // passed in, and the rest follows from the index: style and size need any target but the first,
  // the background picture the last one.
  const auto expect_state = [&](int chosen, bool bmp, bool dark) {
    const std::string what = "with " + items[static_cast<size_t>(chosen)];
    EXPECT_EQ(refs_.innoTargetCombo.Selected(), chosen) << what;
    EXPECT_EQ(refs_.bmpCheck.Enabled(), bmp) << what;
    EXPECT_EQ(refs_.darkSourceGroup.Enabled(), dark) << what;
    EXPECT_EQ(refs_.darkSourceEdit.Enabled(), dark) << what;
    EXPECT_EQ(refs_.darkSourceBrowse.Enabled(), dark) << what;
    // The style and size count with any target, the background from 6.7.
    EXPECT_EQ(refs_.wizardStyleCombo.Enabled(), chosen != 0) << what;
    EXPECT_EQ(refs_.wizardSizeCombo.Enabled(), chosen != 0) << what;
    EXPECT_EQ(refs_.backSourceLabel.Enabled(), chosen == 4) << what;
    EXPECT_EQ(refs_.backSourceEdit.Enabled(), chosen == 4) << what;
    EXPECT_EQ(refs_.backSourceBrowse.Enabled(), chosen == 4) << what;
  };
  expect_state(0, true, false);
  // The keyboard, as the user chooses: Down on the closed list takes the next item.
  SetFocus(combo);
  // With the next item come the changes: the BMP box goes out at 1, the dark source comes in at 3
  // and stays at 4.
  for (const int next : {1, 2, 3, 4}) {
    SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(combo, WM_KEYUP, VK_DOWN, 0);
    Pump();
    expect_state(next, false, next >= 3);
  }
  // Back to the first item in one jump, which has to undo all the enabling that the steps down
  // brought.
  SendMessageW(combo, WM_KEYDOWN, VK_HOME, 0);
  Pump();
  expect_state(0, true, false);
  // The ticked BMP box keeps its tick, greyed out, while a target is chosen.
  refs_.bmpCheck.SetChecked(true);
  // Chosen by code this time and without pumping messages: the controls have to follow within the
  // call, just as they do after a key press.
  refs_.innoTargetCombo.SetSelected(1);
  expect_state(1, false, false);
  EXPECT_TRUE(refs_.bmpCheck.Checked());
  refs_.innoTargetCombo.SetSelected(3);
  expect_state(3, false, true);
  refs_.innoTargetCombo.SetSelected(0);
  expect_state(0, true, false);
  // The tick was neither cleared nor set again by the round through two targets, so the user's
  // choice counts once more when the box is enabled.
  EXPECT_TRUE(refs_.bmpCheck.Checked());
}

// The closed list is as tall as the line edits and shows its longest item
// whole; open, it shows all five items without a scroll bar.
TEST_F(MainWindowTest, TheTargetListIsAsTallAsAFieldAndOpensOnAllItems) {
  const HWND combo = refs_.innoTargetCombo.hwnd();
  const RECT closed = WindowRectIn(combo, main_);
  const RECT margin = WindowRectIn(refs_.marginEdit.hwnd(), main_);
  EXPECT_EQ(closed.bottom - closed.top, margin.bottom - margin.top) << Describe(closed);
  COMBOBOXINFO info{};
  // Has to be filled in, or GetComboBoxInfo fails.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  HDC dc = GetDC(combo);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
  int widest = 0;
  // Measures the items in the list's own font and keeps the widest, whichever item is chosen at
  // the moment.
  for (int i = 0; i < refs_.innoTargetCombo.Count(); ++i) {
    const std::wstring text = platform::win32::Widen(refs_.innoTargetCombo.ItemText(i));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(combo, dc);
  // rcItem is the part of the closed field that shows the chosen text, so the arrow button and the
  // borders are already taken off.
  EXPECT_GE(info.rcItem.right - info.rcItem.left, widest) << "the longest item fits the closed field";
  EXPECT_LE(info.rcItem.right, info.rcButton.left) << "beside the arrow button";

  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  Pump();
  // The list window exists while the combo box is closed, so the handle fetched before opening it
  // is the one that now has to be visible.
  ASSERT_NE(info.hwndList, nullptr);
  EXPECT_TRUE(IsWindowVisible(info.hwndList));
  RECT list{};
  GetClientRect(info.hwndList, &list);
  // With 0 this is the height of an item in the list; -1 would ask for the closed field instead.
  const auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  EXPECT_GE(list.bottom, 5 * item) << "every item in view";
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(info.hwndList));
}

// The dark source's "Tallózás..." opens the open-file dialog of its own
// title; its choice goes into the dark source's field alone.
TEST_F(MainWindowTest, TheDarkSourcesBrowseButton) {
  // Enables the dark source's group: a disabled button would not open anything.
  refs_.innoTargetCombo.SetSelected(3);
  refs_.sourceEdit.SetText("C:\\forrás.png");
  std::string title;
  Watcher watcher("#32770", "Sötét forrásfájl kiválasztása", [&](HWND dialog) {
    ASSERT_NE(dialog, nullptr);
    title = TextOf(dialog);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), main_);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageW(refs_.darkSourceBrowse.hwnd(), BM_CLICK, 0, 0);
  watcher.Join();
  EXPECT_EQ(title, "Sötét forrásfájl kiválasztása");
  EXPECT_EQ(refs_.darkSourceEdit.Text(), "") << "cancelled: nothing put in";
  EXPECT_EQ(refs_.sourceEdit.Text(), "C:\\forrás.png");
}

// The main window as it opens and with the 6.6 target chosen, saved into
// build/windows/gui-screenshots for a person to look at.
TEST_F(MainWindowTest, ScreenshotsWithAndWithoutATarget) {
  const std::filesystem::path shots = testing_support::FromUtf8(ORVIK_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  // Raised to the top as well as moved, so that no other window lies over it in the pictures.
  SetWindowPos(main_, HWND_TOP, S(20), S(20), 0, 0, SWP_NOSIZE);
  SetFocus(refs_.sourceEdit.hwnd());
  refs_.sourceEdit.SetText("C:\\képek\\logo.svg");
  refs_.outputEdit.SetText("C:\\képek");
  const std::string dpi = std::to_string(dpi_) + "dpi";
  // Pumps first so that the picture shows the last change, and returns the picture for the
  // comparisons below. The DPI is part of the file name, as in "main-window-no-target-144dpi.png",
  // so runs in different prefixes do not overwrite each other.
  const auto save = [&](const std::string& name) {
    Pump();
    const ScreenShot shot = CaptureWindow(main_);
    std::string err;
    EXPECT_TRUE(SavePng(shot, testing_support::ToUtf8(shots / ("main-window-" + name + "-" + dpi + ".png")), &err))
        << err;
    return shot;
  };
  const ScreenShot plain = save("no-target");
  refs_.innoTargetCombo.SetSelected(3);
  refs_.darkSourceEdit.SetText("C:\\képek\\logo-sötét.svg");
  const ScreenShot target = save("target-6.6");
  // What changed shows: the shots differ.
  EXPECT_NE(plain.pixels, target.pixels);
  // The target comes first because style, size and background are enabled by it; in the picture
  // they should appear in use, not greyed out.
  refs_.innoTargetCombo.SetSelected(4);
  refs_.wizardStyleCombo.SetSelected(1);
  refs_.wizardSizeCombo.SetSelected(7);
  refs_.backSourceEdit.SetText("C:\\képek\\háttér.png");
  const ScreenShot back = save("target-6.7-modern-150-back");
  EXPECT_NE(back.pixels, target.pixels);
  // Repeats the layout check with the fields filled and another target chosen, since longer
  // contents must not push anything out of place.
  ExpectTidyLayout("6.7 with a style, a size and a background");
}

// The main window with a share typed into the margin field, as a user types
// it, once the focus has moved on; saved beside the others.
TEST_F(MainWindowTest, ScreenshotWithAShareAsTheMargin) {
  const std::filesystem::path shots = testing_support::FromUtf8(ORVIK_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  SetWindowPos(main_, HWND_TOP, S(20), S(20), 0, 0, SWP_NOSIZE);
  refs_.sourceEdit.SetText("C:\\képek\\logo.svg");
  refs_.outputEdit.SetText("C:\\képek");
  SetFocus(refs_.marginEdit.hwnd());
  // Selects the "13" the field opens with, so that the typed characters replace it. Otherwise they
  // would be inserted beside it.
  SendMessageW(refs_.marginEdit.hwnd(), EM_SETSEL, 0, -1);
  for (wchar_t ch : std::wstring(L"5%")) SendMessageW(refs_.marginEdit.hwnd(), WM_CHAR, ch, 0);
  SetFocus(refs_.sourceEdit.hwnd());
  EXPECT_EQ(refs_.marginEdit.Text(), "5%");
  // Compares number and kind together: 5 as a plain number would not do.
  EXPECT_EQ(refs_.marginEdit.Held(), (ui::NumberOrShare{5, true}));
  Pump();
  const ScreenShot shot = CaptureWindow(main_);
  std::string err;
  const std::string name = "main-window-margin-5pct-" + std::to_string(dpi_) + "dpi.png";
  EXPECT_TRUE(SavePng(shot, testing_support::ToUtf8(shots / name), &err)) << err;
  ExpectTidyLayout("a share in the margin field");
}

}  // namespace

namespace {

// The uninstall key Inno Setup's 32-bit installer writes for the user.
const wchar_t kInnoSetupKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 6_is1";

// Not a test of the fixture, because that opens its window before the body runs, and here the
// registry entry has to exist first. It therefore prepares the UI thread and closes its windows
// itself.
TEST(MainWindowInstalledInnoSetupTest, TheListPreselectsItAndTheLogSaysSo) {
  ASSERT_TRUE(ui::InitUiThread());
  HKEY key;
  // Looks before writing: the test later deletes the key, and on a machine with a real
  // installation that would remove the user's own entry. The 32-bit view is named in the opening,
  // the creating and the deleting, so that all three mean the same key.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kInnoSetupKey, 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) == ERROR_SUCCESS) {
    RegCloseKey(key);
    GTEST_SKIP() << "an Inno Setup installation is recorded here; it is left alone";
  }
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kInnoSetupKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  for (const auto& [name, data] : {std::pair{L"DisplayVersion", std::wstring(L"6.4.1")},
                                   std::pair{L"InstallLocation", std::wstring(L"C:\\Inno Setup 6\\")}}) {
    // The size is in bytes and includes the closing zero, as REG_SZ requires: "6.4.1" has five
    // characters and takes twelve bytes.
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);

  gui::MainWindow window;
  HWND main = OpenMainWindow(window);
  // Deleted right after the window has opened and before the next check that can end the test, so
  // a failure there does not leave the entry behind for later runs.
  RegDeleteKeyExW(HKEY_CURRENT_USER, kInnoSetupKey, KEY_WOW64_32KEY, 0);
  ASSERT_NE(main, nullptr);
  gui::MainWindowReferences& refs = window.references();
  EXPECT_EQ(refs.innoTargetCombo.Selected(), 1);  // 6.0-6.4: BMP
  EXPECT_FALSE(refs.bmpCheck.Enabled());          // the target decides the format
  // The location was stored with a backslash at its end and is shown without it. The text also
  // names the chosen list item, so rewording that item changes this line too.
  EXPECT_EQ(refs.logView.Text(),
            "Telepített Inno Setup: 6.4.1 (C:\\Inno Setup 6); az „Inno Setup:” lista ehhez igazodik: 6.0-6.5.1 (BMP, "
            "minden nagyításra)\r\n");
  // Saved into build/windows/gui-screenshots for a person to look at.
  const std::filesystem::path shots = testing_support::FromUtf8(ORVIK_SCREENSHOT_DIR);
  std::filesystem::create_directories(shots);
  Pump();
  std::string err;
  EXPECT_TRUE(SavePng(CaptureWindow(main),
                      testing_support::ToUtf8(shots / ("main-window-installed-inno-setup-" +
                                                       std::to_string(GetDpiForWindow(main)) + "dpi.png")),
                      &err))
      << err;
  CloseMainWindow(main);

  // Without it the list opens on its first item and the log is empty.
  gui::MainWindow plain_window;
  // Opened in the same process after the key is gone, which shows that the choice is made anew for
  // each window and not remembered from the first.
  HWND plain = OpenMainWindow(plain_window);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain_window.references().innoTargetCombo.Selected(), 0);
  EXPECT_EQ(plain_window.references().logView.Text(), "");
  CloseMainWindow(plain);
}

}  // namespace
