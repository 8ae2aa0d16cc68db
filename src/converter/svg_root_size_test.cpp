#include "converter/svg_root_size.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace converter {
namespace {

std::string Svg(const std::string& attributes) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "><rect width=\"10\" height=\"10\"/></svg>";
}

// The sizes rsvg-convert 2.54 draws these documents at when given no size
// (rounded up to whole pixels there; here the exact CSS pixels).
TEST(SvgRootSize, ReadsTheUnitsAsLibrsvgDoes) {
  struct Case {
    std::string document;
    SvgSize want;
  };
  const Case cases[] = {
      {Svg("width=\"282pt\" height=\"282pt\" viewBox=\"0 0 282 282\""), {376, 376}},  // vim-common's gvim.svg
      {Svg("width=\"10em\" height=\"5ex\""), {120, 30}},
      {Svg("width=\"2in\" height=\"1cm\""), {192, 96 / 2.54}},
      {Svg("width=\"30mm\" height=\"3pc\""), {30 * 96 / 25.4, 48}},
      {Svg("width=\"12.5px\" height=\"1e1\""), {12.5, 10}},
      {Svg("viewBox=\"0 0 48 32\""), {48, 32}},
      {Svg("viewBox=\"0,0,48,32\""), {48, 32}},
      {Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 40 20\""), {40, 20}},
      {Svg("width=\"64\" viewBox=\"0 0 32 16\""), {64, 32}},
      {Svg("height=\"50\" viewBox=\"0 0 32 16\""), {100, 50}},
      {Svg("width = '48' height= \"48\""), {48, 48}},
      // A prolog of declaration, comments, a processing instruction and a
      // DOCTYPE without an internal subset; a byte order mark; a prefix.
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<?xml-stylesheet href=\"a.css\"?>\n"
       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
           Svg("width=\"16\" height=\"24\""),
       {16, 24}},
      {"<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"9\"/>", {8, 9}},
  };
  for (const Case& c : cases) {
    const std::optional<SvgSize> size = SvgRootSize(c.document);
    ASSERT_TRUE(size.has_value()) << c.document;
    EXPECT_NEAR(size->width, c.want.width, 1e-9) << c.document;
    EXPECT_NEAR(size->height, c.want.height, 1e-9) << c.document;
  }
}

// Whatever cannot be told for sure gives nothing (ImageMagick is asked).
TEST(SvgRootSize, RefusesWhatItCannotTellForSure) {
  const std::string deep_prolog =
      "<!--" + std::string(kSvgRootReadLimit, 'x') + "-->" + Svg("width=\"5\" height=\"5\"");
  const std::string many_attributes = [] {
    std::string attributes;
    for (int i = 0; i < 300; ++i) attributes += "a" + std::to_string(i) + "=\"1\" ";
    return Svg(attributes + "width=\"5\" height=\"5\"");
  }();
  const std::string cases[] = {
      "",
      "not a document",
      Svg(""),                                                  // no size at all
      Svg("width=\"50%\" height=\"50%\" viewBox=\"0 0 4 4\""),  // a share of an unknown viewport
      Svg("width=\"100%\" height=\"48\" viewBox=\"0 0 4 4\""),
      Svg("width=\"48\""),                                    // one side and no viewBox
      Svg("width=\"48\" height=\"48\" viewBox=\"0 0 0 4\""),  // an empty viewBox
      Svg("width=\"48\" height=\"48\" viewBox=\"0 0 4\""),
      Svg("width=\"48vw\" height=\"48\""),  // a unit librsvg sizes by a viewport
      Svg("width=\"0\" height=\"48\""),
      Svg("width=\"-4\" height=\"48\""),
      Svg("width=\"2e6\" height=\"48\""),  // beyond a million pixels
      Svg("width=\"1e999\" height=\"48\""),
      Svg("width=\"nan\" height=\"48\""),
      Svg("width=\"0x30\" height=\"48\""),
      Svg("width=\"48\" width=\"49\" height=\"48\""),  // an attribute twice
      Svg("width=\"&w;\" height=\"48\""),              // an entity the DOCTYPE may define
      "<!DOCTYPE svg [<!ENTITY w \"48\">]>" + Svg("width=\"48\" height=\"48\""),
      "<html><svg width=\"48\" height=\"48\"/></html>",  // the root is no svg
      "<svg width=\"48\" height=\"48\"",                 // the tag never ends
      "<svg width=\"48\"height=\"48\">",                 // attributes run together
      "<svg width=\"48 height=48>",
      "\x1f\x8b\x08",
      deep_prolog,
      many_attributes,
  };
  for (const std::string& document : cases) {
    EXPECT_EQ(SvgRootSize(document), std::nullopt) << document.substr(0, 120);
  }
}

TEST(SvgRootSize, ReadsAFileAndLeavesACompressedOneToImageMagick) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() / "a.svg", Svg("width=\"3pc\" height=\"48\""));
  testing_support::WriteFile(dir.path() / "a.svgz",
                             std::string("\x1f\x8b\x08\x00", 4) + Svg("width=\"4\" height=\"4\""));
  EXPECT_EQ(ReadSvgRootSize(dir.str("a.svg")), (SvgSize{48, 48}));
  EXPECT_EQ(ReadSvgRootSize(dir.str("a.svgz")), std::nullopt);
  EXPECT_EQ(ReadSvgRootSize(dir.str("missing.svg")), std::nullopt);
}

}  // namespace
}  // namespace converter
