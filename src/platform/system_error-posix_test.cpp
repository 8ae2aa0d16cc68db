/*
 * Checks the errno mapping by itself, then the statuses built on it, with a path and without one.
 */
#include "platform/system_error-posix.h"

#include <errno.h>

#include <cstring>

#include <gtest/gtest.h>

namespace platform::posix {
namespace {

// The last four numbers have no case of their own and must fall through to kIoError.
TEST(SystemErrorPosixTest, KindOfEachNumber) {
  const struct {
    int error;
    ErrorKind kind;
  } cases[] = {
      {ENOENT, ErrorKind::kNotFound}, {EACCES, ErrorKind::kPermissionDenied}, {EPERM, ErrorKind::kPermissionDenied},
      {EEXIST, ErrorKind::kExists},   {ENOTDIR, ErrorKind::kIoError},         {EIO, ErrorKind::kIoError},
      {EBUSY, ErrorKind::kIoError},   {ENOSPC, ErrorKind::kIoError},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrnoKind(c.error), c.kind) << std::strerror(c.error);
}

TEST(SystemErrorPosixTest, MessageNamesOperationAndPath) {
  // The expected text comes from strerror too, since its wording differs between C libraries.
  const Status with_path = ErrnoError("open", "/a b/c", ENOENT);
  EXPECT_EQ(with_path.kind(), ErrorKind::kNotFound);
  EXPECT_EQ(with_path.message(), std::string("open /a b/c: ") + std::strerror(ENOENT));
  EXPECT_EQ(with_path.path(), "/a b/c");
  EXPECT_EQ(with_path.system_error(), ENOENT);

  // With an empty path the colon follows the operation directly, with no blank between.
  const Status without = ErrnoError("getwd", "", EACCES);
  EXPECT_EQ(without.kind(), ErrorKind::kPermissionDenied);
  EXPECT_EQ(without.message(), std::string("getwd: ") + std::strerror(EACCES));
  EXPECT_EQ(without.path(), "");
}

}  // namespace
}  // namespace platform::posix
