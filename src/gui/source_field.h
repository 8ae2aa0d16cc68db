// What setSource does to the output field, apart from the window.
#pragma once

#include <optional>
#include <string>

namespace gui {

// The folder to put into the output field when `source` becomes the source:
// the source's folder by the platform's path rules (a file in a drive's root
// gives that root), but only while the output field is exactly empty; a field
// holding anything, blanks included, is left alone (nullopt).
std::optional<std::string> OutputFolderToFill(const std::string& source, const std::string& output_text);

}  // namespace gui
