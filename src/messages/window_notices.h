// What the windowed program tells the user outside its log: the message
// boxes, the settings dialog's status line and the error of a window that
// could not be made.
#pragma once

#include <string>

#include "converter/inno_setup_install.h"
#include "platform/status.h"

namespace messages {

// "Hiba": the title of every error box.
std::string ErrorBoxTitle();

// The Convert button with no source given.
std::string NoSourceGiven();

// The Convert button with no ImageMagick found: the sentence and where to
// get ImageMagick.
std::string ImageMagickMissing();

// The box the program opens with when it finds no ImageMagick, its title
// and its question whether to open the settings.
std::string StartupImageMagickTitle();
std::string StartupImageMagickQuestion();

// A dropped file that is no source.
std::string DropRefused();

// The settings dialog's status line for a test's outcome:
// "✓ ImageMagick elérhető" or "✗ ImageMagick nem található".
std::string ImageMagickStatus(bool usable);

// The text of the error box when the settings file could not be written:
// "Nem sikerült menteni: " and the file system's failure in PlatformError's
// words.
std::string SaveFailed(const platform::Status& error);

// "hiba a főablak létrehozása során: " and the system's error.
std::string MainWindowNotMade(const platform::Status& error);

// The log's first line when the window found Inno Setup installed and
// chose its item in the "Inno Setup:" list: "Telepített Inno Setup: 6.4.1
// (C:\...); az „Inno Setup:” lista ehhez igazodik: 6.0-6.4 (BMP, minden
// nagyításra)".
std::string InstalledInnoSetupNotice(const converter::InstalledInnoSetup& found, const std::string& item);

}  // namespace messages
