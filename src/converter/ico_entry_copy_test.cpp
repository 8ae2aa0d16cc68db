/*
 * Tests the copying of one ICO image, first in memory and then on files. Copy() runs
 * CopyIcoEntry() over a string and collects what it writes, and Said() turns a fault into the
 * user's Hungarian sentence, so the failure tests check both the kind of fault and the image
 * number it names. The fixture's tests add a temporary folder, to see what a failed copy leaves
 * behind and whether ImageMagick reads a copy as the same picture.
 */
#include "converter/ico_entry_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "image_probe.h"
#include "messages/faults.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace converter {
namespace {

// What the user reads of `fault`.
std::string Said(const Fault& fault) { return messages::FaultText(fault); }

using testing_support::IcoBytes;
using testing_support::IcoImage;
using testing_support::kPngSignatureBytes;
using testing_support::LittleEndian;
using testing_support::PngChunkBytes;

// The length is given because the colour begins with a zero byte, at which a plain literal would
// end.
const testing_support::PngPicture kPicture = testing_support::RgbaPicture(4, 4, std::string("\0\x80\xff\xff", 4));
const std::string kCleanPng = kPngSignatureBytes + kPicture.ihdr + kPicture.idat + kPicture.iend;
// The same picture as kCleanPng with a text and a time chunk added. The filter drops both, so a
// copy of this PNG must equal kCleanPng byte for byte.
const std::string kTextPng = kPngSignatureBytes + kPicture.ihdr +
                             PngChunkBytes("tEXt", std::string("Comment\0hello", 13)) + kPicture.idat +
                             PngChunkBytes("tIME", "1234567") + kPicture.iend;
// 104 bytes that are no real bitmap. They need only not begin as a PNG does, since such an image
// is copied without a look inside.
const std::string kBitmap = std::string(40, 'h') + std::string(64, 'p');

struct Copied {
  Fault status;
  std::string bytes;
};

Copied Copy(const std::string& ico, size_t index) {
  Copied out;
  const ByteReader read = [&ico](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < ico.size() ? ico.substr(static_cast<size_t>(offset), length) : "";
    return true;
  };
  // The writer appends, so `bytes` holds the head and the image in the order they were written,
  // and after a failure whatever came before it.
  out.status = CopyIcoEntry(read, index, [&out](std::string_view bytes) {
    out.bytes += bytes;
    return Fault::None();
  });
  return out;
}

TEST(IcoEntryCopyTest, OneImageInAnIconOfItsOwn) {
  const std::string ico = IcoBytes({{16, 16, 32, kBitmap}, {4, 4, 32, kTextPng}, {0, 0, 32, kCleanPng}});
  struct Case {
    size_t index;
    IcoImage expected;
  };
  const Case cases[] = {
      {0, {16, 16, 32, kBitmap}},  // a bitmap as it is
      {1, {4, 4, 32, kCleanPng}},  // a PNG without its text and time
      {2, {0, 0, 32, kCleanPng}},  // a clean PNG as it is
  };
  for (const Case& c : cases) {
    const Copied out = Copy(ico, c.index);
    ASSERT_TRUE(out.status.ok()) << c.index << ": " << Said(out.status);
    // Comparing whole files covers the count, the entry's new size and offset, and the image at
    // once. The third case also shows that size bytes of 0 stay 0 and are not replaced by the
    // PNG's own size.
    EXPECT_EQ(out.bytes, IcoBytes({c.expected})) << c.index;
  }
}

TEST(IcoEntryCopyTest, TheDirectoryEntryKeepsItsOwnFields) {
  // Colour count 16, reserved 0, planes 1, 4 bits a pixel.
  std::string ico = IcoBytes({{32, 32, 4, kBitmap}});
  // The colour count is the entry's third byte, at 6 + 2 = 8 in the file. The only image of the
  // icon already follows its directory, so the copy must change nothing.
  ico[6 + 2] = 16;
  const Copied out = Copy(ico, 0);
  ASSERT_TRUE(out.status.ok()) << Said(out.status);
  EXPECT_EQ(out.bytes, ico);
}

TEST(IcoEntryCopyTest, BrokenIconsFailAndSayWhy) {
  const std::string ico = IcoBytes({{16, 16, 32, kBitmap}, {4, 4, 32, kTextPng}});
  std::string beyond_end = ico;
  // The second entry starts at 6 + 16 = 22 and its offset field at 34. The image now starts ten
  // bytes before the end of the file, far too late for its size.
  beyond_end.replace(6 + 16 + 12, 4, LittleEndian(static_cast<uint32_t>(ico.size() - 10), 4));
  std::string empty_image = ico;
  empty_image.replace(6 + 8, 4, LittleEndian(0, 4));
  std::string offset_near_4_gib = ico;
  // 0xFFFFFFF0 + 104 - 1 passes 32 bits. Were the sum cut to 32 bits it would give 87, a byte
  // inside the file, and the image would seem to fit.
  offset_near_4_gib.replace(6 + 12, 4, LittleEndian(0xFFFFFFF0u, 4));
  const std::string broken_png = kTextPng + "trailing";
  struct Case {
    std::string name;
    std::string bytes;
    size_t index;
    std::string error;
  };
  // Messages count images from 1, so index 2 is told as the third. The directory cut at 26 bytes
  // leaves 4 of the second entry's 16. In the case of a PNG cut by its entry's size, the rest of
  // the PNG does follow in the file, but the entry claims only 40 bytes: the copy must stop at the
  // entry's end and not read on. The cut signature still has the four bytes that make the image a
  // PNG.
  const Case cases[] = {
      {"empty", "", 0, "a fájl üres"},
      {"a PNG", kCleanPng, 0, "a fájl nem ICO formátumú"},
      {"a cursor", std::string("\0\0\2\0\1\0", 6) + ico.substr(6), 0, "a fájl nem ICO formátumú"},
      {"cut inside the header", ico.substr(0, 3), 0, "az ICO fájl csonka"},
      {"cut before the count", ico.substr(0, 5), 0, "az ICO fájl csonka"},
      {"no images", IcoBytes({}), 0, "az ICO fájl egy képet sem tartalmaz"},
      {"no such image", ico, 2, "az ICO fájlnak nincs 3. képe"},
      {"cut inside the directory", ico.substr(0, 6 + 20), 1, "az ICO fájl csonka: a képek listája nem fér el benne"},
      {"cut inside the image", ico.substr(0, ico.size() - 1), 1,
       "az ICO fájl csonka: a(z) 2. kép túlnyúlik a fájl végén"},
      {"an image beyond the end", beyond_end, 1, "az ICO fájl csonka: a(z) 2. kép túlnyúlik a fájl végén"},
      {"an offset near 4 GiB", offset_near_4_gib, 0, "az ICO fájl csonka: a(z) 1. kép túlnyúlik a fájl végén"},
      {"an empty image", empty_image, 0, "az ICO fájl 1. képe üres"},
      {"a broken PNG", IcoBytes({{4, 4, 32, broken_png}}), 0,
       "az ICO fájl 1. képe: a PNG fájlban adat áll az IEND blokk után"},
      {"a PNG cut by its entry's size", IcoBytes({{4, 4, 32, kCleanPng.substr(0, 40)}}) + kCleanPng.substr(40), 0,
       "az ICO fájl 1. képe: a PNG fájl csonka"},
      {"a PNG signature cut short", IcoBytes({{4, 4, 32, "\x89PNG\r\n"}}), 0, "az ICO fájl 1. képe: a PNG fájl csonka"},
  };
  for (const Case& c : cases) {
    const Copied out = Copy(c.bytes, c.index);
    EXPECT_FALSE(out.status.ok()) << c.name;
    EXPECT_EQ(Said(out.status), c.error) << c.name;
  }
}

TEST(IcoEntryCopyTest, AWriteFailureIsToldAsItIs) {
  const std::string ico = IcoBytes({{4, 4, 32, kTextPng}});
  const ByteReader read = [&ico](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < ico.size() ? ico.substr(static_cast<size_t>(offset), length) : "";
    return true;
  };
  // The first write is the icon's head, which succeeds; the second comes from within the chunk
  // filter and fails. The message must come out bare, without the words that blame the icon's
  // first image.
  int writes = 0;
  const Fault status = CopyIcoEntry(read, 0, [&writes](std::string_view) {
    return ++writes == 1 ? Fault::None()
                         : Fault::System(platform::Status::Failure(platform::ErrorKind::kIoError, "a lemez megtelt"));
  });
  EXPECT_EQ(Said(status), "a lemez megtelt");
  const ByteReader unreadable = [](uint64_t, size_t, std::string*) { return false; };
  // The very first read fails here, so nothing is written.
  EXPECT_EQ(Said(CopyIcoEntry(unreadable, 0, [](std::string_view) { return Fault::None(); })), "a fájl nem olvasható");
}

// The entry's size is the filtered PNG's, found before the copy: a file that
// changes in between makes no icon with a wrong size.
TEST(IcoEntryCopyTest, AFileThatChangesMeanwhileFails) {
  std::string ico = IcoBytes({{4, 4, 32, kTextPng}});
  // The same length, but a chunk the copy keeps where the text was.
  std::string changed = ico;
  const size_t text = changed.find("tEXt");
  // The type keeps its length, so every offset in the file stays as it was. Only the filter's
  // verdict on the chunk changes, and the copy grows past the size measured before.
  changed.replace(text, 4, "gAMA");
  const ByteReader read = [&ico](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < ico.size() ? ico.substr(static_cast<size_t>(offset), length) : "";
    return true;
  };
  const Fault status = CopyIcoEntry(read, 0, [&](std::string_view) {
    // The first call brings the head, which is written after the scan has measured the PNG and
    // before the filter reads it again. The reader holds `ico` by reference and so sees the new
    // bytes from then on.
    ico = changed;  // after the directory entry, before the image
    return Fault::None();
  });
  EXPECT_EQ(Said(status), "az ICO fájl megváltozott olvasás közben");
}

class IcoEntryCopyFileTest : public ::testing::Test {
 protected:
  testing_support::TempDir folder_;
};

TEST_F(IcoEntryCopyFileTest, FailuresLeaveNoFileAndReplaceNone) {
  // The byte after IEND makes the PNG malformed.
  testing_support::WriteFile(folder_.path() / "app.ico", IcoBytes({{4, 4, 32, kTextPng + "x"}}));
  EXPECT_EQ(Said(CopyIcoEntryFile(folder_.str("app.ico"), 0, folder_.str("entry.ico"))),
            "az ICO fájl 1. képe: a PNG fájlban adat áll az IEND blokk után");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "entry.ico"));

  testing_support::WriteFile(folder_.path() / "taken.ico", "the user's file");
  testing_support::WriteFile(folder_.path() / "good.ico", IcoBytes({{4, 4, 32, kTextPng}}));
  // The source is good, so only the existing target can make this fail; its contents must survive.
  EXPECT_FALSE(CopyIcoEntryFile(folder_.str("good.ico"), 0, folder_.str("taken.ico")).ok());
  EXPECT_EQ(testing_support::ReadFile(folder_.path() / "taken.ico"), "the user's file");

  const Fault missing = CopyIcoEntryFile(folder_.str("missing.ico"), 0, folder_.str("entry.ico"));
  // Only the start of the message is compared, because the platform's own reason follows the
  // colon.
  EXPECT_EQ(Said(missing).rfind("a(z) '" + folder_.str("missing.ico") + "' fájl nem olvasható: ", 0), 0u)
      << Said(missing);
  // The whole listing is compared, so that a leftover under another name would be noticed too.
  EXPECT_EQ(testing_support::ListFolder(folder_.path()),
            (std::vector<std::string>{"app.ico", "good.ico", "taken.ico"}));
}

