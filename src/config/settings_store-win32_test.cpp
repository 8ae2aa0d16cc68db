#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "config/settings_store.h"
#include "platform/utf16-win32.h"
#include "test_support.h"

namespace config {
namespace {

using testing_support::FromUtf8;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Another program holding the file open without sharing it for writing makes
// every open for writing fail, whatever the user's rights.
TEST(SettingsStoreSaveWindows, FileOpenedWithoutWriteSharingKeepsItsContent) {
  TempDir dir;
  const std::string path = dir.str("orvik.json");
  WriteFile(FromUtf8(path), "{\"magick_path\": \"old\"}");
  const HANDLE holder = CreateFileW(platform::win32::Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  SettingsStore store(path);
  store.SetMagickPath("new");
  const platform::Status status = store.Save();
  CloseHandle(holder);
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message().empty());
  EXPECT_EQ(ReadFile(FromUtf8(path)), "{\"magick_path\": \"old\"}");
  EXPECT_EQ(store.GetMagickPath(), "new");
}

}  // namespace
}  // namespace config
