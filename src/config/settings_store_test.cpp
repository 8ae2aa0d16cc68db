/*
 * Checks the way between a store and its JSON file: Load from bytes written by the test, Save
 * compared byte for byte, and failed saves that must change neither the file nor the value in
 * memory. Load and Save tests work in a TempDir of their own, so none depends on another's
 * orvik.json. The last test leaves the disk alone and runs a writing thread against a reading one.
 */
#include "config/settings_store.h"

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

// Serves both as input for Load and as the expected result of Save. The file holds
// C:\\IM\\magick.exe with JSON's doubled backslashes, which stands for the value C:\IM\magick.exe.
constexpr char kSavedIm[] = "{\n  \"magick_path\": \"C:\\\\IM\\\\magick.exe\"\n}";

TEST(SettingsStoreLoad, MissingFileFailsAndKeepsThePath) {
  TempDir dir;
  SettingsStore store(dir.str("orvik.json"));
  // A value other than the empty default, so that a Load that cleared the path would show.
  store.SetMagickPath("old");
  const LoadOutcome loaded = store.Load();
  EXPECT_FALSE(loaded.ok());
  EXPECT_FALSE(loaded.read.message().empty());
  EXPECT_EQ(store.GetMagickPath(), "old");
}

TEST(SettingsStoreLoad, ReadsTheFile) {
  TempDir dir;
  WriteFile(dir.path() / "orvik.json", kSavedIm);
  SettingsStore store(dir.str("orvik.json"));
  EXPECT_TRUE(store.Load().ok());
  EXPECT_EQ(store.GetMagickPath(), "C:\\IM\\magick.exe");
}

TEST(SettingsStoreLoad, BadFileKeepsWhatWasDecodedBeforeTheFault) {
  TempDir dir;
  // The object is complete at the first brace; the second one is the fault. By then the path is
  // decoded, and Load stores the decoded copy even when it reports a fault.
  WriteFile(dir.path() / "orvik.json", "{\"MAGICK_PATH\": \"C:\\\\IM\"}\n}");
  SettingsStore store(dir.str("orvik.json"));
  EXPECT_FALSE(store.Load().ok());
  EXPECT_EQ(store.GetMagickPath(), "C:\\IM");
}

TEST(SettingsStoreSave, WritesTheThreeLines) {
  TempDir dir;
  SettingsStore store(dir.str("orvik.json"));
  store.SetMagickPath("C:\\IM\\magick.exe");
  ASSERT_TRUE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsStoreSave, WritesAnEmptyPathToo) {
  TempDir dir;
  SettingsStore store(dir.str("orvik.json"));
  // Nothing was set, so this also fixes the default: an empty path, written as a member and not
  // left out.
  ASSERT_TRUE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), "{\n  \"magick_path\": \"\"\n}");
}

// The whole file, byte for byte: accented letters as UTF-8, backslashes and
// quotation marks escaped, "&" as \u0026, two-space indent, no LF at the end.
TEST(SettingsStoreSave, WritesTheExactBytesOfAnAccentedWindowsPath) {
  TempDir dir;
  const std::string path = "C:\\Programok\\Képek & ikonok\\\"Árvíztűrő tükörfúrógép\"\\magick.exe";
  SettingsStore store(dir.str("orvik.json"));
  store.SetMagickPath(path);
  ASSERT_TRUE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"),
            "{\n"
            "  \"magick_path\": \"C:\\\\Programok\\\\K\xC3\xA9pek \\u0026 ikonok\\\\\\\"\xC3\x81rv\xC3\xADzt\xC5\xB1r"
            "\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\\\"\\\\magick.exe\"\n"
            "}");

  // A second store starts empty, so the path it returns can only have come from the file.
  SettingsStore reread(dir.str("orvik.json"));
  ASSERT_TRUE(reread.Load().ok());
  EXPECT_EQ(reread.GetMagickPath(), path);
}

