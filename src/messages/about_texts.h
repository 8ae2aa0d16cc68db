// The about dialog's texts beside the product's name line and purpose
// (product_title.h): its title, the copyright and licence lines and its
// button.
#pragma once

#include <string>

namespace messages {

// "Névjegy".
std::string AboutDialogTitle();

// "© 2026 Tervale" and "MIT licenc".
std::string CopyrightLine();
std::string LicenceLine();

// "OK", which closes it.
std::string AboutOkButton();

}  // namespace messages
