/*
 * Returns fixed captions whose Alt letters differ within each menu: B, E and K under "&Fájl".
 */
#include "messages/menu_texts.h"

namespace messages {

std::string FileMenu() { return "&Fájl"; }
std::string SettingsMenuItem() { return "&Beállítások..."; }
std::string PreviewMenuItem() { return "&Előnézet..."; }
std::string ExitMenuItem() { return "&Kilépés"; }

std::string HelpMenu() { return "&Súgó"; }
std::string AboutMenuItem() { return "&Névjegy"; }

}  // namespace messages
