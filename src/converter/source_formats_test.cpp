/*
 * Pins down how a source's name alone decides its handling: the kind its extension selects, which
 * extensions count as named or as dropped, and which are tried for a bare name.
 */
#include "converter/source_formats.h"

#include <gtest/gtest.h>

#include "platform/ascii.h"

namespace converter {
namespace {

TEST(SourceFormatsTest, KindByExtensionInAnyCase) {
  const struct {
    std::string source;
    SourceKind kind;
  } cases[] = {
      {"logo.svg", SourceKind::kVector},    {"C:\\img\\LOGO.SVG", SourceKind::kVector},
      {"logo.svgz", SourceKind::kVector},   {"logo.SvgZ", SourceKind::kVector},
      {"logo.ico", SourceKind::kIcon},      {"/img/Logo.ICO", SourceKind::kIcon},
      {"logo.png", SourceKind::kRaster},    {"logo.jpg", SourceKind::kRaster},
      {"logo.icon", SourceKind::kRaster},   {"logo", SourceKind::kRaster},
      {"my.svg/logo", SourceKind::kRaster},  // the dot is in a folder's name
  };
  for (const auto& c : cases) EXPECT_EQ(KindOfSource(c.source), c.kind) << c.source;
}

TEST(SourceFormatsTest, NamedExtensions) {
  for (const char* named : {".png", ".svg", ".svgz", ".ico", ".PNG", ".Svg", ".SVGZ", ".IcO"}) {
    EXPECT_TRUE(IsNamedSourceExtension(named)) << named;
    // Of the named extensions only .svgz must not count as dropped. The name is lowered first, so
    // ".SVGZ" expects false and ".IcO" true.
    EXPECT_EQ(IsDroppedSourceExtension(named), platform::ToLowerAscii(named) != ".svgz") << named;
  }
  // Near misses: a shortened, a lengthened and a dotless extension must fail, so only a whole
  // match counts.
  for (const char* other : {"", ".", ".jpg", ".icon", ".sv", ".pngx", "png"}) {
    EXPECT_FALSE(IsNamedSourceExtension(other)) << other;
  }
}

TEST(SourceFormatsTest, ABareNameTriesSvgPngIcoInThatOrder) {
  EXPECT_EQ(ExtensionsForBareSource(), (std::vector<std::string>{".svg", ".png", ".ico"}));
}

}  // namespace
}  // namespace converter
