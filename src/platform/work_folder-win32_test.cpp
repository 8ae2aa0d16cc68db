// A run's own folder on Windows: held so that no one renames or deletes it
// while the run works, so that no junction can take its name.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <random>

#include "platform/utf16-win32.h"
#include "platform/work_folder.h"

namespace platform {
namespace {

TEST(WorkFolderWin32Test, TheHeldFolderCannotBeRenamedAwayOrDeleted) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("orvik-work-folder-win32-" + std::to_string(std::random_device()()));
  std::filesystem::create_directory(scratch);
  {
    WorkFolder folder;
    const Status made = folder.Make(scratch.string());
    ASSERT_TRUE(made.ok()) << made.message();
    const std::wstring path = win32::Widen(folder.path());
    const std::wstring moved = (scratch / "moved").wstring();
    EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_FALSE(MoveFileExW(path.c_str(), moved.c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(RemoveDirectoryW(path.c_str()));
    EXPECT_TRUE(folder.StillOurs());
    EXPECT_EQ(GetFileAttributesW(moved.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(folder.Remove().ok());
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace platform
