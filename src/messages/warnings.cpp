#include "messages/warnings.h"

#include "converter/image_signature.h"
#include "converter/names.h"

namespace messages {

std::string Warning(const pipeline::RunWarning& warning, const std::string& how_to_give_dark_source) {
  switch (warning.kind) {
    case pipeline::WarningKind::kFirstFrameOnly:
      return "Figyelem: a forráskép " + std::to_string(warning.frames) +
             " képből áll (animáció vagy többoldalas fájl); csak az elsőt használom.";
    case pipeline::WarningKind::kFadesOnDarkPage:
      return "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak " +
             std::to_string(warning.standing_out_percent) + "%-a válik el a háttértől; " + how_to_give_dark_source +
             ".";
    case pipeline::WarningKind::kSmallSource:
      return "Figyelem: a forráskép (" + converter::SizeText(warning.source_width, warning.source_height) +
             ") kisebb a legnagyobb kimenetnél (" + converter::SizeText(warning.output_width, warning.output_height) +
             "); a nagy képek elmosódottak lesznek.";
    case pipeline::WarningKind::kNameSaysOtherwise:
      return "Figyelem: a(z) '" + warning.source +
             "' neve mást mond, mint a tartalma: " + std::string(converter::DisplayNameOf(warning.format)) +
             " fájlként olvasom.";
    case pipeline::WarningKind::kSvgWithoutLibrsvg:
      return "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
             "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba.";
  }
  return "";
}

}  // namespace messages