TEST(SettingsStoreSave, ReplacesALongerFileWhole) {
  TempDir dir;
  // 1002 bytes are replaced by 41; without truncation the old tail would remain after the new
  // closing brace.
  WriteFile(dir.path() / "orvik.json", std::string(1000, ' ') + "{}");
  SettingsStore store(dir.str("orvik.json"));
  store.SetMagickPath("C:\\IM\\magick.exe");
  ASSERT_TRUE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsStoreSave, DropsOtherMembers) {
  TempDir dir;
  // Load accepts the upper-case name and passes over the unknown members without a fault. Save
  // writes from the settings alone, so those members are gone afterwards.
  WriteFile(dir.path() / "orvik.json",
            R"({"theme": "dark", "MAGICK_PATH": "C:\\IM\\magick.exe", "recent": ["a.png"]})");
  SettingsStore store(dir.str("orvik.json"));
  ASSERT_TRUE(store.Load().ok());
  ASSERT_TRUE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "orvik.json"), kSavedIm);
}

TEST(SettingsStoreSave, MissingFolderFailsAndIsNotCreated) {
  TempDir dir;
  SettingsStore store(dir.str("missing/orvik.json"));
  store.SetMagickPath("C:\\IM\\magick.exe");
  const platform::Status status = store.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
  EXPECT_EQ(store.GetMagickPath(), "C:\\IM\\magick.exe");
}

TEST(SettingsStoreSave, FolderThatIsAFileFails) {
  TempDir dir;
  WriteFile(dir.path() / "file", "old");
  // A regular file stands where the path needs a folder, so the open must fail without replacing
  // that file.
  SettingsStore store(dir.str("file/orvik.json"));
  EXPECT_FALSE(store.Save().ok());
  EXPECT_EQ(ReadFile(dir.path() / "file"), "old");
}

TEST(SettingsStoreSave, ReadOnlyFileFailsAndKeepsItsContent) {
  TempDir dir;
  const std::string path = dir.str("orvik.json");
  WriteFile(FromUtf8(path), "{\"magick_path\": \"old\"}");
  namespace fs = std::filesystem;
  fs::permissions(FromUtf8(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Tries the write access itself, since root passes the mode check. Append mode matters: a plain
  // ofstream would empty the file.
  if (std::ofstream(FromUtf8(path), std::ios::app)) {
    GTEST_SKIP() << "this user may write read-only files (root or an administrator); "
                    "the platform's own settings store test makes the write fail another way";
  }
  SettingsStore store(path);
  store.SetMagickPath("new");
  const platform::Status status = store.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_EQ(ReadFile(FromUtf8(path)), "{\"magick_path\": \"old\"}");
  EXPECT_EQ(store.GetMagickPath(), "new");
}

// One thread replaces the path between two long values while another reads
// it: every read must be one of the two whole values.
TEST(SettingsStoreConcurrency, ReadersNeverSeeAMixture) {
  // 4096 characters against 8001, with different letters, so a read that mixed the two would match
  // neither.
  const std::string first(4096, 'a');
  const std::string second = std::string(3000, 'b') + "\\" + std::string(5000, 'c');
  SettingsStore store("unused.json");
  store.SetMagickPath(first);

  std::atomic<bool> done{false};
  std::thread writer([&] {
    // The last round, i = 19999, is odd and sets `first`, which the final check relies on.
    for (int i = 0; i < 20000; ++i) store.SetMagickPath(i % 2 == 0 ? second : first);
    done = true;
  });
  int reads = 0;
  int mixtures = 0;
  // Reads for as long as the writer runs, and at least 1000 times even if it finishes early.
  while (!done || reads < 1000) {
    const std::string seen = store.GetMagickPath();
    // Counted and checked after the join: a fatal assertion here would leave the test with the
    // thread still joinable, which ends the process.
    if (seen != first && seen != second) ++mixtures;
    ++reads;
  }
  writer.join();
  EXPECT_EQ(mixtures, 0) << "after " << reads << " reads";
  EXPECT_EQ(store.GetMagickPath(), first);
}

}  // namespace
}  // namespace config
