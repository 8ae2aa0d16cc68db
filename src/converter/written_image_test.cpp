/*
 * Tests CheckImageBytes, FormatByName and CheckWrittenImage on tiny PNG, ICO and BMP files built
 * in memory. Small builders write a whole file byte by byte, and the tests then cut it or
 * overwrite one field at a fixed offset, so the builders' layout and those offsets must change
 * together. The table tests compare the full message, while the fixture's tests write real files
 * and also look at whether they are still on disk.
 */
#include "converter/written_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "messages/faults.h"
#include "test_support.h"

namespace converter {
namespace {

// What the user reads of `fault`.
std::string Said(const Fault& fault) { return messages::FaultText(fault); }

// Most significant byte first, as PNG stores its lengths and sizes: 1000 gives 00 00 03 E8.
std::string Be32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// Least significant byte first, as ICO and BMP store numbers: Le(40, 4) gives 28 00 00 00. `width`
// must not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
std::string Le(uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// One PNG chunk; the checker reads no CRC, so it is left zero.
std::string Chunk(const std::string& type, const std::string& data) {
  // The length counts the data alone, so a chunk is 12 bytes longer than its data: IDAT with
  // "pixels" takes 18.
  return Be32(static_cast<uint32_t>(data.size())) + type + data + std::string(4, '\0');
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
// Width, height, bit depth 8, colour type 6 (RGBA) and three zero bytes, 13 in all. The explicit 5
// keeps the zeros, at which a plain C string would end.
const std::string kIhdr = Chunk("IHDR", Be32(1) + Be32(1) + std::string("\x08\x06\0\0\0", 5));
// 8 + 25 + 18 + 12 = 63 bytes. It must stay below the two constants it is built from, which are
// initialized in the order written.
const std::string kPng = kSignature + kIhdr + Chunk("IDAT", "pixels") + Chunk("IEND", "");

// An icon whose directory lists `images`, stored one after another behind it.
std::string Ico(const std::vector<std::string>& images) {
  std::string bytes = Le(0, 2) + Le(1, 2) + Le(static_cast<uint32_t>(images.size()), 2);
  // The first image starts right behind the 6-byte header and the 16-byte entries: with two PNGs
  // at 6 + 32 = 38, the second at 38 + 63 = 101.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (const std::string& image : images) {
    // Within an entry the image's size sits at byte 8 and its offset at byte 12; the tests patch
    // the first entry's offset at 6 + 12.
    bytes += std::string("\x10\x10\0\0", 4) + Le(1, 2) + Le(32, 2) + Le(static_cast<uint32_t>(image.size()), 4) +
             Le(offset, 4);
    offset += static_cast<uint32_t>(image.size());
  }
  for (const std::string& image : images) bytes += image;
  return bytes;
}

// A 1x1 24-bit BMP: file header, BITMAPINFOHEADER, one pixel row of 4 bytes.
std::string Bmp() {
  const std::string info = Le(40, 4) + Le(1, 4) + Le(1, 4) + Le(1, 2) + Le(24, 2) + std::string(24, '\0');
  const std::string pixels("\xff\xff\xff\0", 4);
  // The file size, 58, sits at byte 2, where a test overwrites it; the last field, 54, is where
  // the pixels begin.
  return "BM" + Le(14 + 40 + 4, 4) + Le(0, 4) + Le(14 + 40, 4) + info + pixels;
}

TEST(CheckImageBytesTest, WholeFilesPassAndBrokenOnesSayWhy) {
  const std::string ico = Ico({kPng, kPng});
  std::string ico_entry_past_end = ico;
  // The first image now claims to start at 164 - 10 = 154 and, with its 63 bytes, to end at 217 in
  // a 164-byte file. The second entry stays correct, so the message must name image 1.
  ico_entry_past_end.replace(6 + 12, 4, Le(static_cast<uint32_t>(ico.size() - 10), 4));
  std::string png_chunk_past_end = kSignature + kIhdr + Be32(1000) + "IDAT" + "short";
  struct Case {
    std::string name;
    std::string bytes;
    std::string error;  // empty: accepted
  };
  // The rows near 4 GiB catch sums that wrap in 32 bits: offset 0xFFFFFFFF plus 63 would become
  // 62, which lies inside that 85-byte icon and would look valid.
  const Case cases[] = {
      {"valid PNG", kPng, ""},
      {"valid ICO", ico, ""},
      {"valid ICO of bitmap images", Ico({std::string(40, 'b')}), ""},
      {"some other format", "GIF89a...", ""},
      {"valid BMP", Bmp(), ""},
      {"BMP cut inside its file header", Bmp().substr(0, 9), "a BMP fájl csonka"},
      {"BMP cut inside its pixels", Bmp().substr(0, Bmp().size() - 1), "a BMP fájl csonka"},
      {"BMP whose header gives a size below its own", Bmp().replace(2, 4, Le(3, 4)), "a BMP fájl csonka"},
      {"text", "fake image\n", ""},
      {"empty", "", "a fájl üres"},
      {"PNG cut inside the signature", kSignature.substr(0, 5), "a PNG fájl csonka"},
      {"PNG signature alone", kSignature, "a PNG fájl csonka"},
      {"PNG cut inside IHDR", kPng.substr(0, kSignature.size() + 10), "a PNG fájl csonka"},
      {"PNG cut inside the last chunk", kPng.substr(0, kPng.size() - 2), "a PNG fájl csonka"},
      {"PNG without IEND", kSignature + kIhdr + Chunk("IDAT", "pixels"), "a PNG fájl csonka"},
      {"PNG chunk past the end", png_chunk_past_end, "a PNG fájl csonka"},
      {"PNG chunk length near 4 GiB", kSignature + kIhdr + Be32(0xFFFFFFF0u) + "IDAT", "a PNG fájl csonka"},
      {"PNG not starting with IHDR", kSignature + Chunk("IDAT", "x") + Chunk("IEND", ""),
       "a PNG fájl nem IHDR blokkal kezdődik"},
      {"PNG with data after IEND", kPng + "trailing", "a PNG fájlban adat áll az IEND blokk után"},
      {"ICO cut inside its header", ico.substr(0, 3), "az ICO fájl csonka"},
      {"ICO header without count", ico.substr(0, 5), "az ICO fájl csonka"},
      {"ICO with no images", Ico({}), "az ICO fájl egy képet sem tartalmaz"},
      {"ICO cut inside its directory", ico.substr(0, 6 + 20), "az ICO fájl csonka: a képek listája nem fér el benne"},
      {"ICO cut inside its last image", ico.substr(0, ico.size() - 1),
       "az ICO fájl csonka: a(z) 2. kép túlnyúlik a fájl végén"},
      {"ICO entry past the end", ico_entry_past_end, "az ICO fájl csonka: a(z) 1. kép túlnyúlik a fájl végén"},
      {"ICO entry offset near 4 GiB", Ico({kPng}).replace(6 + 12, 4, Le(0xFFFFFFFFu, 4)),
       "az ICO fájl csonka: a(z) 1. kép túlnyúlik a fájl végén"},
  };
  for (const Case& c : cases) {
    const Fault status = CheckImageBytes(c.bytes);
    // Accepted rows need both an ok status and an empty text, so Said has to give "" for an ok
    // fault.
    EXPECT_EQ(status.ok(), c.error.empty()) << c.name;
    EXPECT_EQ(Said(status), c.error) << c.name;
  }
}

// A file named for a format must be of it: a tool that writes text, or
// another format, under an output's name has made nothing.
TEST(CheckImageBytesTest, TheFormatTheNameSays) {
  const std::string ico = Ico({kPng});
  struct Case {
    std::string bytes;
    ImageFormat expected;
    std::string error;  // empty: accepted
  };
  // The empty row expects the message for an empty file, not the one for a wrong format.
  const Case cases[] = {
      {kPng, ImageFormat::kPng, ""},
      {ico, ImageFormat::kIco, ""},
      {Bmp(), ImageFormat::kBmp, ""},
      {"fake image\n", ImageFormat::kAny, ""},
      {"fake image\n", ImageFormat::kPng, "a fájl nem PNG kép"},
      {"GIF89a...", ImageFormat::kIco, "a fájl nem ICO ikon"},
      {kPng, ImageFormat::kBmp, "a fájl nem BMP kép"},
      {ico, ImageFormat::kPng, "a fájl nem PNG kép"},
      {Bmp(), ImageFormat::kIco, "a fájl nem ICO ikon"},
      {"", ImageFormat::kPng, "a fájl üres"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Said(CheckImageBytes(c.bytes, c.expected)), c.error) << c.bytes.substr(0, 4);
  }
  // Upper case in the extension makes no difference, a dot in a folder's name does not count, and
  // a bare "png" is a name without an extension.
  EXPECT_EQ(FormatByName("out/Logo-96.PNG"), ImageFormat::kPng);
  EXPECT_EQ(FormatByName("favicon.ico"), ImageFormat::kIco);
  EXPECT_EQ(FormatByName("a.b/logo-55.bmp"), ImageFormat::kBmp);
  EXPECT_EQ(FormatByName("logo.svg"), ImageFormat::kAny);
  EXPECT_EQ(FormatByName("png"), ImageFormat::kAny);
}

class CheckWrittenImageTest : public ::testing::Test {
 protected:
  // Returns the path as text, the form CheckWrittenImage takes and repeats in its message.
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_support::WriteFile(folder_.path() / name, bytes);
    return folder_.str(name);
  }

  testing_support::TempDir folder_;
};

TEST_F(CheckWrittenImageTest, AWholeFileStays) {
  const std::string path = Write("logo-96.png", kPng);
  EXPECT_TRUE(CheckWrittenImage(path).ok());
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "logo-96.png"));
}

TEST_F(CheckWrittenImageTest, ABrokenFileIsRemovedAndNamed) {
  // The icon is 85 bytes long and cut at 30, 8 bytes into its image. Plain text has to fail under
  // an .ico name, although CheckImageBytes accepts it when no format is expected.
  for (const std::string& bytes : {std::string(), kPng.substr(0, 20), Ico({kPng}).substr(0, 30), std::string("text")}) {
    const std::string path = Write("logo.ico", bytes);
    const Fault status = CheckWrittenImage(path);
    EXPECT_FALSE(status.ok());
    // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
    // the reason in the brackets open.
    EXPECT_EQ(Said(status).rfind("az ImageMagick hibás fájlt írt: '" + path + "' (", 0), 0u) << Said(status);
    EXPECT_TRUE(Said(status).ends_with("), ezért töröltük")) << Said(status);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "logo.ico"));
  }
}

TEST_F(CheckWrittenImageTest, AMissingFileFails) {
  const std::string path = folder_.str("logo-55.png");
  const Fault status = CheckWrittenImage(path);
  EXPECT_EQ(Said(status), "az ImageMagick sikeresen végzett, de nem hozta létre a(z) '" + path + "' fájlt");
}

}  // namespace
}  // namespace converter
