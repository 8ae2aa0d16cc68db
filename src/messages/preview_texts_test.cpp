/*
 * Checks the composed captions letter by letter, nesting the calls where one text goes into
 * another.
 */
#include "messages/preview_texts.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

// The second case has a three-part version, which must appear in full as 6.5.2.
TEST(PreviewTextsTest, PageScreenCaptionNamesTheDpiTheVersionAndTheArea) {
  EXPECT_EQ(PageScreenCaption(96, {6, 6}, {100, 202, 386}), "Képernyő: 96 DPI, Inno Setup 6.6, terület: 202x386");
  EXPECT_EQ(PageScreenCaption(144, {6, 5, 2}, {150, 246, 459}),
            "Képernyő: 144 DPI, Inno Setup 6.5.2, terület: 246x459");
}

// A known size and std::nullopt go through the same function, so both forms of the brackets are
// covered.
TEST(PreviewTextsTest, PageFileTextGivesTheSizeOrThatTheFileCannotBeRead) {
  EXPECT_EQ(PagePictureCaption(PageFileText("logo-96.png", converter::PictureSize{164, 314})),
            "Kép: logo-96.png (164x314)");
  EXPECT_EQ(PageDarkPictureCaption(PageFileText("logo-dark-wizard-100.png", std::nullopt)),
            "Sötét oldalon: logo-dark-wizard-100.png (nem olvasható)");
  EXPECT_EQ(UnreadablePictureArea("logo-55.bmp"), "logo-55.bmp\nnem olvasható");
}

}  // namespace
}  // namespace messages
