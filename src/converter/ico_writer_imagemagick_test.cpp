// Orvik's icon from the real ImageMagick's pictures: the form of each entry
// whatever the build (Debian's ImageMagick 6 writes every entry of its own
// icons as a bitmap, the Windows ImageMagick 7 the 256 px one as PNG).
#include <gtest/gtest.h>

#include <filesystem>

#include "converter/catalogue.h"
#include "converter/image_tool.h"
#include "converter/operations.h"
#include "image_probe.h"
#include "platform/lookpath.h"
#include "test_support.h"

namespace converter {
namespace {

TEST(IcoWriterImageMagickTest, EntriesOf64PixelsAndUpArePngTheOthersBitmapsWithTheirMask) {
  const std::filesystem::path gvim =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/icons/hicolor/scalable/apps/gvim.svg";
  if (!std::filesystem::exists(gvim)) GTEST_SKIP() << "vim-common's gvim.svg is not installed";
  testing_support::TempDir dir;
  const InvocationContext context =
      ConsoleContext(ChildProcesses(), platform::LookPath("magick") ? "magick" : "convert");
  ASSERT_TRUE(createICO(context, gvim.string(), dir.str("gvim.ico"), appIconSizes).ok());
  EXPECT_EQ(testing_support::IcoEntrySizes(dir.path() / "gvim.ico"), (std::vector<int>{256, 128, 64, 48, 32, 16}));
  EXPECT_EQ(testing_support::IcoEntryFormats(dir.path() / "gvim.ico"),
            (std::vector<std::string>{"png 8/6", "png 8/6", "png 8/6", "bmp 32+mask", "bmp 32+mask", "bmp 32+mask"}));
  // ImageMagick reads it back, every entry of its size.
  EXPECT_EQ(testing_support::RunImageMagick({dir.str("gvim.ico"), "-format", "%w,", "info:"}), "256,128,64,48,32,16,");
  EXPECT_LT(std::filesystem::file_size(dir.path() / "gvim.ico"), 100u * 1024);
}

}  // namespace
}  // namespace converter
