#include "converter/ico_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "png_fixtures.h"
#include "test_support.h"

namespace converter {
namespace {

uint64_t Le(const std::string& bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i)
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// A whole 8-bit RGBA PNG of side x side, every pixel `rgba`.
std::string Png(uint32_t side, const std::string& rgba = std::string("\x10\x20\x30\xff", 4)) {
  const testing_support::PngPicture picture = testing_support::RgbaPicture(side, side, rgba);
  return testing_support::kPngSignatureBytes + picture.ihdr + picture.idat + picture.iend;
}

TEST(IcoWriterTest, NamesItsPicturesByTheFormTheyAreStoredIn) {
  EXPECT_EQ(IcoImagePath("run/icon", 256), "run/icon-256.png");
  EXPECT_EQ(IcoImagePath("run/icon", 64), "run/icon-64.png");
  EXPECT_EQ(IcoImagePath("run/icon", 48), "run/icon-48.rgba");
  EXPECT_EQ(IcoImagePath("run/icon", 16), "run/icon-16.rgba");
}

// 64 px and up as the PNG it is; below, a 32-bit BGRA bitmap with its AND
// mask; largest first, whatever the order given.
TEST(IcoWriterTest, PngFrom64PixelsBitmapsWithTheirMaskBelow) {
  // A 2 px entry: red opaque, green half, blue transparent, white opaque,
  // rows from the top.
  const std::string pixels(
      "\xff\0\0\xff"
      "\0\xff\0\x80"
      "\0\0\xff\0"
      "\xff\xff\xff\xff",
      16);
  const std::string png256 = Png(256);
  const std::string png64 = Png(64);
  const std::optional<std::string> icon =
      IcoBytes({{.size = 2, .bytes = pixels}, {.size = 256, .bytes = png256}, {.size = 64, .bytes = png64}});
  ASSERT_TRUE(icon.has_value());
  const std::string& ico = *icon;
  EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\3\0", 6));
  // The directory: width and height bytes (0 for 256), no palette, 1 plane,
  // 32 bits, the data's size and place.
  const size_t bitmap_size = 40 + 2 * 2 * 4 + 2 * 4;  // header, pixels, two mask rows of 32 bits
  const uint64_t sizes[] = {png256.size(), png64.size(), bitmap_size};
  const int sides[] = {0, 64, 2};
  uint64_t offset = 6 + 3 * 16;
  for (size_t i = 0; i < 3; ++i) {
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(Le(ico, entry, 1), static_cast<uint64_t>(sides[i])) << i;
    EXPECT_EQ(Le(ico, entry + 1, 1), static_cast<uint64_t>(sides[i])) << i;
    EXPECT_EQ(Le(ico, entry + 2, 2), 0u) << i;
    EXPECT_EQ(Le(ico, entry + 4, 2), 1u) << i;
    EXPECT_EQ(Le(ico, entry + 6, 2), 32u) << i;
    EXPECT_EQ(Le(ico, entry + 8, 4), sizes[i]) << i;
    EXPECT_EQ(Le(ico, entry + 12, 4), offset) << i;
    offset += sizes[i];
  }
  EXPECT_EQ(ico.size(), offset);
  EXPECT_EQ(ico.substr(6 + 48, png256.size()), png256);
  EXPECT_EQ(ico.substr(6 + 48 + png256.size(), png64.size()), png64);

  const std::string bitmap = ico.substr(ico.size() - bitmap_size);
  EXPECT_EQ(Le(bitmap, 0, 4), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(Le(bitmap, 4, 4), 2u);
  EXPECT_EQ(Le(bitmap, 8, 4), 4u);  // the colour rows and the mask's
  EXPECT_EQ(Le(bitmap, 12, 2), 1u);
  EXPECT_EQ(Le(bitmap, 14, 2), 32u);
  EXPECT_EQ(Le(bitmap, 16, 4), 0u);  // BI_RGB
  // Bottom-up BGRA: the lower row (blue transparent, white) first.
  EXPECT_EQ(bitmap.substr(40, 16), std::string("\xff\0\0\0"
                                               "\xff\xff\xff\xff"
                                               "\0\0\xff\xff"
                                               "\0\xff\0\x80",
                                               16));
  // The AND mask, bottom-up, rows of 32 bits: the transparent blue pixel is
  // the lower row's first; the half-transparent green is drawn.
  EXPECT_EQ(bitmap.substr(56, 8), std::string("\x80\0\0\0"
                                              "\0\0\0\0",
                                              8));
}

TEST(IcoWriterTest, RefusesPicturesNotOfTheirForm) {
  const std::string raw16(16 * 16 * 4, '\0');
  EXPECT_FALSE(IcoBytes({}).has_value());
  EXPECT_FALSE(IcoBytes({{.size = 16, .bytes = raw16.substr(1)}}).has_value());        // a pixel short
  EXPECT_FALSE(IcoBytes({{.size = 64, .bytes = Png(48)}}).has_value());                // another size
  EXPECT_FALSE(IcoBytes({{.size = 64, .bytes = std::string(100, 'x')}}).has_value());  // no PNG
  EXPECT_FALSE(IcoBytes({{.size = 300, .bytes = Png(300)}}).has_value());              // beyond an icon
  EXPECT_FALSE(IcoBytes({{.size = 16, .bytes = raw16}, {.size = 16, .bytes = raw16}}).has_value());
  // A PNG of 16 bits a channel is no form Windows reads inside an icon.
  std::string deep = Png(64);
  deep[24] = 16;
  EXPECT_FALSE(IcoBytes({{.size = 64, .bytes = deep}}).has_value());
  EXPECT_TRUE(IcoBytes({{.size = 16, .bytes = raw16}}).has_value());
}

TEST(IcoWriterTest, WritesANewFileFromThePicturesFiles) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() / "e-64.png", Png(64));
  testing_support::WriteFile(dir.path() / "e-16.rgba", std::string(16 * 16 * 4, '\0'));
  const std::vector<IcoImageFile> images = {{64, dir.str("e-64.png")}, {16, dir.str("e-16.rgba")}};
  ASSERT_TRUE(WriteIcoFile(images, dir.str("a.ico")).ok());
  EXPECT_EQ(testing_support::ReadFile(dir.path() / "a.ico").substr(0, 6), std::string("\0\0\1\0\2\0", 6));
  // The target is never overwritten; a picture not there fails.
  EXPECT_FALSE(WriteIcoFile(images, dir.str("a.ico")).ok());
  EXPECT_FALSE(WriteIcoFile({{16, dir.str("missing.rgba")}}, dir.str("b.ico")).ok());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.ico"));
  // Pictures of the wrong form leave no icon and say so.
  const Fault broken = WriteIcoFile({{48, dir.str("e-16.rgba")}}, dir.str("c.ico"));
  EXPECT_TRUE(std::holds_alternative<fault::OutputBroken>(broken));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "c.ico"));
}

}  // namespace
}  // namespace converter
