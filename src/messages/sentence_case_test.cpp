/*
 * Checks the capitalising on plain sentences, on a real one from the stops, and on texts that must
 * stay unchanged.
 */
#include "messages/sentence_case.h"

#include <gtest/gtest.h>

#include "messages/stops.h"

namespace messages {
namespace {

TEST(SentenceCaseTest, Capitalised) {
  EXPECT_EQ(Capitalised("hiba az ICO feldolgozása során: x"), "Hiba az ICO feldolgozása során: x");
  EXPECT_EQ(Capitalised(ImageMagickNotFound()), "Az ImageMagick (magick) nem található");
  EXPECT_EQ(Capitalised("Már nagy"), "Már nagy");
  EXPECT_EQ(Capitalised("átírás"), "átírás");  // only an ASCII first letter changes
  // The empty text has no first byte to change.
  EXPECT_EQ(Capitalised(""), "");
}

}  // namespace
}  // namespace messages
