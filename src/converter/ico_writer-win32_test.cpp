// Windows' own icon reader takes orvik's icon: LoadImage from the file at
// each size it holds, and CreateIconFromResourceEx from each entry's bytes
// (the PNG entries and the bitmaps with their mask alike).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "converter/catalogue.h"
#include "converter/image_tool.h"
#include "converter/operations.h"
#include "platform/lookpath.h"
#include "platform/utf16-win32.h"
#include "test_support.h"

namespace converter {
namespace {

// The width of an icon's colour bitmap, 0 when it has none.
int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  // A black and white icon has no colour bitmap, which gives 0 and so fails the comparison with
  // the wanted side.
  const int width = info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) ? bitmap.bmWidth : 0;
  // GetIconInfo makes new bitmaps that the caller owns, so both are deleted here, after the width
  // has been taken.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return width;
}

uint32_t Le32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

TEST(IcoWriterWin32Test, WindowsReadsEveryEntry) {
  const std::filesystem::path gvim =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/hicolor/scalable/apps/gvim.svg";
  if (!std::filesystem::exists(gvim)) GTEST_SKIP() << "vim-common's gvim.svg is not installed";
  testing_support::TempDir dir;
  // Uses the magick command when it is on the path, otherwise convert.
  const InvocationContext context =
      ConsoleContext(ChildProcesses(), platform::LookPath("magick") ? "magick" : "convert");
  const std::string icon_path = dir.str("gvim.ico");
  ASSERT_TRUE(createICO(context, gvim.string(), icon_path, appIconSizes).ok());

  for (const int64_t size : appIconSizes) {
    const int side = static_cast<int>(size);
    HANDLE loaded =
        LoadImageW(nullptr, platform::win32::Widen(icon_path).c_str(), IMAGE_ICON, side, side, LR_LOADFROMFILE);
    // ASSERT ends the test on a null handle, so the calls below get a real icon.
    ASSERT_NE(loaded, nullptr) << side << " px: error " << GetLastError();
    EXPECT_EQ(IconWidth(static_cast<HICON>(loaded)), side);
    DestroyIcon(static_cast<HICON>(loaded));
  }
  const std::string bytes = testing_support::ReadFile(dir.path() / "gvim.ico");
  // Pairs the i-th size with the i-th directory entry, so appIconSizes has to be in the stored
  // order, largest first.
  for (size_t i = 0; i < appIconSizes.size(); ++i) {
    const int side = static_cast<int>(appIconSizes[i]);
    // Entry i starts at 6 + 16 * i, with its length at byte 8 and its place at byte 12; for the
    // second entry these are read at 30 and 34.
    const uint32_t length = Le32(bytes, 6 + 16 * i + 8);
    const uint32_t offset = Le32(bytes, 6 + 16 * i + 12);
    ASSERT_LE(offset + length, bytes.size());
    // A copy that can be modified, because the call below takes a pointer to non-const bytes.
    std::string entry = bytes.substr(offset, length);
    // TRUE asks for an icon, not a cursor. The wanted side is passed for width and height.
    HICON made = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(entry.data()), length, TRUE, 0x00030000, side, side,
                                          LR_DEFAULTCOLOR);
    ASSERT_NE(made, nullptr) << side << " px: error " << GetLastError();
    EXPECT_EQ(IconWidth(made), side);
    DestroyIcon(made);
  }
}

}  // namespace
}  // namespace converter
