/*
 * Checks how the raw contents of the window's fields become what a conversion runs on. Typed text
 * loses its outer blanks, the margin is brought into range as whole pixels or as a share, and the
 * "no_" boxes are turned round into outputs that are on. An Inno Setup target then decides the
 * bitmap format and which of the optional sources count. The tests build a ConversionFields and
 * read the resulting request or output selection; no image is converted, and the only tool call is
 * the version query to the fake.
 */
#include "gui/convert_button_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "config/config.h"
#include "fake_image_tool.h"
#include "tools/version_query.h"

namespace gui {
namespace {

using testing_support::FakeImageTool;

// The request of `fields`, its runs going to a fake that is never asked.
pipeline::Request RequestFromFields(const ConversionFields& fields) {
  // The qualifier picks the two-argument function under test, which shares its name with this
  // helper. Each call gets a fresh fake with no program added, so requests share no recorded
  // calls.
  return gui::RequestFromFields(fields, std::make_shared<FakeImageTool>());
}

TEST(ConvertButtonFieldsTest, TrimSpace) {
  // Rows with \x escapes need care when edited: a hex escape takes in every hex digit after it, so
  // text starting with a to f straight after one would change the byte. The multi-byte rows show
  // that trimming goes by whole UTF-8 characters: U+200B shares its first two bytes with U+2002
  // and still stays.
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\r\n\v\fC:\\img\\logo.png \t", "C:\\img\\logo.png"},
      {"C:\\my pics\\logo.png", "C:\\my pics\\logo.png"},  // blanks inside stay
      {"\xC2\xA0logo.png\xE3\x80\x80", "logo.png"},        // U+00A0 and U+3000
      {"\xE2\x80\x82logo.png\xE2\x80\xAF", "logo.png"},    // U+2002 and U+202F
      {"\xC2\x85x\xE2\x80\xA8", "x"},                      // U+0085 and U+2028
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},                  // U+200B is no space
      {"áé ", "áé"},
      {" \xFF", "\xFF"},         // a stray byte is kept
      {"\xE2\x80", "\xE2\x80"},  // so is a cut sequence
  };
  for (const auto& c : cases) EXPECT_EQ(TrimSpace(c.in), c.out) << c.in;
}

TEST(ConvertButtonFieldsTest, MarginIsTruncatedAndHeldInRange) {
  // Converting an infinite, NaN or far too large double to an integer is undefined in C++, so the
  // range has to be settled before the cast. NaN needs its own care, as it compares false with
  // both bounds; it is to give 0.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int64_t margin;
  } cases[] = {
      {13, 13}, {0, 0},       {100, 100},   {12.9, 12}, {99.99, 99}, {0.5, 0},          {-0.5, 0},
      {-7, 0},  {100.5, 100}, {1e300, 100}, {inf, 100}, {-inf, 0},   {std::nan(""), 0},
  };
  // The fraction is cut, not rounded: 99.99 gives 99, and -0.5 gives 0 like any other value below
  // the range.
  for (const auto& c : cases) EXPECT_EQ(MarginFromValue(c.value), c.margin) << c.value;
}

TEST(ConvertButtonFieldsTest, MarginShareIsHeldInRange) {
  // Unlike the pixel margin, a share keeps its fraction: 7.5 stays 7.5, while 45.01 is already
  // held at 45.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value, share;
  } cases[] = {
      {5, 5}, {7.5, 7.5}, {0, 0}, {45, 45}, {45.01, 45}, {50, 45}, {-0.5, 0}, {inf, 45}, {-inf, 0}, {std::nan(""), 0},
  };
  // NaN equals nothing, itself included, so the last row passes only if a real 0 comes back.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(MarginShareFromValue(c.value), c.share) << c.value;
}

// The margin field's share reaches the request as the engine's share; pixels
// leave it unset.
TEST(ConvertButtonFieldsTest, MarginShareFromTheFields) {
  // An unset share and a share of 0 are different requests: the first leaves the pixels in charge,
  // the second is still a share. The row with 60 shows that the limit of 45 is applied on the way
  // to the request.
  const struct {
    std::optional<double> field;
    std::optional<double> request;
  } cases[] = {{std::nullopt, std::nullopt}, {5, 5}, {7.25, 7.25}, {0, 0}, {60, 45}};
  for (const auto& c : cases) {
    const pipeline::Request request =
        RequestFromFields(ConversionFields{.source_text = "a.png", .margin_value = 21, .margin_percent = c.field});
    // The -1 only labels the unset row in a failure message; no row uses it as a share.
    EXPECT_EQ(request.margin_percent, c.request) << c.field.value_or(-1);
    EXPECT_EQ(request.margin, 21) << "the pixels stay as the field had them";
  }
}

