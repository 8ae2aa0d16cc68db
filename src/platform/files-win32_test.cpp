// The file facilities on Windows, on real files in a temporary folder.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

// Gives each test a folder under the system's temporary path and deletes it afterwards. The name
// varies only with the process id, so tests of one process use the same folder one after another:
// what TearDown() fails to delete, the next test finds, since MakeDirs() accepts a folder that
// exists. Two processes running at once do not meet.
class FilesWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    root_ = paths::Join(win32::Narrow(std::wstring(base, length)),
                        "orvik-files-test-" + std::to_string(GetCurrentProcessId()));
    const Status made = MakeDirs(root_);
    ASSERT_TRUE(made.ok()) << made.message();
  }

  void TearDown() override {
    // SHFileOperation would do, but plain calls keep the test's needs small.
    RemoveTree(win32::Widen(root_));
  }

  std::string At(const std::string& relative) const { return paths::Join(root_, relative); }

  // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on, with the
  // failure recorded.
  void Write(const std::string& path, const std::string& content) {
    const Status written = WriteWholeFile(path, content);
    ASSERT_TRUE(written.ok()) << written.message();
  }

  std::string Read(const std::string& path) {
    std::string content;
    const Status read = ReadWholeFile(path, &content);
    EXPECT_TRUE(read.ok()) << read.message();
    return content;
  }

  // Works depth first, as RemoveDirectoryW() takes only an empty folder. Failures are not
  // reported, so a file that cannot be deleted leaves the folders above it in place.
  static void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        // These two entries stand for the folder itself and its parent; following them would
        // recurse without end or delete outside the test's folder. The continue goes to the loop's
        // condition, so the search still moves on.
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        // DeleteFileW() refuses a read-only file. The folder check below still works, since it
        // reads the attributes found before this call.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path);
        } else {
          DeleteFileW(path.c_str());
        }
      } while (FindNextFileW(search, &found));
      // An open search keeps the folder in use, so it ends before RemoveDirectoryW().
      FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
  }

  std::string root_;
};

TEST_F(FilesWin32Test, StatTellsMissingApartFromPresent) {
  Write(At("file.png"), "x");
  const FileStatus file = StatPath(At("file.png"));
  EXPECT_TRUE(file.exists);
  EXPECT_FALSE(file.is_dir);
  EXPECT_TRUE(file.error.ok()) << file.error.message();

  const FileStatus folder = StatPath(root_);
  EXPECT_TRUE(folder.exists);
  EXPECT_TRUE(folder.is_dir);

  // A missing file in a present folder, and one below a missing folder.
  for (const std::string& missing : {At("nothing.png"), At("no-folder\\nothing.png")}) {
    // Windows has separate error numbers for a missing file and for a missing folder on the way;
    // both must come out as kNotFound.
    const FileStatus status = StatPath(missing);
    EXPECT_FALSE(status.exists) << missing;
    EXPECT_EQ(status.error.kind(), ErrorKind::kNotFound) << missing;
    EXPECT_EQ(status.error.path(), missing);
    EXPECT_NE(status.error.message().find(missing), std::string::npos) << status.error.message();
  }
}

TEST_F(FilesWin32Test, MakeDirsCreatesEveryMissingLevel) {
  // Four levels are missing (out, a, b, c) and the two separators are mixed; the check below asks
  // for the same folder with backslashes alone.
  const std::string deep = root_ + "\\out/a\\b/c";
  const Status made = MakeDirs(deep);
  ASSERT_TRUE(made.ok()) << made.message();
  EXPECT_TRUE(StatPath(At("out\\a\\b\\c")).is_dir);
  const Status again = MakeDirs(deep);
  EXPECT_TRUE(again.ok()) << "an existing folder is fine: " << again.message();

  Write(At("plain-file"), "x");
  const Status blocked = MakeDirs(At("plain-file\\sub"));
  EXPECT_EQ(blocked.kind(), ErrorKind::kIoError) << blocked.message();
  EXPECT_EQ(blocked.system_error(), ERROR_DIRECTORY);
  EXPECT_NE(blocked.message().find("plain-file"), std::string::npos) << blocked.message();
}

