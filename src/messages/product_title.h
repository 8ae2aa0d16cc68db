// The product's name line, which both programs show: the console's banner
// and help, the window's title bar and the about dialog.
#pragma once

#include <string>
#include <string_view>

namespace messages {

// "Kép konvertáló Inno Setup telepítőhöz": what the product does.
inline constexpr std::string_view kProductPurpose = "Kép konvertáló Inno Setup telepítőhöz";

// "Orvik v" and `version`: "Orvik v0.3.2".
std::string ProductNameAndVersion(std::string_view version);

// "Orvik v0.3.2 - Kép konvertáló Inno Setup telepítőhöz" for `version` 0.3.2.
std::string ProductTitle(std::string_view version);

}  // namespace messages