TEST(ConvertButtonFieldsTest, RequestFromTheFields) {
  // Neighbouring boxes hold opposite values, so a box wired to the output next to it would show
  // up. The margin of 21.7 also passes through the truncation and arrives as 21.
  const pipeline::Request request = RequestFromFields(ConversionFields{.source_text = "  C:\\img\\logo.svg\t",
                                                                       .output_text = " \t ",
                                                                       .margin_value = 21.7,
                                                                       .no_trim = true,
                                                                       .no_ico = false,
                                                                       .no_favicon = true,
                                                                       .no_wizard = false,
                                                                       .no_small = true});
  EXPECT_EQ(request.source, "C:\\img\\logo.svg");
  EXPECT_EQ(request.output_dir, "");  // blanks only: the source's folder
  EXPECT_EQ(request.margin, 21);
  EXPECT_FALSE(request.trim);
  EXPECT_TRUE(request.outputs.app_icon);
  EXPECT_FALSE(request.outputs.favicon);
  EXPECT_TRUE(request.outputs.wizard_images);
  EXPECT_FALSE(request.outputs.wizard_small_images);
  EXPECT_EQ(request.outputs.bitmap_format, converter::BitmapFormat::kPng);
  // What the window's runs all share.
  EXPECT_TRUE(request.make_transparent);
  EXPECT_TRUE(request.absolute_given_dot);
  EXPECT_TRUE(request.create_source_folder);
  EXPECT_TRUE(request.find_imagemagick);

  // The icon and wizard boxes, clear in the first request, are ticked here; the favicon, small
  // picture and trim boxes are seen clear in the untouched request below. Between the three
  // requests each box is checked both ways.
  const pipeline::Request all = RequestFromFields(ConversionFields{.source_text = "a.png",
                                                                   .output_text = " D:\\ki ",
                                                                   .margin_value = 13,
                                                                   .no_trim = true,
                                                                   .no_ico = true,
                                                                   .no_favicon = true,
                                                                   .no_wizard = true,
                                                                   .no_small = true,
                                                                   .bmp = true});
  EXPECT_EQ(all.output_dir, "D:\\ki");
  EXPECT_EQ(all.outputs.bitmap_format, converter::BitmapFormat::kBmp);
  EXPECT_FALSE(all.trim || all.outputs.app_icon || all.outputs.favicon || all.outputs.wizard_images ||
               all.outputs.wizard_small_images);

  // Untouched fields: the catalogue's default margin, everything on.
  const pipeline::Request untouched = RequestFromFields(ConversionFields{.source_text = "a.png"});
  EXPECT_EQ(untouched.margin, converter::kDefaultMargin);
  EXPECT_EQ(untouched.margin_percent, std::nullopt);
  EXPECT_TRUE(untouched.trim && untouched.outputs.app_icon && untouched.outputs.favicon &&
              untouched.outputs.wizard_images && untouched.outputs.wizard_small_images);
}

// The run's ImageMagick is the one the settings name, asked for its version
// through the run's tool with its window hidden; its commands are not
// echoed. Without an answer to the version query there is none.
TEST(ConvertButtonFieldsTest, ImageMagickOfTheSettingsThroughTheRunsTool) {
  const auto fake = std::make_shared<FakeImageTool>();
  // The fake has to know the program under the same path as the settings, and before the lookup
  // below, to answer the version query as ImageMagick.
  fake->AddProgram("C:\\IM\\magick.exe");
  config::SetMagickPath("C:\\IM\\magick.exe");
  // Calls the two-argument function directly, because the test must keep hold of the fake to read
  // its calls and change its answers.
  const pipeline::Request request = gui::RequestFromFields(ConversionFields{.source_text = "a.png"}, fake);
  const std::optional<converter::InvocationContext> context = request.find_imagemagick();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->Tool, fake);
  EXPECT_FALSE(context->EchoCommand);
  EXPECT_TRUE(context->HiddenWindow);
  ASSERT_TRUE(context->ResolveProgram);
  EXPECT_EQ(context->ResolveProgram(), "C:\\IM\\magick.exe");
  const std::vector<FakeImageTool::Call> calls = fake->Calls();
  // One call in total: building the request asks nothing, and neither does ResolveProgram, which
  // has already run by now. Only find_imagemagick starts the tool.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "C:\\IM\\magick.exe");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"-version"});
  EXPECT_TRUE(calls[0].options.hidden_window);
  EXPECT_EQ(calls[0].options.timeout, tools::kVersionQueryTimeLimit);

  // The same request is asked a second time. It must query the tool again, not reuse its first
  // answer, for the failing status to count.
  fake->script.version_status = 1;
  EXPECT_FALSE(request.find_imagemagick());
  // The path is kept by the settings, not by this test, so it is cleared for the tests that run
  // after it.
  config::SetMagickPath("");
}

