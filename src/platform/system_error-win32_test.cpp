/*
 * Checks the mapping from Win32 codes to kinds, then the message and values that PathError puts
 * together from a code, with a path and without one.
 */
#include "platform/system_error-win32.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

// Several codes share a kind, and the last three have no case of their own, so they must come out
// as kIoError.
TEST(SystemErrorWin32Test, KindOfEachCode) {
  const struct {
    DWORD code;
    ErrorKind kind;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, ErrorKind::kNotFound}, {ERROR_PATH_NOT_FOUND, ErrorKind::kNotFound},
      {ERROR_BAD_NETPATH, ErrorKind::kNotFound},    {ERROR_ACCESS_DENIED, ErrorKind::kPermissionDenied},
      {ERROR_FILE_EXISTS, ErrorKind::kExists},      {ERROR_ALREADY_EXISTS, ErrorKind::kExists},
      {ERROR_DIRECTORY, ErrorKind::kIoError},       {ERROR_SHARING_VIOLATION, ErrorKind::kIoError},
      {ERROR_DISK_FULL, ErrorKind::kIoError},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorKindOf(c.code), c.kind) << c.code;
}

TEST(SystemErrorWin32Test, MessageNamesOperationAndPath) {
  // The expected message calls SystemErrorText as well, because the system's wording depends on
  // the user's language and cannot be spelled out here.
  const Status with_path = PathError("open", "C:\\a b\\c.png", ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(with_path.kind(), ErrorKind::kNotFound);
  EXPECT_EQ(with_path.message(), "open C:\\a b\\c.png: " + SystemErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(with_path.path(), "C:\\a b\\c.png");
  EXPECT_EQ(with_path.system_error(), static_cast<int>(ERROR_FILE_NOT_FOUND));

  // An empty path leaves no blank before the colon, and path() stays empty.
  const Status without = PathError("getwd", "", ERROR_ACCESS_DENIED);
  EXPECT_EQ(without.kind(), ErrorKind::kPermissionDenied);
  EXPECT_EQ(without.message(), "getwd: " + SystemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(without.path(), "");
  // The system's text has no line break nor full stop at its end.
  EXPECT_NE(without.message().back(), '.');
  // back() needs a non-empty string, which the "getwd: " prefix ensures.
  EXPECT_NE(without.message().back(), '\n');
}

}  // namespace
}  // namespace platform::win32
