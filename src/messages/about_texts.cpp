/*
 * Supplies the about dialog's fixed texts, which depend on no argument or state.
 */
#include "messages/about_texts.h"

namespace messages {

std::string AboutDialogTitle() { return "Névjegy"; }
std::string CopyrightLine() { return "© 2026 Tervale"; }
std::string LicenceLine() { return "MIT licenc"; }
std::string AboutOkButton() { return "OK"; }

}  // namespace messages
