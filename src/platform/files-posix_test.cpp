/*
 * Checks the POSIX file functions: names compared as text, links refused, and failures sorted into
 * kinds. The tests that touch the disk each make a folder under the temporary directory, with a
 * random number in its name to keep runs apart, and delete it at the end. A failed ASSERT returns
 * at once and so leaves that folder behind.
 */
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
  // Nothing here needs to exist on disk. The first two pairs match only after "//./" and "sub/.."
  // are cleaned away; the next two differ in letter case alone, once in ASCII and once in UTF-8
  // letters.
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
    // The kind matters, not just the failure: kExists shows that the link's own name stopped the
    // call, even where its target is missing.
    EXPECT_EQ(file.Create((folder / name).string()).kind(), ErrorKind::kExists) << name;
    EXPECT_EQ(WriteNewFile((folder / name).string(), "written").kind(), ErrorKind::kExists) << name;
  }
  std::string content;
  const Status read = ReadWholeFile((folder / "target").string(), &content);
  EXPECT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(content, "kept");
  // Had the dangling link been followed, its target would have been created here.
  EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
  std::filesystem::remove_all(folder);
}

// A folder that is a link (a run's folder replaced by one) gets no file made
// in it and loses none through it; a real folder works as ever.
TEST(FilesPosixNewFileTest, AFolderThatIsALinkGetsNoFileMadeOrRemoved) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("orvik-new-file-folder-" + std::to_string(std::random_device()()));
  ASSERT_TRUE(std::filesystem::create_directory(scratch));
  const std::filesystem::path other = scratch / "other";
  std::filesystem::create_directory(other);
  ASSERT_TRUE(WriteWholeFile((other / "keep.png").string(), "kept").ok());
  std::filesystem::create_directory_symlink(other, scratch / ".orvik-abcdef");
  // The link is the last component of the folder's path, the place where O_NOFOLLOW applies; the
  // files named below would otherwise land in "other".
  const std::filesystem::path through = scratch / ".orvik-abcdef";
  NewFile file;
  EXPECT_FALSE(file.Create((through / "logo.ico").string()).ok());
  EXPECT_FALSE(WriteNewFile((through / "srgb.icc").string(), "profile").ok());
  EXPECT_FALSE(RemoveFile((through / "keep.png").string()).ok());
  // Listing the real folder checks both sides at once: neither new file arrived and keep.png was
  // not removed.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(other)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"keep.png"});

  // The same calls succeed on the real folder, so the refusals above come from the link and not
  // from, say, missing permissions.
  EXPECT_TRUE(WriteNewFile((other / "made.png").string(), "made").ok());
  EXPECT_TRUE(RemoveFile((other / "made.png").string()).ok());
  EXPECT_TRUE(RemoveFile((other / "keep.png").string()).ok());
  EXPECT_TRUE(std::filesystem::is_empty(other));
  std::filesystem::remove_all(scratch);
}

// StatPath tells "not there" apart from a path that cannot be looked at,
// and MakeDirs reports a file in its way by the system's error.
TEST(FilesPosixStatTest, KindOfEachFailure) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvik-stat-" + std::to_string(std::random_device()()));
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string file = (folder / "file").string();
  ASSERT_TRUE(WriteWholeFile(file, "x").ok());
  // An existing path has kOk in its error. A name missing at either level counts as not found, but
  // a file used as a folder does not.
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
      // rfind from position 0 can match only at the start, so this checks that the message begins
      // with the operation and the path.
      EXPECT_EQ(status.error.message().rfind("stat " + c.path + ": ", 0), 0u) << status.error.message();
    }
  }
  // The path itself cannot be looked at, so MakeDirs goes on to its parent, finds a regular file
  // there and returns ENOTDIR from the inner call.
  const Status made = MakeDirs(file + "/sub");
  EXPECT_EQ(made.kind(), ErrorKind::kIoError) << made.message();
  EXPECT_EQ(made.system_error(), ENOTDIR);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
