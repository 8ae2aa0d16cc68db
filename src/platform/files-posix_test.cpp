#include <gtest/gtest.h>
#include <errno.h>

#include "platform/files.h"

#include <filesystem>
#include <random>

namespace platform {
namespace {

TEST(FilesPosixNameTest, SameFileNameKeepsLetterCase) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"/out/favicon.ico", "/out//./favicon.ico", true},
      {"out/sub/../favicon.ico", "out/favicon.ico", true},
      {"/out/FAVICON.ico", "/out/favicon.ico", false},
      {"/out/\xc3\x81rv\xc3\xadz.ico", "/out/\xc3\xa1rv\xc3\xadz.ico", false},  // Árvíz, árvíz
      {"/out/logo.ico", "/out/logo-96.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFileName(c.a, c.b), c.same) << c.a << " " << c.b;
}

// A link at the path is not followed, not even a dangling one: its target
// is neither made nor changed.
TEST(FilesPosixNewFileTest, ALinkAtThePathIsRefused) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvik-new-file-link-" + std::to_string(std::random_device()()));
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const Status target = WriteWholeFile((folder / "target").string(), "kept");
  ASSERT_TRUE(target.ok()) << target.message();
  std::filesystem::create_symlink(folder / "target", folder / "link");
  std::filesystem::create_symlink(folder / "not-there", folder / "dangling");
  for (const char* name : {"link", "dangling"}) {
    NewFile file;
    EXPECT_EQ(file.Create((folder / name).string()).kind(), ErrorKind::kExists) << name;
    EXPECT_EQ(WriteNewFile((folder / name).string(), "written").kind(), ErrorKind::kExists) << name;
  }
  std::string content;
  const Status read = ReadWholeFile((folder / "target").string(), &content);
  EXPECT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(content, "kept");
  EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
  std::filesystem::remove_all(folder);
}

// StatPath tells "not there" apart from a path that cannot be looked at,
// and MakeDirs reports a file in its way by the system's error.
TEST(FilesPosixStatTest, KindOfEachFailure) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvik-stat-" + std::to_string(std::random_device()()));
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string file = (folder / "file").string();
  ASSERT_TRUE(WriteWholeFile(file, "x").ok());
  const struct {
    std::string path;
    bool exists;
    ErrorKind kind;
  } cases[] = {
      {file, true, ErrorKind::kOk},
      {(folder / "missing").string(), false, ErrorKind::kNotFound},
      {(folder / "missing" / "deeper").string(), false, ErrorKind::kNotFound},
      {file + "/under-a-file", false, ErrorKind::kIoError},  // ENOTDIR
  };
  for (const auto& c : cases) {
    const FileStatus status = StatPath(c.path);
    EXPECT_EQ(status.exists, c.exists) << c.path;
    EXPECT_EQ(status.error.kind(), c.kind) << c.path << ": " << status.error.message();
    if (!c.exists) {
      EXPECT_EQ(status.error.message().rfind("stat " + c.path + ": ", 0), 0u) << status.error.message();
    }
  }
  const Status made = MakeDirs(file + "/sub");
  EXPECT_EQ(made.kind(), ErrorKind::kIoError) << made.message();
  EXPECT_EQ(made.system_error(), ENOTDIR);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
