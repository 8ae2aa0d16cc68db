/*
 * Builds the console help as a list of lines without line breaks, leaving the printing to the
 * caller. HelpLines starts with the title, description and usage, then appends the caller's option
 * lines, the examples, the margin advice and the requirements; the order of the Append calls is
 * the order on screen. UsageLine and MarginRecommendations are separate because they are also
 * shown outside the help.
 */
#include "messages/help_text.h"

#include "converter/catalogue.h"
#include "converter/invocation.h"
#include "messages/product_title.h"

namespace messages {

std::string UsageLine() { return "Használat: orvik [opciók] <forrásfájl.svg|png|ico>"; }

namespace {

// `more` must not be the vector `lines` points to: inserting a vector's own range into itself is
// undefined.
void Append(std::vector<std::string>* lines, const std::vector<std::string>& more) {
  lines->insert(lines->end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::string> HelpLines(std::string_view version, const std::vector<std::string>& option_lines) {
  // The first example quotes the converter's default margin, so it follows a change of that value.
  // The picture sizes listed below are plain text and do not.
  const std::string margin = std::to_string(converter::kDefaultMargin);
  std::vector<std::string> lines = {
      ProductTitle(version),
      "",
      "Leírás:",
      "  A megadott képfájlból (PNG, SVG vagy ICO) elkészíti az összes szükséges",
      "  képfájlt egy Inno Setup telepítőhöz, beleértve:",
      "    - Alkalmazás ikon (.ico) - 256, 128, 64, 48, 32, 16 px",
      "    - Favicon (favicon.ico) - 48, 32, 16 px",
      "    - WizardImageFile képek (bal oldali nagy kép) - 96, 120, 144, 192 DPI",
      "    - WizardSmallImageFile képek (jobb felső sarok) - 55, 68, 80, 110 px",
      "",
      UsageLine(),
      "",
      "Opciók:",
  };
  // The list above ends with the heading "Opciók:", so these lines have to come next. An empty
  // list leaves the heading bare.
  Append(&lines, option_lines);
  // Ends with the heading that the margin advice, appended next, belongs under.
  Append(&lines, {
                     "",
                     "Példák:",
                     "  orvik logo.svg                     (trim + " + margin + "px margó)",
                     "  orvik -margin 20 logo.png          (trim + 20px margó)",
                     "  orvik -margin 0 logo.svg           (csak trim, 0px margó)",
                     "  orvik -margin 5% logo.png          (trim + a kép 5%-a margóként)",
                     "  orvik -no-trim logo.ico            (eredeti margó megtartása)",
                     "  orvik -no-favicon -no-small logo.svg",
                     "  orvik -bmp logo.svg                (BMP képek régebbi Inno Setuphoz)",
                     "  orvik -inno 6.6 logo.svg           (Inno Setup 6.6 méretei, 100%-250%)",
                     "  orvik -inno 6.6 -dark logo-dark.svg logo.svg",
                     "",
                     "Margó ajánlások:",
                 });
  Append(&lines, MarginRecommendations());
  Append(&lines, {
                     "",
                     "Követelmények:",
                     "  - ImageMagick 7.x (magick parancs elérhetősége a PATH-ban)",
                     std::string("  - ") + converter::kImageMagickDownloadPage,
                 });
  return lines;
}

// The pixel example is worked from the percentages: 5% of 256 is 12.8 and 10% is 25.6, rounded to
// 13-26px.
std::vector<std::string> MarginRecommendations() {
  return {
      "  Ajánlott margók a kép típusa szerint:",
      "    - Négyzetes logó: 5-10% margó (pl. 256px -> 13-26px)",
      "    - Kerek logó: 2-5% margó",
      "    - Szöveges logó: 10-15% margó",
      "    - Wizard képek: min. 10px margó a széleknél",
  };
}

}  // namespace messages
