/*
 * Feeds SvgCoderIsLibrsvg literal lists and checks its three answers: true, false and nothing.
 */
#include "tools/format_list.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// The lines as the two ImageMagicks of our machines print them.
TEST(FormatListTest, TheFormatListTellsWhoDrawsSvg) {
  const std::string debian =
      "   Format  Module    Mode  Description\n"
      "-------------------------------------------------------------------------------\n"
      "     MSVG  SVG       rw+   ImageMagick's own SVG internal renderer\n"
      "      SVG  SVG       rw+   Scalable Vector Graphics (XML 2.9.14)\n"
      "     SVGZ  SVG       rw+   Compressed Scalable Vector Graphics (XML 2.9.14)\n";
  // The carriage return stays at the end of each line the parser sees, which does not disturb a
  // search for RSVG within it.
  const std::string windows =
      "     MSVG  SVG       rw+   ImageMagick's own SVG internal renderer\r\n"
      "      SVG  SVG       rw+   Scalable Vector Graphics (RSVG 2.40.20)\r\n"
      "     SVGZ  SVG       rw+   Compressed Scalable Vector Graphics (RSVG 2.40.20)\r\n";
  EXPECT_EQ(SvgCoderIsLibrsvg(debian), false);
  // MSVG comes first and names no RSVG, so true shows that the SVG line was read.
  EXPECT_EQ(SvgCoderIsLibrsvg(windows), true);
  // Here the mode follows the name directly, as only the first word is compared.
  EXPECT_EQ(SvgCoderIsLibrsvg("      SVG* rw+   Scalable Vector Graphics (RSVG 2.52.5)\n"), true);
  EXPECT_EQ(SvgCoderIsLibrsvg("      PNG* PNG       rw-   Portable Network Graphics\n"), std::nullopt);
  EXPECT_EQ(SvgCoderIsLibrsvg(""), std::nullopt);
}

}  // namespace
}  // namespace tools
