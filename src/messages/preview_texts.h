// The texts of the window's preview: its title, background choice and
// button, the words of the installer pages it draws (Setup's own buttons and
// a page's title and text, as Setup shows them), its group titles and the
// captions under the pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "converter/inno_target.h"

namespace messages {

// "Előnézet": the preview's title.
std::string PreviewDialogTitle();

// The background choice: "Háttér:" and its buttons "Világos", "Klasszikus",
// "Sötét".
std::string BackgroundChoiceLabel();
std::string LightBackgroundButton();
std::string ClassicBackgroundButton();
std::string DarkBackgroundButton();

// "Bezárás": the button that closes the preview.
std::string ClosePreviewButton();

// Setup's buttons under a page: "< Vissza", "Tovább >", "Mégse".
std::string SetupBackButton();
std::string SetupNextButton();
std::string SetupCancelButton();

// The welcome page: its title and its text (two paragraphs).
std::string WelcomePageTitle();
std::string WelcomePageText();

// The inner page (the folder choice): its header's title and subtitle, its
// text and the folder in its field.
std::string InnerPageTitle();
std::string InnerPageSubtitle();
std::string InnerPageText();
std::string InnerPageFolder();

// "nem olvasható": in place of a picture that could not be read.
std::string PictureUnreadable();

// A page's picture area when its file could not be read: the file's name
// and "nem olvasható" on the line under it.
std::string UnreadablePictureArea(const std::string& name);

// The groups: "Telepítő: üdvözlő oldal", "Telepítő: belső oldal",
// "Alkalmazás ikon (logo.ico)", "Favicon (favicon.ico)", and a directive's
// bitmaps, "WizardImageFile képek".
std::string WelcomePageGroupTitle();
std::string InnerPageGroupTitle();
std::string AppIconGroupTitle(const std::string& name);
std::string FaviconGroupTitle(const std::string& name);
std::string BitmapsGroupTitle(const std::string& directive);

// Under a page: the screen it is drawn for and the area Setup fills there,
// "Képernyő: 96 DPI, Inno Setup 6.6, terület: 202x386".
std::string PageScreenCaption(int64_t dpi, converter::InnoSetupVersion setup, const converter::ScaledArea& area);

// A file and its size, "logo-96.png (164x314)", or without one (it could
// not be read) "logo-96.png (nem olvasható)".
std::string PageFileText(const std::string& name, const std::optional<converter::PictureSize>& size);

// Which file the page shows, "Kép: " and its file text, and on the dark
// background "Sötét oldalon: " and that one's.
std::string PagePictureCaption(const std::string& file_text);
std::string PageDarkPictureCaption(const std::string& file_text);

}  // namespace messages
