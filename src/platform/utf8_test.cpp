/*
 * Runs a table of byte sequences through the length and code point functions, which are used as a
 * pair, then checks replacement over a whole string.
 */
#include "platform/utf8.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Malformed cases leave out the code point; its default of 0 is what Utf8CodePoint gives for a
// length of 0.
struct Utf8Case {
  const char* what;
  std::string text;
  size_t want_length;            // of the sequence at the start
  char32_t want_code_point = 0;  // of a well-formed one
};

// Lets GoogleTest name a failing case by its description.
std::ostream& operator<<(std::ostream& os, const Utf8Case& c) { return os << c.what; }

// The "\xC3" and "a" literals are split because a hex escape would otherwise take the "a" as
// another digit.
const Utf8Case kUtf8Cases[] = {
    {"ASCII", "a", 1, U'a'},
    {"two bytes", "\xC3\xA9", 2, 0xE9},
    {"three bytes", "\xE2\x80\xA8", 3, 0x2028},
    {"last before surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
    {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
    {"lone continuation byte", "\x80", 0},
    {"overlong two bytes", "\xC1\xBF", 0},
    {"overlong three bytes", "\xE0\x9F\xBF", 0},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
    {"surrogate", "\xED\xA0\x80", 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"lead byte F5", "\xF5\x80\x80\x80", 0},
    {"truncated", "\xF0\x9F\x98", 0},
    {"continuation missing",
     "\xC3"
     "a",
     0},
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, SequenceLengthAndCodePoint) {
  const Utf8Case& c = GetParam();
  const size_t length = Utf8SequenceLength(c.text, 0);
  EXPECT_EQ(length, c.want_length);
  EXPECT_EQ(Utf8CodePoint(c.text, 0, length), c.want_code_point);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, testing::ValuesIn(kUtf8Cases));

// E2 82 begins a three-byte sequence that "b" cuts short: each of the two bytes becomes its own EF
// BF BD, and "b" is kept.
TEST(ReplaceInvalidUtf8, ReplacesEachInvalidByte) {
  EXPECT_EQ(ReplaceInvalidUtf8("a\xC3\xA9\xE2\x82"
                               "b\xFF"),
            "a\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
