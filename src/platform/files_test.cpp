// Creating new files and telling whether two paths are one file, on real
// files in a scratch folder, on every platform.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace platform {
namespace {

// Gives each test a folder with a random number in its name, so that runs at the same time keep
// apart; create_directory() returns false for a folder already there, which fails SetUp() rather
// than sharing it.
class NewFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("orvik-new-file-test-" + std::to_string(std::random_device()()));
    ASSERT_TRUE(std::filesystem::create_directory(folder_)) << folder_;
  }

  void TearDown() override {
    std::error_code ignored;
    // Given an error code, the call reports a failed removal there instead of throwing, so
    // leftovers do not fail the test.
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string At(const std::string& name) const { return (folder_ / name).string(); }

  std::string Read(const std::string& path) {
    std::string content;
    const Status read = ReadWholeFile(path, &content);
    EXPECT_TRUE(read.ok()) << read.message();
    return content;
  }

  std::filesystem::path folder_;
};

TEST_F(NewFileTest, WritesPiecesInOrder) {
  NewFile file;
  const Status created = file.Create(At("copy.png"));
  ASSERT_TRUE(created.ok()) << created.message();
  const std::string large(300 * 1024, 'x');
  // The second piece starts with a zero byte and so needs its length of 5 spelt out; the third is
  // 307200 bytes, and the empty last one must succeed and add nothing.
  for (const std::string_view piece :
       {std::string_view("first "), std::string_view("\0nul ", 5), std::string_view(large), std::string_view("")}) {
    const Status written = file.Write(piece);
    EXPECT_TRUE(written.ok()) << written.message();
  }
  const Status closed = file.Close();
  EXPECT_TRUE(closed.ok()) << closed.message();
  EXPECT_EQ(Read(At("copy.png")), "first " + std::string("\0nul ", 5) + large);
  EXPECT_TRUE(file.Close().ok()) << "closing again does nothing";
}

TEST_F(NewFileTest, RefusesAPathThatExistsAndLeavesItAlone) {
  const Status kept = WriteWholeFile(At("source.png"), "the user's file");
  ASSERT_TRUE(kept.ok()) << kept.message();
  std::filesystem::create_directory(folder_ / "folder");
  for (const std::string name : {"source.png", "folder"}) {
    NewFile file;
    const Status created = file.Create(At(name));
    EXPECT_EQ(created.kind(), ErrorKind::kExists) << name << ": " << created.message();
    EXPECT_EQ(created.path(), At(name));
    EXPECT_NE(created.message().find(name), std::string::npos) << created.message();
    // A Create() that failed leaves no open file behind, so the object takes no bytes.
    EXPECT_EQ(file.Write("x").kind(), ErrorKind::kIoError) << "nothing is open";
    // WriteNewFile() must return on the failed Create() before it reaches its own clean-up, whose
    // RemoveFile() would delete the user's file; the read after the loop shows it is intact.
    EXPECT_EQ(WriteNewFile(At(name), "overwritten").kind(), ErrorKind::kExists) << name;
  }
  EXPECT_EQ(Read(At("source.png")), "the user's file");
}

TEST_F(NewFileTest, CreatesNoFolder) {
  NewFile file;
  const Status created = file.Create(At("missing/copy.png"));
  EXPECT_EQ(created.kind(), ErrorKind::kNotFound) << created.message();
  EXPECT_NE(created.system_error(), 0);
  EXPECT_FALSE(created.message().empty());
  EXPECT_EQ(WriteNewFile(At("missing/copy.png"), "x").kind(), ErrorKind::kNotFound);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(NewFileTest, OneObjectMakesOneFile) {
  NewFile file;
  const Status created = file.Create(At("a.png"));
  ASSERT_TRUE(created.ok()) << created.message();
  // The refusal must leave no b.png behind. The object still holds a.png, which its destructor
  // closes at the end of the test body, before TearDown() removes the folder.
  EXPECT_EQ(file.Create(At("b.png")).kind(), ErrorKind::kIoError) << "a file is open already";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "b.png"));
}

TEST_F(NewFileTest, WriteNewFileWritesAWholeFile) {
  // A plain literal would end at its first zero byte and give an empty view, hence the explicit 4.
  const Status icon = WriteNewFile(At("icon.ico"), std::string_view("\0\0\1\0", 4));
  ASSERT_TRUE(icon.ok()) << icon.message();
  EXPECT_EQ(Read(At("icon.ico")), std::string("\0\0\1\0", 4));
  const Status empty = WriteNewFile(At("empty"), "");
  ASSERT_TRUE(empty.ok()) << empty.message();
  EXPECT_EQ(Read(At("empty")), "");
}

// The same scratch folder.
using NameOneFileTest = NewFileTest;

TEST_F(NameOneFileTest, ByItsSpellingOrByTheFileItself) {
  ASSERT_TRUE(WriteNewFile(At("logo.ico"), "icon").ok());
  ASSERT_TRUE(WriteNewFile(At("other.ico"), "icon").ok());
  std::error_code link_error;
  std::filesystem::create_hard_link(folder_ / "logo.ico", folder_ / "favicon.ico", link_error);
  ASSERT_FALSE(link_error) << link_error.message();

  // SameFileName() cleans both paths as text, so "sub/.." drops out without the file system being
  // asked about it.
  EXPECT_TRUE(NameOneFile(At("logo.ico"), At("sub/../logo.ico")));  // "sub" is not there
  EXPECT_TRUE(NameOneFile(At("new.ico"), At("./new.ico"))) << "a file to be written, by its spelling alone";
  EXPECT_TRUE(NameOneFile(At("logo.ico"), At("favicon.ico"))) << "a hard link";
  EXPECT_FALSE(NameOneFile(At("logo.ico"), At("other.ico"))) << "alike in content only";
  EXPECT_FALSE(NameOneFile(At("new.ico"), At("new.png")));
  // The spellings differ and the second file does not exist, so both halves of NameOneFile() say
  // no.
  EXPECT_FALSE(NameOneFile(At("logo.ico"), At("missing/logo.ico")));
}

}  // namespace
}  // namespace platform
