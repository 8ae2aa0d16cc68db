// FindInstalledInnoSetup over the real registry and search path, with the
// uninstall keys an Inno Setup installation writes recorded by the test.
#include <windows.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/utf16-win32.h"
#include "test_support.h"
#include "tools/find_inno_setup.h"

namespace tools {
namespace {

using platform::RegistryRoot;
using platform::RegistryView;
using platform::win32::Widen;

// These two keys bound what the fixture looks for and deletes. A key added to
// kInnoSetupUninstallKeys has to be added here as well, or an installation recorded under it would
// go unnoticed and answer the search first.
const char kSix[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 6_is1";
const char kSeven[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 7_is1";

HKEY RootKey(RegistryRoot root) { return root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }
// The view is named in every registry call, so the tests reach the same keys whether they are
// built as a 32-bit or a 64-bit program.
REGSAM ViewFlag(RegistryView view) { return view == RegistryView::k64Bit ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

// Tries two roots, two views and two keys, eight places in all, and stops at the first that opens.
bool AnyKeyRecorded() {
  for (const RegistryRoot root : {RegistryRoot::kLocalMachine, RegistryRoot::kCurrentUser}) {
    for (const RegistryView view : {RegistryView::k64Bit, RegistryView::k32Bit}) {
      for (const char* key : {kSix, kSeven}) {
        HKEY opened;
        if (RegOpenKeyExW(RootKey(root), Widen(key).c_str(), 0, KEY_QUERY_VALUE | ViewFlag(view), &opened) ==
            ERROR_SUCCESS) {
          RegCloseKey(opened);
          return true;
        }
      }
    }
  }
  return false;
}

// Keys recorded for one test, removed at its end. A machine with an Inno
// Setup installation recorded is left alone.
class InnoSetupRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so owns_keys_ stays false. TearDown still runs after
    // a skip, and that flag is what keeps it from deleting the machine's own keys.
    if (AnyKeyRecorded()) GTEST_SKIP() << "an Inno Setup installation is recorded here; it is left alone";
    owns_keys_ = true;
  }
  void TearDown() override {
    if (!owns_keys_) return;
    for (const RegistryRoot root : {RegistryRoot::kLocalMachine, RegistryRoot::kCurrentUser}) {
      for (const RegistryView view : {RegistryView::k64Bit, RegistryView::k32Bit}) {
        // Results are ignored because a test records a few of the eight places at most, and
        // deleting an absent key just returns an error.
        for (const char* key : {kSix, kSeven}) RegDeleteKeyExW(RootKey(root), Widen(key).c_str(), ViewFlag(view), 0);
      }
    }
  }

  // ASSERT_EQ needs a function returning void and leaves only Record when it fails; the calling
  // test goes on.
  void Record(RegistryRoot root, RegistryView view, const char* subkey, const std::string& version,
              const std::string& folder) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(RootKey(root), Widen(subkey).c_str(), 0, nullptr, 0, KEY_SET_VALUE | ViewFlag(view),
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, text] : {std::pair{L"DisplayVersion", version}, std::pair{L"InstallLocation", folder}}) {
      const std::wstring data = Widen(text);
      // The size is in bytes and counts the closing null, as REG_SZ data should: "6.4.1" has 5
      // characters, so (5 + 1) * 2 = 12 bytes.
      RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
  }

  bool owns_keys_ = false;
};

// Puts the fields into one string, so that a single comparison covers them and a mismatch prints
// them all.
std::string Shown(const std::optional<converter::InstalledInnoSetup>& found) {
  return found ? found->version + "|" + found->folder + "|" + found->registry_key : "none";
}

TEST_F(InnoSetupRegistryTest, TheUninstallKeysOfBothViewsAndRoots) {
  // With the search path replaced, an ISCC.exe installed on the test machine cannot answer in
  // place of the registry.
  testing_support::ScopedEnv path("PATH", "C:\\nowhere");
  EXPECT_EQ(Shown(FindInstalledInnoSetup(SystemInnoSetupPlaces())), "none");

  // Where Inno Setup's 32-bit installer writes for all users.
  Record(RegistryRoot::kLocalMachine, RegistryView::k32Bit, kSix, "6.4.1", "C:\\Program Files (x86)\\Inno Setup 6\\");
  // The folder was recorded with a closing backslash and comes back without it.
  EXPECT_EQ(Shown(FindInstalledInnoSetup(SystemInnoSetupPlaces())),
            "6.4.1|C:\\Program Files (x86)\\Inno Setup 6|HKLM\\" + std::string(kSix) + " (32)");
  // The views are apart: the 64-bit one holds no such key.
  EXPECT_EQ(platform::ReadRegistryString(RegistryRoot::kLocalMachine, RegistryView::k64Bit, kSix, "DisplayVersion"),
            std::nullopt);

  // A user's own Inno Setup 7 comes first.
  Record(RegistryRoot::kCurrentUser, RegistryView::k64Bit, kSeven, "7.0.0", "C:\\Users\\u\\Inno Setup 7");
  // The older key is still recorded below the machine's root. The user's wins because the search
  // goes through all roots and views of one key before it turns to the next.
  EXPECT_EQ(Shown(FindInstalledInnoSetup(SystemInnoSetupPlaces())),
            "7.0.0|C:\\Users\\u\\Inno Setup 7|HKCU\\" + std::string(kSeven) + " (64)");
}

// This uses the registry fixture although it records nothing: a real installation's keys would
// answer before the search path, and SetUp skips the test then.
TEST_F(InnoSetupRegistryTest, AnIsccOnThePathWithoutKeys) {
  testing_support::TempDir folder;
  // Two bytes are enough for a file that is only looked up by name; the expected version stands in
  // Setup.e32 alone.
  testing_support::WriteFile(folder.path() / "ISCC.exe", "MZ");
  testing_support::WriteFile(folder.path() / "Setup.e32", "Setup version: Inno Setup version 6.3.3");
  testing_support::ScopedEnv path("PATH", folder.str());
  const std::optional<converter::InstalledInnoSetup> found = FindInstalledInnoSetup(SystemInnoSetupPlaces());
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->version, "6.3.3");
  EXPECT_EQ(found->found_by, converter::InnoSetupFoundBy::kSearchPath);
  // The folders are compared as files, since one folder can be spelled in more than one way.
  EXPECT_TRUE(platform::SameFile(found->folder, folder.str())) << found->folder;
}

}  // namespace
}  // namespace tools
