/*
 * Checks a Settings object that is built on a file path and does its own Load and Save. The tests
 * fix the exact bytes written, what a faulty or absent file leaves in memory, and that a failed
 * Save keeps both the old file and the new value. Those tests each use a fresh TempDir; the
 * concurrency test at the end calls neither Load nor Save and needs no folder.
 */
#include "config/settings.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "test_support.h"

namespace config {
namespace {

using testing_support::FromUtf8;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Ends at the closing brace with no line feed, so comparing with it also catches a stray newline
// at the end.
constexpr char kSavedIm[] = "{\n  \"magick_path\": \"C:\\\\IM\\\\magick.exe\"\n}";

TEST(SettingsLoad, MissingFileFailsAndKeepsThePath) {
  TempDir dir;
  Settings settings(dir.str("orvik.json"));
  settings.SetMagickPath("old");
  const LoadOutcome loaded = settings.Load();
  EXPECT_FALSE(loaded.ok());
  // The failure must be in `read`, the part of the outcome for a file that could not be read, and
  // must carry a text.
  EXPECT_FALSE(loaded.read.message().empty());
  EXPECT_EQ(settings.GetMagickPath(), "old");
}

TEST(SettingsLoad, ReadsTheFile) {
  TempDir dir;
  WriteFile(dir.path() / "orvik.json", kSavedIm);
  Settings settings(dir.str("orvik.json"));
  EXPECT_TRUE(settings.Load().ok());
  EXPECT_EQ(settings.GetMagickPath(), "C:\\IM\\magick.exe");
}

TEST(SettingsLoad, BadFileKeepsWhatWasDecodedBeforeTheFault) {
  TempDir dir;
  // Valid JSON up to the extra brace on the second line. Load must report the fault and still keep
  // C:\IM, so a caller cannot take a failed Load to mean unchanged settings.
  WriteFile(dir.path() / "orvik.json", "{\"MAGICK_PATH\": \"C:\\\\IM\"}\n}");
  Settings settings(dir.str("orvik.json"));
  EXPECT_FALSE(settings.Load().ok());
  EXPECT_EQ(settings.GetMagickPath(), "C:\\IM");
}

TEST(SettingsSave, WritesTheThreeLines) {
  TempDir dir;
  Settings settings(dir.str("orvik.json"));
  settings.SetMagickPath("C:\\IM\\magick.exe");
  ASSERT_TRUE(settings.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsSave, WritesAnEmptyPathToo) {
  TempDir dir;
  Settings settings(dir.str("orvik.json"));
  // Saving before any path was set must still write the member, with an empty string.
  ASSERT_TRUE(settings.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), "{\n  \"magick_path\": \"\"\n}");
}

// The whole file, byte for byte: accented letters as UTF-8, backslashes and
// quotation marks escaped, "&" as \u0026, two-space indent, no LF at the end.
TEST(SettingsSave, WritesTheExactBytesOfAnAccentedWindowsPath) {
  TempDir dir;
  const std::string path = "C:\\Programok\\Képek & ikonok\\\"Árvíztűrő tükörfúrógép\"\\magick.exe";
  Settings settings(dir.str("orvik.json"));
  settings.SetMagickPath(path);
  ASSERT_TRUE(settings.Save().ok());
  // Accented letters are given as their UTF-8 bytes, é as C3 A9, so the check does not rest on a
  // second literal in the source's own encoding.
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"),
            "{\n"
            "  \"magick_path\": \"C:\\\\Programok\\\\K\xC3\xA9pek \\u0026 ikonok\\\\\\\"\xC3\x81rv\xC3\xADzt\xC5\xB1r"
            "\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\\\"\\\\magick.exe\"\n"
            "}");

