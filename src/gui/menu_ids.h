// WM_COMMAND identifiers of the main window's menu entries. Tools that drive
// the program from outside post WM_COMMAND with these.
#pragma once

namespace gui::menu_ids {

inline constexpr int kSettings = 1001;  // "&Beállítások..."
inline constexpr int kExit = 1002;      // "&Kilépés"
inline constexpr int kAbout = 1003;     // "&Névjegy"
inline constexpr int kPreview = 1004;   // "&Előnézet..."

}  // namespace gui::menu_ids