TEST_F(FilesWin32Test, AccentedNamesReachTheFileSystemAsUnicode) {
  const std::string name = "Árvíztűrő tükörfúrógép.png";
  Write(At(name), "content");
  EXPECT_EQ(Read(At(name)), "content");

  // Write() and Read() would agree even on a garbled name if both garbled it alike, so the stored
  // name is taken from the folder listing. The escapes in the expected text keep it independent of
  // the source file's encoding.
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(win32::Widen(At("*.png")).c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_EQ(std::wstring(found.cFileName), L"\u00C1rv\u00EDzt\u0171r\u0151 t\u00FCk\u00F6rf\u00FAr\u00F3g\u00E9p.png");
}

TEST_F(FilesWin32Test, WriteWholeFileTruncatesInPlace) {
  const std::string file = At("orvik.json");
  Write(file, "a longer first content\r\n");
  const Status made = MakeDirs(At("other"));
  ASSERT_TRUE(made.ok()) << made.message();
  // A hard link sees the same file only if the write kept the file itself.
  ASSERT_TRUE(CreateHardLinkW(win32::Widen(At("other\\link.json")).c_str(), win32::Widen(file).c_str(), nullptr));

  // 24 bytes are replaced by 23, so a write without truncation would leave the old last byte, a
  // line feed, behind the closing brace.
  Write(file, "{\n  \"magick_path\": \"\"\n}");
  EXPECT_EQ(Read(file), "{\n  \"magick_path\": \"\"\n}");
  EXPECT_EQ(Read(At("other\\link.json")), "{\n  \"magick_path\": \"\"\n}");
  // A failed query returns all bits set, so this also fails when the file is gone.
  EXPECT_EQ(GetFileAttributesW(win32::Widen(file).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(FilesWin32Test, WriteWholeFileDoesNotCreateTheFolder) {
  const Status written = WriteWholeFile(At("missing\\orvik.json"), "{}");
  EXPECT_EQ(written.kind(), ErrorKind::kNotFound) << written.message();
  EXPECT_NE(written.message().find("missing\\orvik.json"), std::string::npos) << written.message();
  EXPECT_EQ(StatPath(At("missing")).error.kind(), ErrorKind::kNotFound);
}

TEST_F(FilesWin32Test, SameFileComparesIdentityNotSpelling) {
  Write(At("Magick.exe"), "one");
  Write(At("other.exe"), "one");
  EXPECT_TRUE(SameFile(At("Magick.exe"), At("MAGICK.EXE")));
  EXPECT_TRUE(SameFile(At("Magick.exe"), root_ + "/./Magick.exe"));
  EXPECT_FALSE(SameFile(At("Magick.exe"), At("other.exe")));
  EXPECT_FALSE(SameFile(At("Magick.exe"), At("missing.exe")));
  EXPECT_TRUE(SameFile(root_, root_ + "\\"));
}

TEST_F(FilesWin32Test, RemoveFileReportsAMissingFile) {
  Write(At("temp.png"), "x");
  const Status removed = RemoveFile(At("temp.png"));
  EXPECT_TRUE(removed.ok()) << removed.message();
  EXPECT_EQ(StatPath(At("temp.png")).error.kind(), ErrorKind::kNotFound);
  const Status again = RemoveFile(At("temp.png"));
  EXPECT_EQ(again.kind(), ErrorKind::kNotFound) << again.message();
  EXPECT_NE(again.message().find("temp.png"), std::string::npos) << again.message();
}

TEST(FilesWin32NameTest, SameFileNameIgnoresLetterCaseAsWindowsDoes) {
  struct Case {
    std::string a, b;
    bool same;
  };
  // The third pair differs in case outside ASCII, such as C3 81 against C3 A1 in UTF-8, so folding
  // only A to Z would not match it.
  const Case cases[] = {
      {"C:\\out\\favicon.ico", "c:/OUT/FAVICON.ICO", true},
      {"out\\FAVICON.ico", "out\\.\\favicon.ico", true},
      {"out\\\xc3\x81rv\xc3\xadz.ico", "out\\\xc3\xa1rv\xc3\x8dz.ico", true},  // Árvíz, árvÍz
      {"out\\logo.ico", "out\\logo-96.png", false},
      {"a\\favicon.ico", "b\\favicon.ico", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFileName(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(FilesWin32ProcessTest, ExecutableAndWorkingFolderAreAbsolute) {
  std::string exe, dir;
  const Status found = ExecutablePath(&exe);
  ASSERT_TRUE(found.ok()) << found.message();
  EXPECT_TRUE(paths::IsAbsWindows(exe)) << exe;
  // Ties the test to the name of the built program: renaming the test executable breaks it.
  EXPECT_EQ(paths::Base(exe), "platform_tests.exe");
  EXPECT_TRUE(StatPath(exe).exists);

  const Status working = GetWorkingDir(&dir);
  ASSERT_TRUE(working.ok()) << working.message();
  EXPECT_TRUE(paths::IsAbsWindows(dir)) << dir;
  EXPECT_TRUE(StatPath(dir).is_dir);
}

}  // namespace
}  // namespace platform
