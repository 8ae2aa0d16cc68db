// A run's own folder replaced under its name (POSIX): the folder's name is
// no longer its own, and the clean-up empties the held folder wherever it
// went and touches nothing the name now leads to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/work_folder.h"

namespace platform {
namespace {

std::filesystem::path ScratchFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvik-work-folder-posix-" + std::to_string(std::random_device()()));
  std::filesystem::create_directory(folder);
  return folder;
}

// Sorted because a directory iterator gives no fixed order. A link passed as the folder is
// followed, so the names are those of the folder it leads to.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WorkFolderPosixTest, AFolderReplacedByALinkOrAnotherFolderIsNoLongerOurs) {
  for (const bool by_link : {true, false}) {
    const std::filesystem::path scratch = ScratchFolder();
    const std::filesystem::path target = scratch / "target";
    std::filesystem::create_directory(target);
    std::ofstream(target / "keep.txt") << "someone else's";
    const std::filesystem::path out = scratch / "out";
    std::filesystem::create_directory(out);

    WorkFolder folder;
    ASSERT_TRUE(folder.Make(out.string()).ok());
    const std::filesystem::path path = folder.path();
    std::ofstream(path / "work-source.png") << "ours";
    std::filesystem::rename(path, out / "moved");
    if (by_link) {
      std::filesystem::create_directory_symlink(target, path);
    } else {
      std::filesystem::create_directory(path);
      std::ofstream(path / "keep.txt") << "someone else's";
    }
    // A link fails the folder check made with lstat; a new folder passes it but has another file
    // number.
    EXPECT_FALSE(folder.StillOurs()) << by_link;
    // The held folder contains work-source.png and tmp but no keep.txt, so a move that succeeded
    // would have gone through the name.
    EXPECT_FALSE(folder.MoveOut("keep.txt", (out / "taken.txt").string()).ok()) << "not from the name's folder";

    // Finding another folder or a link under the name is no failure: Remove empties the held
    // folder and just leaves the name alone.
    EXPECT_TRUE(folder.Remove().ok());
    EXPECT_EQ(Names(target), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(by_link ? std::filesystem::is_symlink(path) : std::filesystem::is_directory(path), true);
    EXPECT_EQ(Names(path), std::vector<std::string>{"keep.txt"});
    // Only the contents go; "moved" itself stays, as Remove deletes a folder only under its
    // original name.
    EXPECT_TRUE(Names(out / "moved").empty()) << "the held folder emptied where it went";
    std::filesystem::remove_all(scratch);
  }
}

TEST(WorkFolderPosixTest, NoLinkIsMadeThroughAReplacedFolder) {
  const std::filesystem::path scratch = ScratchFolder();
  const std::filesystem::path target = scratch / "target";
  std::filesystem::create_directory(target);
  WorkFolder folder;
  ASSERT_TRUE(folder.Make(scratch.string()).ok());
  const std::filesystem::path path = folder.path();
  std::filesystem::rename(path, scratch / "moved");
  std::filesystem::create_directory_symlink(target, path);
  // The source need not exist for a symbolic link to be made, so the failure comes from opening
  // the replaced folder without following links.
  EXPECT_FALSE(LinkIntoWorkFolder((scratch / "source.png").string(), (path / "work-source.png").string()).ok());
  EXPECT_TRUE(Names(target).empty());
  EXPECT_TRUE(folder.Remove().ok());
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace platform
