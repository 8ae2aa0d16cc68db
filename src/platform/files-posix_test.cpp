#include <gtest/gtest.h>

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
  std::string err;
  ASSERT_TRUE(WriteWholeFile((folder / "target").string(), "kept", &err)) << err;
  std::filesystem::create_symlink(folder / "target", folder / "link");
  std::filesystem::create_symlink(folder / "not-there", folder / "dangling");
  for (const char* name : {"link", "dangling"}) {
    NewFile file;
    EXPECT_FALSE(file.Create((folder / name).string(), &err)) << name;
    EXPECT_FALSE(WriteNewFile((folder / name).string(), "written", &err)) << name;
  }
  std::string content;
  EXPECT_TRUE(ReadWholeFile((folder / "target").string(), &content, &err)) << err;
  EXPECT_EQ(content, "kept");
  EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
