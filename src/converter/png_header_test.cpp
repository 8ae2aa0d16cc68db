/*
 * Feeds hand-built header bytes to the PNG size reader: two valid sizes, then one defect at a time
 * in an otherwise valid header, and last a file that cannot be opened.
 */
#include "converter/png_header.h"

#include <gtest/gtest.h>

#include <string>

namespace converter {
namespace {

// The signature and the IHDR chunk's head as a PNG file begins.
std::string Header(const std::string& width, const std::string& height) {
  // The explicit lengths are needed because the literals contain zero bytes, at which a plain C
  // string would end.
  return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) + width + height +
         std::string("\x08\x06\0\0\0", 5);
}

TEST(PngHeaderTest, SizeFromTheHeaderAlone) {
  EXPECT_EQ(PngSizeInHeader(Header(std::string("\0\0\x10\0", 4), std::string("\0\0\x10\0", 4))),
            (ImageSize{4096, 4096}));
  // 0x4e20 is 20000 and 0x14 is 20; unequal sides would show width and height swapped.
  EXPECT_EQ(PngSizeInHeader(Header(std::string("\0\0\x4e\x20", 4), std::string("\0\0\0\x14", 4))),
            (ImageSize{20000, 20}));
  const std::string valid = Header(std::string("\0\0\0\x20", 4), std::string("\0\0\0\x20", 4));
  EXPECT_EQ(PngSizeInHeader(valid.substr(0, 23)), std::nullopt);  // cut short
  // Six bytes replace six, so the length and the IHDR name stay right and the signature alone is
  // wrong.
  EXPECT_EQ(PngSizeInHeader("GIF89a" + valid.substr(6)), std::nullopt);
  std::string other_chunk = valid;
  other_chunk.replace(12, 4, "IDAT");
  EXPECT_EQ(PngSizeInHeader(other_chunk), std::nullopt);
  EXPECT_EQ(PngSizeInHeader(Header(std::string("\0\0\0\0", 4), std::string("\0\0\0\x20", 4))), std::nullopt);
  EXPECT_EQ(ReadPngSize("/no/such/file.png"), std::nullopt);
}

}  // namespace
}  // namespace converter