// An icon as ImageMagick makes its parts: a 16 px bitmap entry, and a 64 px
// PNG with a comment and a time stamp.
TEST_F(IcoEntryCopyFileTest, ImageMagickReadsTheCopyAsTheOneImage) {
  using testing_support::RunImageMagick;
  RunImageMagick({"-size", "16x16", "xc:#2040c0", folder_.str("small.ico")});
  RunImageMagick({"-size", "64x64", "gradient:#ff0000-#0000ff", "-alpha", "set", "-channel", "A", "-fx", "i/w",
                  "+channel", "-set", "comment", "hello", folder_.str("large.png")});
  const std::string small = testing_support::ReadFile(folder_.path() / "small.ico");
  const std::string large = testing_support::ReadFile(folder_.path() / "large.png");
  ASSERT_EQ(testing_support::IcoEntryFormats(folder_.path() / "small.ico").size(), 1u);
  // The test relies on ImageMagick storing the small image as a bitmap. As a PNG it would go
  // through the filter, and the bitmap path would go untested.
  ASSERT_NE(testing_support::IcoEntryFormats(folder_.path() / "small.ico")[0].rfind("bmp", 0), std::string::npos);
  // The bitmap entry's bytes from the small icon's single image.
  const std::string bitmap = small.substr(6 + 16);
  testing_support::WriteFile(folder_.path() / "app.ico", IcoBytes({{16, 16, 32, bitmap}, {64, 64, 32, large}}));
  const std::string source = folder_.str("app.ico");
  // 64 * 64 = 4096 pixels against 256, so index 1 is also the image that would be picked as the
  // largest.
  ASSERT_EQ(LargestIcoImageInFile(source), 1u);

  const Fault status = CopyIcoEntryFile(source, 1, folder_.str("large.ico"));
  ASSERT_TRUE(status.ok()) << Said(status);
  const std::filesystem::path copy = folder_.path() / "large.ico";
  EXPECT_EQ(testing_support::IcoEntrySizes(copy), std::vector<int>{64});
  // One line of the format for each image read.
  EXPECT_EQ(RunImageMagick({folder_.str("large.ico"), "-format", "%wx%h;", "info:"}), "64x64;");
  // The AE metric counts the pixels that differ, so "0" means that dropping chunks left the
  // picture alone.
  EXPECT_EQ(RunImageMagick({folder_.str("large.ico"), folder_.str("large.png"), "-metric", "AE", "-compare", "-format",
                            "%[distortion]", "info:"}),
            "0");
  // The source still has its comment, so the empty answer for the copy shows that the copy removed
  // it.
  EXPECT_EQ(RunImageMagick({folder_.str("large.png"), "-format", "%c", "info:"}), "hello");
  EXPECT_EQ(RunImageMagick({folder_.str("large.ico"), "-format", "%c", "info:"}), "");
  // The copy has one entry, so its PNG starts at 22 and runs to the end.
  const std::string copied_png = testing_support::ReadFile(copy).substr(6 + 16);
  for (const std::string& type : testing_support::PngChunkTypes(copied_png)) {
    EXPECT_TRUE(type != "tEXt" && type != "tIME" && type != "bKGD") << type;
  }

  ASSERT_TRUE(CopyIcoEntryFile(source, 0, folder_.str("small-copy.ico")).ok());
  // A one-image icon whose bitmap is copied unchanged must give back ImageMagick's own file byte
  // for byte.
  EXPECT_EQ(testing_support::ReadFile(folder_.path() / "small-copy.ico"), small);
  EXPECT_EQ(RunImageMagick({folder_.str("small-copy.ico"), folder_.str("small.ico"), "-metric", "AE", "-compare",
                            "-format", "%[distortion]", "info:"}),
            "0");
}

}  // namespace
}  // namespace converter
