// The settings dialog's texts: its title, the ImageMagick field's label and
// buttons, its file dialog and the buttons that close it. Its status line
// is window_notices.h's ImageMagickStatus; its "Tallózás..." is
// window_texts.h's BrowseButton.
#pragma once

#include <string>

namespace messages {

// "Beállítások".
std::string SettingsDialogTitle();

// "Útvonal:": the label of the field for ImageMagick's program.
std::string MagickPathLabel();

// "Teszt": the button that checks the program in the field.
std::string TestMagickButton();

// The file dialog that picks ImageMagick's program: its title and its one
// pair of a display text and a pattern.
std::string MagickFileDialogTitle();
std::string MagickFileFilter();

// "Mentés" and "Mégse".
std::string SaveButton();
std::string CancelButton();

}  // namespace messages
