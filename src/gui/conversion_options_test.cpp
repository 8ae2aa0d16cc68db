/*
 * Checks how a run's options are made from the window's fields, each test calling a function of
 * the header with literal input and comparing what comes back. Two tests walk tables of cases, one
 * for trimming text and one for bounding the margin; the third builds whole option records, where
 * both rules meet the switches. The last covers the line that closes a log. The tests share no
 * state, so their order does not matter.
 */
#include "gui/conversion_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace gui {
namespace {

// A hex escape in a literal takes in every hex digit that follows it, so a new row must not put
// 0-9 or a-f right after one.
TEST(ConversionOptionsTest, TrimSpace) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\r\n\v\fC:\\img\\logo.png \t", "C:\\img\\logo.png"},
      {"C:\\my pics\\logo.png", "C:\\my pics\\logo.png"},  // blanks inside stay
      {"\xC2\xA0logo.png\xE3\x80\x80", "logo.png"},       // U+00A0 and U+3000
      {"\xE2\x80\x82logo.png\xE2\x80\xAF", "logo.png"},   // U+2002 and U+202F
      {"\xC2\x85x\xE2\x80\xA8", "x"},                     // U+0085 and U+2028
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},                 // U+200B is no space
      {"áé ", "áé"},
      {" \xFF", "\xFF"},                                  // a stray byte is kept
      {"\xE2\x80", "\xE2\x80"},                           // so is a cut sequence
  };
  for (const auto& c : cases) EXPECT_EQ(TrimSpace(c.in), c.out) << c.in;
}

// Converting NaN, an infinity or 1e300 to int64_t is undefined in C++, so those rows need the
// range settled while the value is still a double.
TEST(ConversionOptionsTest, MarginIsTruncatedAndHeldInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int64_t margin;
  } cases[] = {
      {13, 13}, {0, 0}, {100, 100}, {12.9, 12}, {99.99, 99}, {0.5, 0}, {-0.5, 0}, {-7, 0},
      {100.5, 100}, {1e300, 100}, {inf, 100}, {-inf, 0}, {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MarginFromValue(c.value), c.margin) << c.value;
}

TEST(ConversionOptionsTest, OptionsFromTheFields) {
  std::vector<std::string> logged;
  // Neighbouring switches get opposite values, so a mix-up between two adjacent ones shows; bmp
  // keeps its default, false.
  const pipeline::Options options = BuildOptions(
      ConversionFields{.source_text = "  C:\\img\\logo.svg\t", .output_text = " \t ", .margin_value = 21.7,
                       .no_trim = true, .no_ico = false, .no_favicon = true, .no_wizard = false, .no_small = true},
      [&](const std::string& line) { logged.push_back(line); });
  EXPECT_EQ(options.Source, "C:\\img\\logo.svg");
  EXPECT_EQ(options.OutputDir, "");  // blanks only: the source's folder
  EXPECT_EQ(options.Margin, 21);
  EXPECT_TRUE(options.NoTrim);
  EXPECT_FALSE(options.NoIco);
  EXPECT_TRUE(options.NoFavicon);
  EXPECT_FALSE(options.NoWizard);
  EXPECT_TRUE(options.NoSmall);
  EXPECT_FALSE(options.Bmp);
  EXPECT_FALSE(options.Verbose);
  // Calling the stored callback shows that it reaches the vector captured by reference above.
  options.log("sor");
  EXPECT_EQ(logged, std::vector<std::string>{"sor"});

  // The second record turns every switch on and passes a null callback, which is never called
  // here.
  const pipeline::Options all = BuildOptions(
      ConversionFields{.source_text = "a.png", .output_text = " D:\\ki ", .margin_value = 13, .no_trim = true,
                       .no_ico = true, .no_favicon = true, .no_wizard = true, .no_small = true, .bmp = true},
      nullptr);
  EXPECT_EQ(all.OutputDir, "D:\\ki");
  EXPECT_TRUE(all.NoTrim && all.NoIco && all.NoFavicon && all.NoWizard && all.NoSmall && all.Bmp);
}

TEST(ConversionOptionsTest, ClosingLine) {
  EXPECT_EQ(ClosingLine(platform::Status::Ok()), "\r\nKész!");
  EXPECT_EQ(ClosingLine(platform::Status::Error("a 'x.png' fájl nem található")),
            "\r\nHiba: a 'x.png' fájl nem található");
}

}  // namespace
}  // namespace gui