// The "Inno Setup:" choice: a target's format whatever the BMP box says, and
// the dark source, trimmed, only for a target that shows dark pages.
TEST(ConvertButtonFieldsTest, TargetAndDarkSource) {
  using converter::BitmapFormat;
  using converter::InnoSetupVersion;
  // Where a target is set, the box mostly contradicts it: 6.4 gives BMP with the box clear, 6.5.2
  // gives PNG with it ticked. The dark path given without a target, or to 6.4 and 6.5.2, must be
  // dropped though the field is filled.
  const struct {
    const char* name;
    std::optional<InnoSetupVersion> target;
    bool bmp;
    std::string dark_text;
    BitmapFormat format;
    std::string dark_source;
  } cases[] = {
      {"no target: the box's PNG, no dark source", std::nullopt, false, "C:\\d.png", BitmapFormat::kPng, ""},
      {"no target: the box's BMP", std::nullopt, true, "", BitmapFormat::kBmp, ""},
      {"6.4 reads BMP only", InnoSetupVersion{6, 4}, false, "C:\\d.png", BitmapFormat::kBmp, ""},
      {"6.5.2 reads PNG, the box ticked", InnoSetupVersion{6, 5, 2}, true, "C:\\d.png", BitmapFormat::kPng, ""},
      {"6.6 with a dark source", InnoSetupVersion{6, 6}, true, " \tC:\\d.svg \r\n", BitmapFormat::kPng, "C:\\d.svg"},
      {"6.6 without one", InnoSetupVersion{6, 6}, false, " \t ", BitmapFormat::kPng, ""},
  };
  for (const auto& c : cases) {
    const ConversionFields fields{
        .source_text = "a.png", .bmp = c.bmp, .inno_target = c.target, .dark_source_text = c.dark_text};
    const pipeline::Request request = RequestFromFields(fields);
    EXPECT_EQ(request.outputs.inno_target, c.target) << c.name;
    EXPECT_EQ(request.outputs.bitmap_format, c.format) << c.name;
    EXPECT_EQ(request.dark_source, c.dark_source) << c.name;
    // The flag and the path have to agree: dark pictures are asked for exactly when a trimmed dark
    // source is left. With 6.6 and a field of blanks, both stay off.
    EXPECT_EQ(request.outputs.dark_images, !c.dark_source.empty()) << c.name;
    // The selection can also be had without a request, from the same fields; it must match the one
    // the request carries.
    const converter::OutputSelection selection = SelectionFromFields(fields);
    EXPECT_EQ(selection.inno_target, c.target) << c.name;
    EXPECT_EQ(selection.bitmap_format, c.format) << c.name;
    EXPECT_EQ(selection.dark_images, request.outputs.dark_images) << c.name;
    EXPECT_TRUE(selection.app_icon && selection.favicon && selection.wizard_images && selection.wizard_small_images)
        << c.name;
  }
}

// The style and size go with a target only; the background source only
// with a target that shows it.
TEST(ConvertButtonFieldsTest, StyleSizeAndBackgroundSource) {
  const converter::WizardLayout modern{.style = converter::WizardStyle::kModern,
                                       .width_percent = 150,
                                       .height_percent = 150};
  const struct {
    const char* name;
    std::optional<converter::InnoSetupVersion> target;
    converter::WizardLayout layout;
    std::string back_source;
    bool back_images;
  } cases[] = {
      {"no target", std::nullopt, {}, "", false},
      {"6.4, modern at 150 %", converter::InnoSetupVersion{6, 4}, modern, "", false},
      {"6.6 shows no background", converter::InnoSetupVersion{6, 6}, {}, "", false},
      {"6.7 with a background", converter::InnoSetupVersion{6, 7}, {}, "C:\\p.png", true},
  };
  for (const auto& c : cases) {
    // The fields are the same in each row but for the target, so any difference in the result
    // comes from the version alone.
    const ConversionFields fields{.source_text = "a.png",
                                  .inno_target = c.target,
                                  .wizard_layout = modern,
                                  .back_source_text = " C:\\p.png \r\n"};
    const converter::OutputSelection selection = SelectionFromFields(fields);
    // Without a target the modern style and its 150 % are dropped for a default layout; 6.4 is
    // enough to keep them.
    EXPECT_EQ(selection.wizard_layout, c.target ? modern : converter::WizardLayout{}) << c.name;
    EXPECT_EQ(selection.back_images, c.back_images) << c.name;
    const pipeline::Request request = RequestFromFields(fields);
    // The path is emptied along with the flag: at 6.6 the filled field leaves no background
    // source, at 6.7 it arrives trimmed.
    EXPECT_EQ(request.back_source, c.back_images ? "C:\\p.png" : "") << c.name;
  }
}

}  // namespace
}  // namespace gui
