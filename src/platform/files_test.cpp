// Creating new files and telling whether two paths are one file, on real
// files in a scratch folder, on every platform.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace platform {
namespace {

class NewFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("orvik-new-file-test-" + std::to_string(std::random_device()()));
    ASSERT_TRUE(std::filesystem::create_directory(folder_)) << folder_;
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string At(const std::string& name) const { return (folder_ / name).string(); }

  std::string Read(const std::string& path) {
    std::string content, err;
    EXPECT_TRUE(ReadWholeFile(path, &content, &err)) << err;
    return content;
  }

  std::filesystem::path folder_;
};

TEST_F(NewFileTest, WritesPiecesInOrder) {
  NewFile file;
  std::string err;
  ASSERT_TRUE(file.Create(At("copy.png"), &err)) << err;
  const std::string large(300 * 1024, 'x');
  EXPECT_TRUE(file.Write("first ", &err)) << err;
  EXPECT_TRUE(file.Write(std::string_view("\0nul ", 5), &err)) << err;
  EXPECT_TRUE(file.Write(large, &err)) << err;
  EXPECT_TRUE(file.Write("", &err)) << err;
  EXPECT_TRUE(file.Close(&err)) << err;
  EXPECT_EQ(Read(At("copy.png")), "first " + std::string("\0nul ", 5) + large);
  EXPECT_TRUE(file.Close(&err)) << "closing again does nothing";
}

TEST_F(NewFileTest, RefusesAPathThatExistsAndLeavesItAlone) {
  std::string err;
  ASSERT_TRUE(WriteWholeFile(At("source.png"), "the user's file", &err)) << err;
  std::filesystem::create_directory(folder_ / "folder");
  for (const std::string name : {"source.png", "folder"}) {
    NewFile file;
    err.clear();
    EXPECT_FALSE(file.Create(At(name), &err)) << name;
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_FALSE(file.Write("x", &err)) << "nothing is open";
    EXPECT_FALSE(WriteNewFile(At(name), "overwritten", &err)) << name;
  }
  EXPECT_EQ(Read(At("source.png")), "the user's file");
}

TEST_F(NewFileTest, CreatesNoFolder) {
  NewFile file;
  std::string err;
  EXPECT_FALSE(file.Create(At("missing/copy.png"), &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(WriteNewFile(At("missing/copy.png"), "x", &err));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(NewFileTest, OneObjectMakesOneFile) {
  NewFile file;
  std::string err;
  ASSERT_TRUE(file.Create(At("a.png"), &err)) << err;
  EXPECT_FALSE(file.Create(At("b.png"), &err)) << "a file is open already";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "b.png"));
}

TEST_F(NewFileTest, WriteNewFileWritesAWholeFile) {
  std::string err;
  ASSERT_TRUE(WriteNewFile(At("icon.ico"), std::string_view("\0\0\1\0", 4), &err)) << err;
  EXPECT_EQ(Read(At("icon.ico")), std::string("\0\0\1\0", 4));
  ASSERT_TRUE(WriteNewFile(At("empty"), "", &err)) << err;
  EXPECT_EQ(Read(At("empty")), "");
}

// The same scratch folder.
using NameOneFileTest = NewFileTest;

TEST_F(NameOneFileTest, ByItsSpellingOrByTheFileItself) {
  std::string err;
  ASSERT_TRUE(WriteNewFile(At("logo.ico"), "icon", &err)) << err;
  ASSERT_TRUE(WriteNewFile(At("other.ico"), "icon", &err)) << err;
  std::error_code link_error;
  std::filesystem::create_hard_link(folder_ / "logo.ico", folder_ / "favicon.ico", link_error);
  ASSERT_FALSE(link_error) << link_error.message();

  EXPECT_TRUE(NameOneFile(At("logo.ico"), At("sub/../logo.ico")));  // "sub" is not there
  EXPECT_TRUE(NameOneFile(At("new.ico"), At("./new.ico"))) << "a file to be written, by its spelling alone";
  EXPECT_TRUE(NameOneFile(At("logo.ico"), At("favicon.ico"))) << "a hard link";
  EXPECT_FALSE(NameOneFile(At("logo.ico"), At("other.ico"))) << "alike in content only";
  EXPECT_FALSE(NameOneFile(At("new.ico"), At("new.png")));
  EXPECT_FALSE(NameOneFile(At("logo.ico"), At("missing/logo.ico")));
}

}  // namespace
}  // namespace platform
