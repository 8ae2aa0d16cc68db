/*
 * Checks the status marks byte by byte and the text shown when saving fails.
 */
#include "messages/window_notices.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

TEST(WindowNoticesTest, StatusTextsCarryTheMarks) {
  EXPECT_EQ(ImageMagickStatus(true), "\u2713 ImageMagick elérhető");
  EXPECT_EQ(ImageMagickStatus(false), "\u2717 ImageMagick nem található");
  // The exact UTF-8 bytes of the marks.
  EXPECT_EQ(ImageMagickStatus(true).substr(0, 4), "\xE2\x9C\x93 ");
  // Four bytes are the mark's three and the space.
  EXPECT_EQ(ImageMagickStatus(false).substr(0, 4), "\xE2\x9C\x97 ");
}

TEST(WindowNoticesTest, SaveFailedSaysThePlatformsFailure) {
  const platform::Status denied =
      platform::Status::Failure(platform::ErrorKind::kPermissionDenied, "open C:\\orvik.json: Access is denied.")
          .WithPath("C:\\orvik.json");
  EXPECT_EQ(SaveFailed(denied), "Nem sikerült menteni: open C:\\orvik.json: Access is denied.");
  // With an empty message only the opening words remain, with their trailing space; the error's
  // kind adds no text.
  EXPECT_EQ(SaveFailed(platform::Status::Failure(platform::ErrorKind::kIoError, "")), "Nem sikerült menteni: ");
}

}  // namespace
}  // namespace messages
