/*
 * Checks saving against POSIX modes and users: the mode of a newly made file, and a refused write
 * that leaves the old file whole. The second test needs root, because its child process must have
 * rights to give up.
 */
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "config/settings_store.h"
#include "test_support.h"

namespace config {
namespace {

using testing_support::FromUtf8;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(SettingsStoreSavePosix, NewFileGetsMode0644) {
  TempDir dir;
  // The umask belongs to the whole process, so it is put back right after Save, before an ASSERT
  // can leave the test.
  const mode_t old_mask = umask(022);
  SettingsStore store(dir.str("orvik.json"));
  const platform::Status status = store.Save();
  umask(old_mask);
  ASSERT_TRUE(status.ok()) << status.message();
  struct stat st;
  ASSERT_EQ(stat(dir.str("orvik.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// The administrator may write any file, so the case of a user without write
// access runs in a child process that has given up its privileges.
TEST(SettingsStoreSavePosix, FileTheUserMayNotWriteKeepsItsContent) {
  if (geteuid() != 0) GTEST_SKIP() << "runs only with privileges to drop; the portable test covers others";
  TempDir dir;
  const std::string path = dir.str("orvik.json");
  WriteFile(FromUtf8(path), "{\"magick_path\": \"old\"}");
  // 0755 lets another user reach the file but not add or rename entries beside it.
  ASSERT_EQ(chmod(dir.str().c_str(), 0755), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  SettingsStore store(path);
  store.SetMagickPath("new");

  // Groups and group id go first, since they cannot be changed once the user id is given up.
  // Status 3 means the drop failed, 1 that Save succeeded or gave no message.
  EXPECT_EXIT(
      {
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) std::_Exit(3);
        const platform::Status status = store.Save();
        std::_Exit(!status.ok() && !status.message().empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(FromUtf8(path)), "{\"magick_path\": \"old\"}");
}

}  // namespace
}  // namespace config
