// FindMagick and findMagickInRegistry over the real registry, with stand-ins
// for ImageMagick recorded under the keys an installation uses.
#include <windows.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "platform/utf16-win32.h"
#include "test_support.h"
#include "tools/find_magick.h"
#include "version_stub.h"

namespace tools {
namespace {

using platform::win32::Widen;
using testing_support::ScopedCurrentFolder;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::version_stub::CopyStub;

const wchar_t kRoot64[] = L"SOFTWARE\\ImageMagick";
const wchar_t kRoot32[] = L"SOFTWARE\\WOW6432Node\\ImageMagick";

bool KeyExists(const wchar_t* subkey) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Records made for one test below HKEY_LOCAL_MACHINE, removed at its end.
// A machine that already records an installation is left alone.
class RegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    if (KeyExists(kRoot64) || KeyExists(kRoot32)) {
      GTEST_SKIP() << "an ImageMagick installation is recorded in this registry; it is left alone";
    }
    owns_keys_ = true;
  }
  void TearDown() override {
    if (!owns_keys_) return;
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kRoot64);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kRoot32);
  }

  // BinPath of `root`\Current.
  void Record(const wchar_t* root, const std::string& bin_path, DWORD type = REG_SZ) {
    const std::wstring subkey = std::wstring(root) + L"\\Current";
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring data = Widen(bin_path);
    const LONG rc = RegSetValueExW(key, L"BinPath", 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    ASSERT_EQ(rc, ERROR_SUCCESS);
  }

  void RecordNumber(const wchar_t* root) {
    const std::wstring subkey = std::wstring(root) + L"\\Current";
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD number = 7;
    const LONG rc =
        RegSetValueExW(key, L"BinPath", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    ASSERT_EQ(rc, ERROR_SUCCESS);
  }

  TempDir dir_;

 private:
  bool owns_keys_ = false;
};

// The rules (which key first, which candidate counts, the path made from
// BinPath) have their table in find_magick_test.cpp, over a registry of fixed
// answers. Over the real registry: the wiring, once through both keys, and
// the value types that only a real registry holds.

TEST_F(RegistryTest, BothKeysReadAndTheirCandidatesTested) {
  CopyStub(dir_, "fail64/magick");
  CopyStub(dir_, "im32/magick");
  Record(kRoot64, dir_.str("fail64"));
  Record(kRoot32, dir_.str("im32"));
  EXPECT_EQ(findMagickInRegistry(), dir_.str("im32\\magick.exe"));
}

TEST_F(RegistryTest, ValueOfAnotherTypeIsSkipped) {
  CopyStub(dir_, "im32/magick");
  RecordNumber(kRoot64);
  Record(kRoot32, dir_.str("im32"));
  EXPECT_EQ(findMagickInRegistry(), dir_.str("im32\\magick.exe"));
}

TEST_F(RegistryTest, ExpandableStringTakenLiterally) {
  CopyStub(dir_, "im/magick");
  ScopedEnv variable("ORVIK_TEST_IM", dir_.str("im"));
  Record(kRoot64, "%ORVIK_TEST_IM%", REG_EXPAND_SZ);
  EXPECT_EQ(findMagickInRegistry(), "");
  Record(kRoot64, dir_.str("im"), REG_EXPAND_SZ);
  EXPECT_EQ(findMagickInRegistry(), dir_.str("im\\magick.exe"));
}

// FindMagick as a whole: nothing configured, so the search path and then the
// registry decide.
class FindMagickWindowsTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    saved_path_ = config::GetMagickPath();
    config::SetMagickPath("");
  }
  void TearDown() override {
    config::SetMagickPath(saved_path_);
    RegistryTest::TearDown();
  }

 private:
  std::string saved_path_;
};

TEST_F(FindMagickWindowsTest, SearchPathMatchIsReturnedWithoutATest) {
  CopyStub(dir_, "fail/magick");
  CopyStub(dir_, "im/magick");
  Record(kRoot64, dir_.str("im"));
  ScopedEnv path("PATH", dir_.str("fail"));
  EXPECT_EQ(FindMagick(), dir_.str("fail\\magick.exe"));
}

TEST_F(FindMagickWindowsTest, RegistryWhenTheSearchPathHasNoMatch) {
  CopyStub(dir_, "im/magick");
  Record(kRoot64, dir_.str("im"));
  ScopedEnv path("PATH", dir_.str("nothing"));
  EXPECT_EQ(FindMagick(), dir_.str("im\\magick.exe"));
}

TEST_F(FindMagickWindowsTest, CurrentFolderMatchIsNeverReturned) {
  CopyStub(dir_, "current/magick");
  ScopedCurrentFolder current(dir_.path() / "current");
  ScopedEnv path("PATH", dir_.str("nothing"));
  EXPECT_EQ(FindMagick(), "");
}

TEST_F(FindMagickWindowsTest, CurrentFolderAndSearchPathDifferSoTheRegistryDecides) {
  CopyStub(dir_, "current/magick");
  CopyStub(dir_, "onpath/magick");
  CopyStub(dir_, "im/magick");
  Record(kRoot64, dir_.str("im"));
  ScopedCurrentFolder current(dir_.path() / "current");
  ScopedEnv path("PATH", dir_.str("onpath"));
  EXPECT_EQ(FindMagick(), dir_.str("im\\magick.exe"));
}

TEST_F(FindMagickWindowsTest, CurrentFolderIsSkippedWhenAskedTo) {
  CopyStub(dir_, "current/magick");
  CopyStub(dir_, "onpath/magick");
  ScopedCurrentFolder current(dir_.path() / "current");
  ScopedEnv no_current_folder("NoDefaultCurrentDirectoryInExePath", "");
  ScopedEnv path("PATH", dir_.str("onpath"));
  EXPECT_EQ(FindMagick(), dir_.str("onpath\\magick.exe"));
}

}  // namespace
}  // namespace tools