  Settings reread(dir.str("orvik.json"));
  ASSERT_TRUE(reread.Load().ok());
  EXPECT_EQ(reread.GetMagickPath(), path);
}

TEST(SettingsSave, ReplacesALongerFileWhole) {
  TempDir dir;
  // The old content is longer than the new, so a Save that only overwrote the start would leave
  // spaces and "{}" behind.
  WriteFile(dir.path() / "orvik.json", std::string(1000, ' ') + "{}");
  Settings settings(dir.str("orvik.json"));
  settings.SetMagickPath("C:\\IM\\magick.exe");
  ASSERT_TRUE(settings.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsSave, DropsOtherMembers) {
  TempDir dir;
  WriteFile(dir.path() / "orvik.json",
             R"({"theme": "dark", "MAGICK_PATH": "C:\\IM\\magick.exe", "recent": ["a.png"]})");
  Settings settings(dir.str("orvik.json"));
  ASSERT_TRUE(settings.Load().ok());
  ASSERT_TRUE(settings.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsSave, MissingFolderFailsAndIsNotCreated) {
  TempDir dir;
  Settings settings(dir.str("missing/orvik.json"));
  settings.SetMagickPath("C:\\IM\\magick.exe");
  const platform::Status status = settings.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  // Save must report the absent folder and not make it on the way.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
  EXPECT_EQ(settings.GetMagickPath(), "C:\\IM\\magick.exe");
}

TEST(SettingsSave, FolderThatIsAFileFails) {
  TempDir dir;
  WriteFile(dir.path() / "file", "old");
  // Here "file" is used as a folder although it is a regular file; its content is checked to show
  // it was left alone.
  Settings settings(dir.str("file/orvik.json"));
  EXPECT_FALSE(settings.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "file"), "old");
}

TEST(SettingsSave, ReadOnlyFileFailsAndKeepsItsContent) {
  TempDir dir;
  const std::string path = dir.str("orvik.json");
  WriteFile(FromUtf8(path), "{\"magick_path\": \"old\"}");
  namespace fs = std::filesystem;
  fs::permissions(FromUtf8(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Opening for append finds out whether this user can write despite the mode, without changing
  // the content the last checks compare.
  if (std::ofstream(FromUtf8(path), std::ios::app)) {
    GTEST_SKIP() << "this user may write read-only files (root or an administrator); "
                    "the platform's own settings test makes the write fail another way";
  }
  Settings settings(path);
  settings.SetMagickPath("new");
  const platform::Status status = settings.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_EQ(ReadFile(FromUtf8(path)), "{\"magick_path\": \"old\"}");
  // The failed Save does not roll back the value, so it can be saved again later.
  EXPECT_EQ(settings.GetMagickPath(), "new");
}

// One thread replaces the path between two long values while another reads
// it: every read must be one of the two whole values.
TEST(SettingsConcurrency, ReadersNeverSeeAMixture) {
  const std::string first(4096, 'a');
  const std::string second = std::string(3000, 'b') + "\\" + std::string(5000, 'c');
  // The path is only a name here, as nothing in this test opens it.
  Settings settings("unused.json");
  settings.SetMagickPath(first);

  std::atomic<bool> done{false};
  std::thread writer([&] {
    // Even rounds set `second`, odd ones `first`; 20000 rounds therefore end on `first`.
    for (int i = 0; i < 20000; ++i) settings.SetMagickPath(i % 2 == 0 ? second : first);
    done = true;
  });
  int reads = 0;
  int mixtures = 0;
  // The minimum of 1000 reads keeps the test from passing on hardly any reads when the writer is
  // quick.
  while (!done || reads < 1000) {
    const std::string seen = settings.GetMagickPath();
    if (seen != first && seen != second) ++mixtures;
    ++reads;
  }
  // Joined before the final read, so that no replacement is still to come, and before the captured
  // locals go away.
  writer.join();
  EXPECT_EQ(mixtures, 0) << "after " << reads << " reads";
  EXPECT_EQ(settings.GetMagickPath(), first);
}

}  // namespace
}  // namespace config
