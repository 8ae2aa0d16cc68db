/*
 * Checks how a picture's format is told from its bytes and then mapped to a coder, an extension
 * and a source kind. Two tests hand byte strings straight to SniffImageFormat(), one walks a table
 * of mappings in both directions, and the last goes through real files in a temporary folder.
 * Accepted heads stand beside near misses, so a signature made too loose can fail a case just as a
 * broken one does. The tests share nothing but the helpers that build heads, so their order does
 * not matter.
 */
#include "converter/image_signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace converter {
namespace {

// Takes ints because a value such as 0xFF does not fit a signed char in a braced list; the cast
// turns it into the byte FF. Appending one byte at a time also keeps zeros, at which a plain
// literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// A BMP's start: "BM", the file's size, two reserved words, the pixels'
// offset and then the info header's size.
std::string BmpHead(int info_size) {
  // 2 + 12 bytes put the info header's size at byte 14, where the signature looks for it. Just its
  // lowest byte is filled, so info_size must stay below 256: 124 becomes 7C 00 00 00.
  return "BM" + Bytes({0x46, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}) + Bytes({info_size, 0, 0, 0}) + std::string(40, '\0');
}

// A std::string made from a bare literal stops at the first zero byte, so heads that need one
// carry an explicit length or come from Bytes(): without the 4, the "II*" head would lose its last
// byte. The gif87a head has no length and is seven bytes long, which is still enough for its
// signature.
TEST(ImageSignatureTest, EachFormatByItsFirstBytes) {
  const struct {
    std::string name;
    std::string head;
    PictureFormat format;
  } cases[] = {
      {"png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(17, '\0'), PictureFormat::kPng},
      {"gif87a", "GIF87a\x01\0", PictureFormat::kGif},
      {"gif89a", "GIF89a", PictureFormat::kGif},
      {"jpeg", Bytes({0xFF, 0xD8, 0xFF, 0xE0}), PictureFormat::kJpeg},
      {"bmp v3", BmpHead(40), PictureFormat::kBmp},
      {"bmp v5", BmpHead(124), PictureFormat::kBmp},
      {"bmp os/2", BmpHead(12), PictureFormat::kBmp},
      {"tiff little-endian", std::string("II*\0", 4), PictureFormat::kTiff},
      {"tiff big-endian", std::string("MM\0*", 4), PictureFormat::kTiff},
      {"bigtiff", std::string("II+\0", 4), PictureFormat::kTiff},
      {"webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), PictureFormat::kWebp},
      {"ico", Bytes({0, 0, 1, 0, 1, 0}), PictureFormat::kIco},
      {"svgz", Bytes({0x1F, 0x8B, 0x08, 0}), PictureFormat::kSvgz},
      {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", PictureFormat::kSvg},
      {"svg with declaration, bom, comment, doctype",
       "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > comment -->\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
       "\"x>y\" [\n<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n]>\n<?pi x?>\n  <svg\n width=\"1\"/>",
       PictureFormat::kSvg},
      {"svg with a prefix", "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"/>", PictureFormat::kSvg},
      {"svg tag closed at once", "<svg>", PictureFormat::kSvg},
      // Not pictures, or not pictures of a listed format.
      {"empty", "", PictureFormat::kUnknown},
      {"text", "hello", PictureFormat::kUnknown},
      {"msl", "<?xml version=\"1.0\"?><image><read filename=\"/etc/x.png\"/></image>", PictureFormat::kUnknown},
      {"mvg", "push graphic-context\nviewbox 0 0 10 10\nimage over 0,0 0,0 '/x.png'\n", PictureFormat::kUnknown},
      {"html", "<!DOCTYPE html><html><svg/></html>", PictureFormat::kUnknown},
      {"svg element not the root", "<x><svg/></x>", PictureFormat::kUnknown},
      {"a longer name", "<svgx/>", PictureFormat::kUnknown},
      {"name cut off", "<sv", PictureFormat::kUnknown},
      {"comment never closed", "<!-- <svg/>", PictureFormat::kUnknown},
      {"doctype never closed", "<!DOCTYPE svg [ <svg/>", PictureFormat::kUnknown},
      {"text before the root", "x<svg/>", PictureFormat::kUnknown},
      {"bmp with a wrong info size", BmpHead(41), PictureFormat::kUnknown},
      {"bm alone", "BM", PictureFormat::kUnknown},
      {"ico without images", Bytes({0, 0, 1, 0, 0, 0}), PictureFormat::kUnknown},
      {"cursor", Bytes({0, 0, 2, 0, 1, 0}), PictureFormat::kUnknown},
      {"riff of another kind", std::string("RIFF\x10\0\0\0WAVEfmt ", 16), PictureFormat::kUnknown},
      {"png signature cut", std::string("\x89PNG\r\n\x1a", 7), PictureFormat::kUnknown},
      {"label pseudo-format", "label:@/etc/passwd", PictureFormat::kUnknown},
  };
  // EXPECT lets the loop go on after a mismatch, and the name says which row failed.
  for (const auto& c : cases) EXPECT_EQ(SniffImageFormat(c.head), c.format) << c.name;
}

// What stands before the root element counts only within the window.
TEST(ImageSignatureTest, TheRootElementMustStartWithinTheWindow) {
  // The comment is 4 + 65536 + 3 bytes long, so its closing mark lies past the window and the root
  // element after it.
  const std::string padding = "<!--" + std::string(kSignatureWindow, ' ') + "-->";
  // The whole string, longer than the window, is passed in: the sniffer itself has to stop at the
  // limit, not rely on its caller to cut the head.
  EXPECT_EQ(SniffImageFormat(padding + "<svg/>"), PictureFormat::kUnknown);
  // 65529 blanks and the six bytes of the tag make 65535, so the root element ends one byte short
  // of the window.
  EXPECT_EQ(SniffImageFormat(std::string(kSignatureWindow - 7, ' ') + "<svg/>"), PictureFormat::kSvg);
}

TEST(ImageSignatureTest, CodersAndExtensionsOfEachFormat) {
  const struct {
    PictureFormat format;
    std::string coder;
    std::string extension;
    SourceKind kind;
  } cases[] = {
      {PictureFormat::kPng, "png", ".png", SourceKind::kRaster},
      {PictureFormat::kGif, "gif", ".gif", SourceKind::kRaster},
      {PictureFormat::kJpeg, "jpeg", ".jpg", SourceKind::kRaster},
      {PictureFormat::kBmp, "bmp", ".bmp", SourceKind::kRaster},
      {PictureFormat::kTiff, "tiff", ".tif", SourceKind::kRaster},
      {PictureFormat::kWebp, "webp", ".webp", SourceKind::kRaster},
      {PictureFormat::kIco, "ico", ".ico", SourceKind::kIcon},
      {PictureFormat::kSvg, "svg", ".svg", SourceKind::kVector},
      {PictureFormat::kSvgz, "svgz", ".svgz", SourceKind::kVector},
  };
  // Each row is checked forwards, from format to coder, extension and kind, and then back from its
  // extension. A new format needs a row here, as the loop covers just what the table lists.
  for (const auto& c : cases) {
    EXPECT_EQ(CoderOf(c.format), c.coder);
    EXPECT_EQ(ExtensionOf(c.format), c.extension);
    EXPECT_EQ(KindOf(c.format), c.kind) << c.coder;
    EXPECT_EQ(FormatOfExtension(c.extension), c.format) << c.extension;
  }
  EXPECT_EQ(FormatOfExtension(".PNG"), PictureFormat::kPng);
  // Just the one spelling that ExtensionOf() gives is read back, so ".jpeg" is unknown although
  // ".jpg" is JPEG. The match is on the whole extension: ".png[0]" must not pass as PNG.
  for (const char* other : {"", ".jpeg", ".txt", ".png[0]", ".%d"}) {
    EXPECT_EQ(FormatOfExtension(other), PictureFormat::kUnknown) << other;
  }
  EXPECT_EQ(CoderOf(PictureFormat::kUnknown), "");
}

TEST(ImageSignatureTest, AFileIsSniffedByItsBytes) {
  testing_support::TempDir work;
  // The name says PNG and the content is SVG, so the result shows which of the two decided.
  testing_support::WriteFile(work.path() / "logo.png", "<svg/>");
  PictureFormat format = PictureFormat::kUnknown;
  ASSERT_TRUE(SniffImageFile(work.str("logo.png"), &format).ok());
  EXPECT_EQ(format, PictureFormat::kSvg);
  const Fault missing = SniffImageFile(work.str("none.png"), &format);
  // get_if gives null when the fault is of another kind; the ASSERT below then ends the test
  // before the pointer is used.
  const auto* unreadable = std::get_if<fault::FileUnreadable>(&missing);
  ASSERT_NE(unreadable, nullptr);
  EXPECT_EQ(unreadable->path, work.str("none.png"));
}

}  // namespace
}  // namespace converter
