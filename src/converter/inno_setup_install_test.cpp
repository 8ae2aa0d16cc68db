#include "converter/inno_setup_install.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "test_support.h"

namespace converter {
namespace {

std::string Wide(const std::string& text) {
  std::string wide;
  for (const char c : text) wide += std::string(1, c) + '\0';
  return wide;
}

TEST(InnoSetupInstallTest, VersionInBytes) {
  using std::string_literals::operator""s;
  struct Case {
    std::string bytes;
    std::optional<std::string> version;
  };
  const Case cases[] = {
      {"Setup version: Inno Setup version 6.4.1\0"s, "6.4.1"},
      {"Inno Setup version 7.0.0 (u)", "7.0.0"},
      {"xx Inno Setup version 6.5", "6.5"},
      {"Inno Setup version 6.4.1.7", "6.4.1"},  // a build number is passed over
      {"Inno Setup version 6.", "6"},
      {Wide("Setup version: Inno Setup version 6.6.1") + "\0\0"s, "6.6.1"},
      {"Inno Setup version x Inno Setup version 6.3.3", "6.3.3"},  // the first with a version
      {"Inno Setup version ", std::nullopt},                       // cut off after the words
      {"Inno Setup versio", std::nullopt},
      {"Inno Setup version 12345.1", std::nullopt},  // no number is that long
      {"Inno Setup 6.4.1", std::nullopt},
      {Wide("Inno Setup version "), std::nullopt},
      {Wide("Inno Setup version 6").substr(0, 39), std::nullopt},  // the UTF-16 digit cut in half
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(InnoSetupVersionInBytes(c.bytes), c.version) << c.bytes;
}

TEST(InnoSetupInstallTest, FolderVersion) {
  testing_support::TempDir folder;
  std::string version;
  EXPECT_EQ(ReadInnoSetupFolderVersion(folder.str(), &version).kind(), platform::ErrorKind::kNotFound);
  testing_support::WriteFile(folder.path() / "ISCC.exe", "MZ");
  EXPECT_EQ(ReadInnoSetupFolderVersion(folder.str(), &version).kind(), platform::ErrorKind::kOther);
  testing_support::WriteFile(folder.path() / "Setup.e32", "no version here");
  EXPECT_EQ(ReadInnoSetupFolderVersion(folder.str(), &version).kind(), platform::ErrorKind::kOther);
  testing_support::WriteFile(folder.path() / "SetupLdr.e32", "Inno Setup version 6.2.2");
  ASSERT_TRUE(ReadInnoSetupFolderVersion(folder.str(), &version).ok());
  EXPECT_EQ(version, "6.2.2");
  // An ISCC.exe that is a folder is none.
  testing_support::TempDir other;
  std::filesystem::create_directory(other.path() / "ISCC.exe");
  EXPECT_EQ(ReadInnoSetupFolderVersion(other.str(), &version).kind(), platform::ErrorKind::kNotFound);
}

// The package the installer test compiles with (scripts/fetch-innosetup.sh),
// where it has been fetched; and its Setup module cut short.
TEST(InnoSetupInstallTest, TheRealPackage) {
  const std::string folder = ORVIK_INNOSETUP_FOLDER;
  if (!std::filesystem::exists(testing_support::FromUtf8(folder) / "ISCC.exe")) {
    GTEST_SKIP() << "no Inno Setup in " << folder << ": run scripts/fetch-innosetup.sh";
  }
  std::string version;
  ASSERT_TRUE(ReadInnoSetupFolderVersion(folder, &version).ok());
  EXPECT_EQ(version, "6.4.1");
  std::string setup;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/Setup.e32", &setup).ok());
  // The module holds it as UTF-16.
  const size_t marker = setup.find(Wide("Inno Setup version 6.4.1"));
  ASSERT_NE(marker, std::string::npos);
  for (size_t cut = marker; cut < marker + 2 * 24; ++cut) {
    const std::optional<std::string> found = InnoSetupVersionInBytes(std::string_view(setup).substr(0, cut));
    // Cut within the words or before the first digit, the version is not read.
    if (cut < marker + 2 * 20) {
      EXPECT_EQ(found, std::nullopt) << cut - marker;
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(std::string("6.4.1").rfind(*found, 0), 0u) << *found;
    }
  }
}

}  // namespace
}  // namespace converter
