/*
 * Composes the Hungarian error lines for a command line the program cannot use. The functions
 * ending in Line hand a lower-case sentence without a closing mark to ErrorLine, which adds the
 * opening "Hiba: ", the capital and the "!"; a second argument becomes a sentence of advice.
 * MarginOutOfRange and IconSizesReason return the bare sentence, so it can also be set in another
 * frame. Nothing here checks the input: the caller has already found the fault.
 */
#include "messages/command_line_errors.h"

#include "messages/console_voice.h"
#include "messages/percent_text.h"
#include "options/option_table.h"
#include "platform/overloaded.h"

namespace messages {

std::string NoSourceLine() { return ErrorLine("nincs megadva forrásfájl"); }

std::string BareSourceNotFoundLine(const std::string& argument) {
  return ErrorLine("nem található '" + argument + ".svg', '" + argument + ".png' vagy '" + argument + ".ico' fájl");
}

std::string UnsupportedInnoVersionLine(const std::string& version) {
  return ErrorLine("a(z) '" + version + "' nem támogatott Inno Setup verzió",
                   "adj meg 6.0 vagy újabbat, például -inno 6.4 vagy -inno 6.6");
}

std::string BmpForPngTargetLine(const std::string& version) {
  return ErrorLine("a -bmp opció az Inno Setup 6.5.2 előtti verzióihoz való, az Inno Setup " + version +
                       " PNG képeket kap",
                   "hagyd el a -bmp opciót");
}

std::string DarkNeedsTargetLine() {
  return ErrorLine("a -dark opcióhoz -inno 6.6 vagy újabb kell (a sötét oldalak képeit az Inno Setup 6.6-tól olvassa)");
}

// A given percent decides the whole sentence and `pixels` is then ignored.
std::string MarginOutOfRange(int64_t pixels, std::optional<double> percent) {
  // The given share and the limit are formatted by different functions, so that 45.0001 is not
  // shown as the very 45 it is said to exceed.
  if (percent) {
    return "a(z) " + ExactPercentText(*percent) + "% margó túl nagy: legfeljebb " +
           PercentText(options::kMargin.max_percent) + "% lehet";
  }
  return "a(z) " + std::to_string(pixels) + " px margó túl nagy: legfeljebb " +
         std::to_string(options::kMargin.max_pixels) + " px lehet";
}

std::string MarginOutOfRangeLine(int64_t pixels, std::optional<double> percent) {
  return ErrorLine(MarginOutOfRange(pixels, percent));
}

std::string WizardStyleLine(const std::string& text) {
  return ErrorLine("a(z) '" + text + "' nem WizardStyle", "adj meg classic vagy modern értéket");
}

// The bounds 100 and 150 are plain text here, unlike the margin's, which come from
// options::kMargin; a change of the accepted range has to be repeated in this sentence.
std::string WizardSizeLine(const std::string& text) {
  return ErrorLine("hibás -wizard-size érték: '" + text + "'",
                   "adj meg egy 100 és 150 közötti százalékot, vagy kettőt vesszővel (szélesség,magasság), például "
                   "120 vagy 150,120");
}

std::string WizardLayoutNeedsTargetLine() {
  return ErrorLine(
      "a -wizard-style és a -wizard-size opcióhoz -inno kell (a képek annak a verziónak a méreteihez "
      "készülnek)");
}

std::string BackNeedsTargetLine() {
  return ErrorLine("a -back opcióhoz -inno 6.7 vagy újabb kell (a lapok háttérképét az Inno Setup 6.7-től olvassa)");
}

std::string BackDarkNeedsBackLine() { return ErrorLine("a -back-dark opcióhoz -back is kell"); }

std::string IconSizesLine(const converter::IconSizesFault& fault) {
  return ErrorLine("hibás -ico-sizes érték: " + IconSizesReason(fault));
}

std::string IconSizesReason(const converter::IconSizesFault& fault) {
  namespace kind = converter::icon_sizes;
  // There is no catch-all handler, so a new kind of IconSizesFault does not compile until it has a
  // sentence. std::visit needs one return type from all handlers, which is why the plain literal
  // is wrapped in std::string.
  return std::visit(platform::Overloaded{
                        [](const kind::NotASize& f) {
                          return "a(z) '" + f.item + "' nem ikonméret: 1 és " +
                                 std::to_string(converter::kLargestIconSize) + " közötti egész szám kell";
                        },
                        [](const kind::SizeTwice& f) {
                          return "a(z) " + std::to_string(f.size) + " px-es méret kétszer szerepel";
                        },
                        [](const kind::NoSize&) { return std::string("nincs megadva méret"); },
                    },
                    fault);
}

}  // namespace messages
