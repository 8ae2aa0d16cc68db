/*
 * Holds the fixed labels and dialog titles of the main window.
 */
#include "messages/window_texts.h"

namespace messages {

std::string SourceGroupTitle() { return "Forrásfájl (húzd ide a képet)"; }
std::string BrowseButton() { return "Tallózás..."; }
std::string OptionsGroupTitle() { return "Beállítások"; }
std::string ConvertButton() { return "Konvertálás"; }
std::string LogGroupTitle() { return "Napló"; }

std::string SourceFileDialogTitle() { return "Forrásfájl kiválasztása"; }
std::string DarkSourceFileDialogTitle() { return "Sötét forrásfájl kiválasztása"; }
std::string BackSourceFileDialogTitle() { return "Háttérkép forrásfájl kiválasztása"; }
std::string OutputFolderDialogTitle() { return "Kimeneti mappa kiválasztása"; }

// Parts come in pairs split by "|": the text shown, then its patterns, split by ";". The patterns
// in parentheses are only text, so change both together.
std::string SourceFileFilter() { return "Képfájlok (*.png;*.svg;*.ico)|*.png;*.svg;*.ico|Minden fájl (*.*)|*.*"; }

}  // namespace messages
