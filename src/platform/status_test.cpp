/*
 * Builds statuses through the factories and the With...() calls and reads them back through the
 * accessors. Each With...() call returns a changed copy, so the tests chain them freely and can
 * compare a derived status with the one it came from.
 */
#include "platform/status.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StatusTest, OkHasNoKindNorDetail) {
  // A default-constructed status and Success() must look the same to a caller, so both pass
  // through the same checks.
  for (const Status& status : {Status(), Status::Success()}) {
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(status.kind(), ErrorKind::kOk);
    EXPECT_EQ(status.message(), "");
    EXPECT_EQ(status.path(), "");
    EXPECT_EQ(status.system_error(), 0);
    EXPECT_FALSE(status.exit_status().has_value());
    EXPECT_EQ(status.argument(), 0);
  }
  // Wrapped() goes through Reworded(), which answers an ok status with a fresh Success(), so the
  // prefix is dropped and no message appears on a success.
  EXPECT_TRUE(Status::Success().Wrapped("hiba: ").ok()) << "wrapping success leaves success";
  EXPECT_TRUE(Status::Success().Reworded("szöveg").ok());
}

TEST(StatusTest, FailureCarriesItsKindAndValues) {
  const Status status =
      Status::Failure(ErrorKind::kNotFound, "open /a/b: No such file or directory").WithPath("/a/b").WithSystemError(2);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.kind(), ErrorKind::kNotFound);
  EXPECT_EQ(status.message(), "open /a/b: No such file or directory");
  EXPECT_EQ(status.path(), "/a/b");
  EXPECT_EQ(status.system_error(), 2);
  EXPECT_FALSE(status.exit_status().has_value());

  const Status exited = Status::Failure(ErrorKind::kExitStatus, "exit status 0").WithExitStatus(0);
  // ASSERT, not EXPECT: the next line dereferences the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(exited.exit_status().has_value()) << "an exit status of 0 is a value, not none";
  EXPECT_EQ(*exited.exit_status(), 0);

  // For argument() 0 means none, since arguments count from 1; an exit status has no such spare
  // number and is therefore an optional.
  const Status argument = Status::Failure(ErrorKind::kInvalidArgument, "x").WithArgument(3, "\r");
  EXPECT_EQ(argument.argument(), 3);
  EXPECT_EQ(argument.value(), "\r");
}

TEST(StatusTest, AFailureOfNoKindOfItsOwnIsKindOther) {
  const Status status = Status::Failure(ErrorKind::kOther, "no version in C:\\is");
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.kind(), ErrorKind::kOther);
  EXPECT_EQ(status.message(), "no version in C:\\is");
  // A message that is empty still fails.
  EXPECT_FALSE(Status::Failure(ErrorKind::kOther, "").ok());
}

TEST(StatusTest, WrappingAndRewordingKeepKindAndValues) {
  const Status cause =
      Status::Failure(ErrorKind::kPermissionDenied, "mkdir /r: Permission denied").WithPath("/r").WithSystemError(13);
  const Status wrapped = cause.Wrapped("hiba: ");
  EXPECT_EQ(wrapped.message(), "hiba: mkdir /r: Permission denied");
  const Status reworded = cause.Reworded("nem sikerült");
  EXPECT_EQ(reworded.message(), "nem sikerült");
  // Both derived statuses must keep what the cause held, because only the message is replaced in
  // the copy.
  for (const Status& status : {wrapped, reworded}) {
    EXPECT_EQ(status.kind(), ErrorKind::kPermissionDenied);
    EXPECT_EQ(status.path(), "/r");
    EXPECT_EQ(status.system_error(), 13);
  }
  EXPECT_EQ(cause.message(), "mkdir /r: Permission denied") << "the cause itself is unchanged";
}

}  // namespace
}  // namespace platform
