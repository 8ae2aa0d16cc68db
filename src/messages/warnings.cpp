/*
 * Turns a warning into one finished Hungarian text, with its opening word and its full stop.
 * Warning visits the variant, and the lambda for the kind sets that kind's values into fixed text.
 * The fade on the dark page and the large margin also take the voice, because they tell the user
 * which option or field to use. Whether a warning is due is not decided here: percentages and
 * sizes are printed as they come.
 */
#include "messages/warnings.h"

#include "converter/image_signature.h"
#include "converter/names.h"
#include "messages/what_to_do.h"
#include "platform/overloaded.h"

namespace messages {

std::string Warning(const pipeline::RunWarning& warning, Voice voice) {
  namespace kind = pipeline::warning;
  // std::visit needs the same return type from every lambda, here std::string.
  return std::visit(
      platform::Overloaded{
          [](const kind::FirstFrameOnly& w) {
            return "Figyelem: a forráskép " + std::to_string(w.frames) +
                   " képből áll (animáció vagy többoldalas fájl); csak az elsőt használom.";
          },
          [voice](const kind::FadesOnDarkPage& w) {
            // The ending "-a" belongs to the word "százalék" and not to the number, so "%-a" is
            // right after any value.
            return "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak " +
                   std::to_string(w.standing_out_percent) + "%-a válik el a háttértől; " + HowToGiveDarkSource(voice) +
                   ".";
          },
          [](const kind::DarkSourceFadesOnDarkPage& w) {
            return "Figyelem: a sötét oldalra szánt kép is alig látszik az Inno Setup sötét oldalán: csak " +
                   std::to_string(w.standing_out_percent) + "%-a válik el a háttértől.";
          },
          [](const kind::FadesOnLightPage& w) {
            return "Figyelem: a kép alig látszik a telepítő fehér oldalán: csak " +
                   std::to_string(w.standing_out_percent) +
                   "%-a válik el a háttértől; a wizard képekhez sötétebb vagy színes kép kell.";
          },
          [](const kind::BmpOfOneColour&) {
            // The literal is wrapped because the lambda would otherwise return a const char*,
            // which does not match the others.
            return std::string(
                "Figyelem: a BMP wizard képek egyszínű fehér képek lesznek: a BMP nem tárol átlátszóságot, ezért a "
                "kép fehér alapra kerül, és maga is fehér.");
          },
          [voice](const kind::LargeDefaultMargin& w) {
            // The phrase from HowToGiveMarginShare is the subject of the words after it, so it has
            // to be a noun phrase in both voices.
            return "Tipp: az alapértelmezett " + std::to_string(w.margin) + " px-es margó a kép hosszabb oldalának " +
                   std::to_string(w.margin_percent) + "%-a; " + HowToGiveMarginShare(voice) +
                   " bármekkora forrásból ugyanazt a kompozíciót adja.";
          },
          [](const kind::SmallSource& w) {
            return "Figyelem: a forráskép (" + converter::SizeText(w.source_width, w.source_height) +
                   ") kisebb a legnagyobb kimenetnél (" + converter::SizeText(w.output_width, w.output_height) +
                   "); a nagy képek elmosódottak lesznek.";
          },
          [](const kind::NameSaysOtherwise& w) {
            // The format named is the one the file is read as; what its name suggests is not
            // spelled out.
            return "Figyelem: a(z) '" + w.source +
                   "' neve mást mond, mint a tartalma: " + std::string(converter::DisplayNameOf(w.format)) +
                   " fájlként olvasom.";
          },
          [](const kind::SvgWithoutLibrsvg&) {
            return std::string(
                "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
                "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a "
                "PATH-ba.");
          },
      },
      warning);
}

}  // namespace messages
