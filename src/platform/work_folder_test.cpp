// A run's own folder on every platform: made, held, moved out of and
// removed, on real files in a scratch folder.
#include "platform/work_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace platform {
namespace {

class WorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number in the name keeps test processes that share the temporary directory out of
    // each other's folders.
    parent_ =
        std::filesystem::temp_directory_path() / ("orvik-work-folder-test-" + std::to_string(std::random_device()()));
    // create_directory answers false for a folder that already exists, so a name taken by an
    // earlier run stops the test here instead of mixing its files with this one's.
    ASSERT_TRUE(std::filesystem::create_directory(parent_)) << parent_;
  }

  void TearDown() override {
    // The error_code overload does not throw, so a file that cannot be deleted does not turn a
    // finished test into a failure.
    std::error_code ignored;
    std::filesystem::remove_all(parent_, ignored);
  }

  // The stream is a temporary, closed and flushed at the end of the statement, so the file is
  // complete before a caller moves or removes it.
  static void Write(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets the callers compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path parent_;
};

TEST_F(WorkFolderTest, MadeHeldMovedOutOfAndRemoved) {
  WorkFolder folder;
  const Status made = folder.Make(parent_.string());
  ASSERT_TRUE(made.ok()) << made.message();
  const std::filesystem::path path = folder.path();
  EXPECT_EQ(path.parent_path(), parent_);
  // rfind with position 0 can match only at the very start, so 0 means that the name begins with
  // the prefix.
  EXPECT_EQ(path.filename().string().rfind(kWorkFolderPrefix, 0), 0u) << path;
  EXPECT_EQ(path.filename().string().size(), std::string(kWorkFolderPrefix).size() + 6);
  EXPECT_EQ(std::filesystem::path(folder.TemporaryPath()), path / kChildTemporaryFolder);
  EXPECT_TRUE(std::filesystem::is_directory(folder.TemporaryPath()));
  EXPECT_TRUE(folder.StillOurs());

  Write(path / "out.png", "picture");
  // The destination exists before the move, so MoveOut has to replace it; the last check reads
  // "picture" back, not the old text.
  Write(parent_ / "logo.png", "the user's old file");
  const Status moved = folder.MoveOut("out.png", (parent_ / "logo.png").string());
  ASSERT_TRUE(moved.ok()) << moved.message();
  // A file, a file in the temporary folder and a folder inside that are left behind, so Remove has
  // to clear a tree that is not empty.
  Write(path / "left.png", "left");
  Write(std::filesystem::path(folder.TemporaryPath()) / "magick-x", "a tool's leftover");
  std::filesystem::create_directory(std::filesystem::path(folder.TemporaryPath()) / "deeper");

  const Status removed = folder.Remove();
  EXPECT_TRUE(removed.ok()) << removed.message();
  EXPECT_TRUE(folder.path().empty());
  EXPECT_FALSE(folder.StillOurs());
  EXPECT_EQ(Names(parent_), std::vector<std::string>{"logo.png"});
  std::ifstream in(parent_ / "logo.png", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "picture");
}

// Two runs in one folder never share theirs.
TEST_F(WorkFolderTest, TwoRunsGetTwoFolders) {
  WorkFolder first;
  WorkFolder second;
  ASSERT_TRUE(first.Make(parent_.string()).ok());
  ASSERT_TRUE(second.Make(parent_.string()).ok());
  EXPECT_NE(first.path(), second.path());
  EXPECT_TRUE(first.Remove().ok());
  // Removing one run's folder must leave the other in place and still held.
  EXPECT_TRUE(second.StillOurs());
  EXPECT_TRUE(second.Remove().ok());
  EXPECT_TRUE(Names(parent_).empty());
}

TEST_F(WorkFolderTest, AParentThatIsNoFolderIsAFailure) {
  Write(parent_ / "file.txt", "a file");
  WorkFolder folder;
  EXPECT_FALSE(folder.Make((parent_ / "file.txt").string()).ok());
  EXPECT_TRUE(folder.path().empty());
  // A failed Make leaves no path behind and adds nothing beside the file it was given.
  EXPECT_EQ(Names(parent_), std::vector<std::string>{"file.txt"});
}

}  // namespace
}  // namespace platform
