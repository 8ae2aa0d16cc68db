#include "platform/ascii.h"

#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every byte: only A-Z and a-z change, each into the other case; the bytes
// around them ('@', '[', '`', '{'), digits, controls and every byte of 0x80
// and up stay.
TEST(AsciiTest, OnlyTheTwentySixLettersChangeCase) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool upper = byte >= 'A' && byte <= 'Z';
    const bool lower = byte >= 'a' && byte <= 'z';
    EXPECT_EQ(ToLowerAscii(c), upper ? static_cast<char>(byte + 32) : c) << byte;
    EXPECT_EQ(ToUpperAscii(c), lower ? static_cast<char>(byte - 32) : c) << byte;
  }
}

TEST(AsciiTest, TextKeepsItsUtf8Letters) {
  EXPECT_EQ(ToLowerAscii(std::string("LOGO.PNG")), "logo.png");
  // ÁRVÍZ.Svg: Á and Í stay capitals.
  EXPECT_EQ(ToLowerAscii(std::string("\xC3\x81RV\xC3\x8DZ.Svg")), "\xC3\x81rv\xC3\x8Dz.svg");
  EXPECT_EQ(ToLowerAscii(std::string("")), "");
}

}  // namespace
}  // namespace platform
