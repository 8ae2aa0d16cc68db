/*
 * Turns menu descriptions into a native menu bar and records each action's callback under its
 * command id in commands_.
 */
#include "ui/form.h"

#include <variant>

#include "platform/overloaded.h"
#include "ui/text.h"

namespace ui::detail {

HMENU Form::BuildMenu(const std::vector<Menu>& menus) {
  if (menus.empty()) return nullptr;
  HMENU bar = CreateMenu();
  for (const Menu& menu : menus) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items) {
      std::visit(platform::Overloaded{
                     [&](const Action& action) {
                       AppendMenuW(popup, MF_STRING | (action.enabled ? 0 : MF_GRAYED),
                                   static_cast<UINT_PTR>(action.id), Wide(action.text).c_str());
                       // When two actions share an id, the callback of the later one stays.
                       commands_[action.id] = action.on_triggered;
                     },
                     [&](const Separator&) { AppendMenuW(popup, MF_SEPARATOR, 0, nullptr); },
                 },
                 item);
    }
    // The bar takes the popup over: destroying the bar destroys it too.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.text).c_str());
  }
  // LayoutMinOuterSize reads this to add the menu bar's height to the window; with no menus it
  // stays as it was.
  has_menu = true;
  return bar;
}

}  // namespace ui::detail
