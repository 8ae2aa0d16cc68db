// The window's own texts, byte for byte as the window has always shown them:
// the main window's, its menus', the settings, about and preview dialogs'.
#include "messages/window_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "messages/about_texts.h"
#include "messages/menu_texts.h"
#include "messages/preview_texts.h"
#include "messages/settings_texts.h"

namespace messages {
namespace {

// Holds one text under test and the literal it must equal. `actual` owns its string, so the texts
// returned by value and the char array constants can stand in the same list.
struct Text {
  std::string actual;
  const char* expected;
};

// The comparison is by content, since one side is a std::string. EXPECT_EQ lets the loop go on
// after a mismatch, so one run reports each differing text of the list.
void ExpectTexts(const std::vector<Text>& texts) {
  for (const Text& text : texts) EXPECT_EQ(text.actual, text.expected);
}

// The expected texts are spelled out again here, so a change of wording has to be made on both
// sides. The filter splits at "|" into four parts, that is two pairs of a display text and its
// patterns.
TEST(WindowTextsTest, TheMainWindow) {
  ExpectTexts({
      {SourceGroupTitle(), "Forrásfájl (húzd ide a képet)"},
      {BrowseButton(), "Tallózás..."},
      {OptionsGroupTitle(), "Beállítások"},
      {ConvertButton(), "Konvertálás"},
      {LogGroupTitle(), "Napló"},
      {SourceFileDialogTitle(), "Forrásfájl kiválasztása"},
      {DarkSourceFileDialogTitle(), "Sötét forrásfájl kiválasztása"},
      {BackSourceFileDialogTitle(), "Háttérkép forrásfájl kiválasztása"},
      {OutputFolderDialogTitle(), "Kimeneti mappa kiválasztása"},
      {SourceFileFilter(), "Képfájlok (*.png;*.svg;*.ico)|*.png;*.svg;*.ico|Minden fájl (*.*)|*.*"},
      {kNoInnoTargetItem, "nincs megadva (négy méret, 96-192 DPI)"},
      {kInnoTarget60Item, "6.0-6.5.1 (BMP, minden nagyításra)"},
      {kInnoTarget652Item, "6.5.2 (PNG, minden nagyításra)"},
      {kInnoTarget66Item, "6.6 (PNG, minden nagyításra)"},
      {kInnoTarget67Item, "6.7 vagy újabb (PNG, háttérképpel is)"},
      {kDefaultWizardSizeItem, "alapértelmezett"},
  });
}

TEST(WindowTextsTest, TheMenus) {
  ExpectTexts({
      {FileMenu(), "&Fájl"},
      {SettingsMenuItem(), "&Beállítások..."},
      {PreviewMenuItem(), "&Előnézet..."},
      {ExitMenuItem(), "&Kilépés"},
      {HelpMenu(), "&Súgó"},
      {AboutMenuItem(), "&Névjegy"},
  });
}

// Alt and a letter picks an entry: each text marks one letter, and no two
// entries of a menu, nor two menus of the bar, mark the same.
TEST(WindowTextsTest, EachMenuEntryHasALetterOfItsOwn) {
  // Each inner list is one set of entries shown together, the first being the bar itself. A new
  // entry is checked for a clash only once it is added here.
  const std::vector<std::vector<std::string>> menus = {
      {FileMenu(), HelpMenu()},
      {SettingsMenuItem(), PreviewMenuItem(), ExitMenuItem()},
      {AboutMenuItem()},
  };
  for (const std::vector<std::string>& menu : menus) {
    // Starts empty for each menu, so the same letter may serve in two different menus.
    std::set<char> letters;
    for (const std::string& text : menu) {
      const size_t mark = text.find('&');
      // Has to stop the test: npos + 1 wraps to 0, and the checks below would then take the text's
      // first character for the marked one.
      ASSERT_NE(mark, std::string::npos) << text;
      EXPECT_EQ(text.find('&', mark + 1), std::string::npos) << text;
      ASSERT_LT(mark + 1, text.size()) << text;
      // insert() reports false in `second` when the letter is already taken. "&Fájl" gives 'F' and
      // "&Súgó" gives 'S', so the bar passes. Only one byte is compared, which is a whole letter
      // only for ASCII ones.
      EXPECT_TRUE(letters.insert(text[mark + 1]).second) << text;
    }
  }
}

TEST(WindowTextsTest, TheDialogs) {
  ExpectTexts({
      {SettingsDialogTitle(), "Beállítások"},
      {MagickPathLabel(), "Útvonal:"},
      {TestMagickButton(), "Teszt"},
      {MagickFileDialogTitle(), "ImageMagick (magick.exe) kiválasztása"},
      {MagickFileFilter(), "Futtatható fájlok (*.exe)|*.exe"},
      {SaveButton(), "Mentés"},
      {CancelButton(), "Mégse"},
      {AboutDialogTitle(), "Névjegy"},
      {CopyrightLine(), "\xC2\xA9 2026 Tervale"},
      {LicenceLine(), "MIT licenc"},
      {AboutOkButton(), "OK"},
      {PreviewDialogTitle(), "Előnézet"},
      {BackgroundChoiceLabel(), "Háttér:"},
      {LightBackgroundButton(), "Világos"},
      {ClassicBackgroundButton(), "Klasszikus"},
      {DarkBackgroundButton(), "Sötét"},
      {ClosePreviewButton(), "Bezárás"},
  });
}

}  // namespace
}  // namespace messages
