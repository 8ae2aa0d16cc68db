// What the settings dialog's handlers decide, apart from the window.
#pragma once

#include <functional>
#include <string>

namespace gui {

// The path the dialog opens with: the configured one when it is not empty
// (shown as it is, even when no such file exists), else what `find` answers,
// which may be empty too. `find` runs only when nothing is configured.
std::string InitialMagickPath(const std::string& configured, const std::function<std::string()>& find);

// The program "Teszt" runs for the field's text: the text unchanged (blanks
// are kept), or the bare name "magick" for an empty field.
std::string MagickPathToTest(const std::string& field_text);

}  // namespace gui
