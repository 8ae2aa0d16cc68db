/*
 * Supplies the preview's texts: fixed words for its buttons, titles and sample installer pages,
 * and captions put together from names, sizes and versions. The captions build on each other:
 * PageFileText describes a file, and its result goes into one of the two picture captions.
 * PictureUnreadable is the shared wording for a picture without a readable size.
 */
#include "messages/preview_texts.h"

#include "converter/names.h"

namespace messages {

std::string PreviewDialogTitle() { return "Előnézet"; }
std::string BackgroundChoiceLabel() { return "Háttér:"; }
std::string LightBackgroundButton() { return "Világos"; }
std::string ClassicBackgroundButton() { return "Klasszikus"; }
std::string DarkBackgroundButton() { return "Sötét"; }
std::string ClosePreviewButton() { return "Bezárás"; }

std::string SetupBackButton() { return "< Vissza"; }
std::string SetupNextButton() { return "Tovább >"; }
std::string SetupCancelButton() { return "Mégse"; }

std::string WelcomePageTitle() { return "Üdvözli az alkalmazás telepítője"; }

// The blank line separates the two paragraphs. The text names the buttons Tovább and Mégse, so it
// has to change along with SetupNextButton and SetupCancelButton.
std::string WelcomePageText() {
  return "A telepítő felteszi az alkalmazást a számítógépére.\n\n"
         "A folytatáshoz kattintson a Tovább gombra, a kilépéshez a Mégse gombra.";
}

std::string InnerPageTitle() { return "Telepítési hely kiválasztása"; }
std::string InnerPageSubtitle() { return "Hová kerüljön az alkalmazás?"; }
std::string InnerPageText() { return "A telepítő a következő mappába telepíti az alkalmazást."; }
// Sample text for the folder field; nothing here looks the folder up.
std::string InnerPageFolder() { return "C:\\Program Files\\Alkalmazás"; }

std::string PictureUnreadable() { return "nem olvasható"; }

// The line break puts the reason under the file's name, as in "logo-55.bmp\nnem olvasható".
std::string UnreadablePictureArea(const std::string& name) { return name + "\n" + PictureUnreadable(); }

std::string WelcomePageGroupTitle() { return "Telepítő: üdvözlő oldal"; }
std::string InnerPageGroupTitle() { return "Telepítő: belső oldal"; }
std::string AppIconGroupTitle(const std::string& name) { return "Alkalmazás ikon (" + name + ")"; }
std::string FaviconGroupTitle(const std::string& name) { return "Favicon (" + name + ")"; }
std::string BitmapsGroupTitle(const std::string& directive) { return directive + " képek"; }

// Only Width and Height of the area are shown: {150, 246, 459} gives "246x459".
std::string PageScreenCaption(int64_t dpi, converter::InnoSetupVersion setup, const converter::ScaledArea& area) {
  return "Képernyő: " + std::to_string(dpi) + " DPI, Inno Setup " + converter::InnoSetupVersionText(setup) +
         ", terület: " + converter::SizeText(area.Width, area.Height);
}

// An absent size stands for a file that could not be read, so the brackets are never left empty.
std::string PageFileText(const std::string& name, const std::optional<converter::PictureSize>& size) {
  const std::string what = size ? converter::SizeText(size->width, size->height) : PictureUnreadable();
  return name + " (" + what + ")";
}

// Expects the finished result of PageFileText, not a bare file name.
std::string PagePictureCaption(const std::string& file_text) { return "Kép: " + file_text; }
std::string PageDarkPictureCaption(const std::string& file_text) { return "Sötét oldalon: " + file_text; }

}  // namespace messages
