/*
 * Checks StringLiterals on small C++ sources held in strings. One test compares only the texts
 * found, in source order, and the other also the line each literal begins on.
 */
#include "string_literals.h"

#include <gtest/gtest.h>

namespace source_checks {
namespace {

// Drops the line numbers, so that a row of the table lists nothing but texts.
std::vector<std::string> Texts(std::string_view source) {
  std::vector<std::string> texts;
  for (const StringLiteral& literal : StringLiterals(source)) texts.push_back(literal.text);
  return texts;
}

TEST(StringLiteralsTest, WhatCountsAsALiteral) {
  // Sources that contain )" themselves are written with escapes, as a plain R"( ... )" around them
  // would end there. In the character literal row, '"' must be skipped whole, or its quote would
  // open a string.
  const struct {
    const char* name;
    std::string source;
    std::vector<std::string> texts;
  } cases[] = {
      {"plain", R"(f("Hiba: ", x);)", {"Hiba: "}},
      {"two on a line", R"(a = "x" + b + "y";)", {"x", "y"}},
      {"escaped quote and backslash", R"(s = "a \"b\" \\"; t = "c";)", {R"(a \"b\" \\)", "c"}},
      {"line comment", "x = 1;  // \"not a literal\"\ny = \"z\";", {"z"}},
      {"block comment over lines", "/* \"no\"\n \"nor this\" */ \"yes\"", {"yes"}},
      {"comment marks inside a literal",
       R"(s = "// not a comment"; t = "/* nor */";)",
       {"// not a comment", "/* nor */"}},
      {"character literals", R"(c = '"'; d = '\''; e = "after";)", {"after"}},
      {"prefixed character literals", R"(u8'x' == U'"' ? L"wide" : u8"narrow")", {"wide", "narrow"}},
      {"digit separators", R"(n = 1'000'000; s = "after";)", {"after"}},
      {"raw string", "s = R\"(a \"quoted\" ) word)\";", {"a \"quoted\" ) word"}},
      {"raw string with a delimiter", "s = R\"x(a )\" b)x\"; t = \"c\";", {"a )\" b", "c"}},
      {"prefixed raw string", "s = u8R\"(text)\";", {"text"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(c.source), c.texts) << c.name;
}

TEST(StringLiteralsTest, LinesCountFromOne) {
  const std::vector<StringLiteral> literals =
      StringLiterals("\"one\"\n/* two\nlines */ \"three\"\ns = R\"(four\nfive)\"; \"six\"\n'\\n'; \"seven\"");
  // Stops the test on a wrong count, since the checks below index up to 4.
  ASSERT_EQ(literals.size(), 5u);
  EXPECT_EQ(literals[0].line, 1);
  EXPECT_EQ(literals[1].line, 3);
  EXPECT_EQ(literals[2].line, 4);
  EXPECT_EQ(literals[2].text, "four\nfive");
  EXPECT_EQ(literals[3].line, 5);
  EXPECT_EQ(literals[3].text, "six");
  EXPECT_EQ(literals[4].line, 6);
  EXPECT_EQ(literals[4].text, "seven");
}

}  // namespace
}  // namespace source_checks
