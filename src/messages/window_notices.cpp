/*
 * Builds the texts of the windowed program's boxes, its settings status and its notices. Where the
 * stops have a sentence for the same trouble it is reused, capitalised and closed with "!", so a
 * change in stops.cpp shows here too.
 */
#include "messages/window_notices.h"

#include "converter/invocation.h"
#include "messages/option_labels.h"
#include "messages/platform_error.h"
#include "messages/sentence_case.h"
#include "messages/stops.h"

namespace messages {

std::string ErrorBoxTitle() { return "Hiba"; }

std::string NoSourceGiven() { return "Nincs megadva forrásfájl!"; }

std::string ImageMagickMissing() {
  return Capitalised(ImageMagickNotFound()) + "!\n\nTelepítsd az ImageMagick-et:\n" +
         converter::kImageMagickDownloadPage;
}

std::string StartupImageMagickTitle() { return "ImageMagick nem található"; }

std::string StartupImageMagickQuestion() {
  return Capitalised(ImageMagickNotFound()) +
         "!\n\n"
         "A program működéséhez szükséges az ImageMagick.\n"
         "Szeretnéd megnyitni a Beállításokat az útvonal megadásához?";
}

std::string DropRefused() { return "Csak PNG, SVG vagy ICO fájlok támogatottak!"; }

std::string ImageMagickStatus(bool usable) {
  // U+2713 CHECK MARK and U+2717 BALLOT X, in UTF-8.
  return usable ? "\xE2\x9C\x93 ImageMagick elérhető" : "\xE2\x9C\x97 ImageMagick nem található";
}

std::string SaveFailed(const platform::Status& error) { return "Nem sikerült menteni: " + PlatformError(error); }

std::string MainWindowNotMade(const platform::Status& error) {
  return "hiba a főablak létrehozása során: " + PlatformError(error);
}

// The label goes between Hungarian quotation marks as it is, with any colon of its own.
std::string InstalledInnoSetupNotice(const converter::InstalledInnoSetup& found, const std::string& item) {
  return "Telepített Inno Setup: " + found.version + " (" + found.folder + "); az „" + WindowLabel(Option::kInno) +
         "” lista ehhez igazodik: " + item;
}

}  // namespace messages
