// The main window's menu bar: its menus and their entries, each with the
// "&" before the letter Alt picks it by.
#pragma once

#include <string>

namespace messages {

// "&Fájl" and its entries: "&Beállítások...", "&Előnézet...", "&Kilépés".
std::string FileMenu();
std::string SettingsMenuItem();
std::string PreviewMenuItem();
std::string ExitMenuItem();

// "&Súgó" and its entry "&Névjegy".
std::string HelpMenu();
std::string AboutMenuItem();

}  // namespace messages
