/*
 * Runs the PNG chunk filter on PNGs put together chunk by chunk, first in memory and then on files
 * in a scratch folder. Filter() and Scan() feed a string through MemoryReader() to
 * FilterPngChunks() and ScanPngChunks(), and many tests compare the two, since a scan has to
 * foretell the copy's size and its failures. Expected results are built from the same chunk
 * strings as the input, so they are compared byte for byte, CRCs included. The error texts are the
 * Hungarian messages a user reads.
 */
#include "converter/png_chunk_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "messages/faults.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace converter {
namespace {

// What the user reads of `fault`.
std::string Said(const Fault& fault) { return messages::FaultText(fault); }

using testing_support::BigEndian32;
using testing_support::kPngSignatureBytes;
using testing_support::PngChunkBytes;
using testing_support::PngChunkHeader;
using testing_support::PngChunkTypes;

// The length 4 is given because the pixel holds NUL bytes, at which a plain literal would end. The
// tests share this picture and take its `ihdr`, `idat` and `iend` apart to build both sound and
// broken files.
const testing_support::PngPicture kPicture = testing_support::RgbaPicture(2, 2, std::string("\xff\0\0\xff", 4));

// The picture with `before` between IHDR and IDAT and `after` between IDAT
// and IEND.
std::string Png(const std::string& before, const std::string& after = "") {
  return kPngSignatureBytes + kPicture.ihdr + before + kPicture.idat + after + kPicture.iend;
}

// The reader keeps a reference, so `data` must outlive it. A read at or past the end succeeds with
// no bytes, and one that crosses the end comes back short; returning false is kept for a reader
// that fails. The filter's "cut short" and "unreadable" messages depend on that difference.
ByteReader MemoryReader(const std::string& data) {
  return [&data](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < data.size() ? data.substr(static_cast<size_t>(offset), length) : "";
    return true;
  };
}

// What a copy returned and what it had written by then; after a failure `bytes` holds whatever
// went out before it.
struct Filtered {
  Fault status;
  std::string bytes;
};

Filtered Filter(const std::string& input) {
  Filtered out;
  out.status = FilterPngChunks(MemoryReader(input), [&out](std::string_view bytes) {
    out.bytes += bytes;
    return Fault::None();
  });
  return out;
}

// For well-formed input only, since a failed scan fails the test. It uses EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value.
PngChunkScan Scan(const std::string& input) {
  PngChunkScan scan;
  const Fault status = ScanPngChunks(MemoryReader(input), &scan);
  EXPECT_TRUE(status.ok()) << Said(status);
  return scan;
}

// A colour profile chunk of `length` bytes: name, compression method, and
// filler standing for the compressed profile.
std::string ProfileChunk(size_t length) {
  // The 11 letters of the name, the NUL that ends it and the compression method byte make 13.
  // `length` counts the chunk's data with this head and must be at least 13, or the subtraction
  // below wraps around.
  const std::string head("ICC Profile\0\0", 13);
  return PngChunkBytes("iCCP", head + std::string(length - head.size(), 'p'));
}

TEST(PngChunkFilterTest, KeepsWhatDecidesThePictureAndDropsTheRest) {
  struct Case {
    std::string name;
    std::string before;  // between IHDR and IDAT
    std::string after;   // between IDAT and IEND
    bool kept;
  };
  // Each case adds one chunk to the same picture, so the outcome depends on that chunk alone. The
  // two profile cases sit on either side of the limit: 65536 bytes of data are kept and 65537 are
  // dropped. Data with NUL bytes is given with its length, so that it is not cut at the first of
  // them.
  const Case cases[] = {
      {"PLTE", PngChunkBytes("PLTE", std::string("\xff\0\0\0\xff\0", 6)), "", true},
      {"tRNS", PngChunkBytes("tRNS", std::string("\0\0\0\0\0\0", 6)), "", true},
      {"gAMA", PngChunkBytes("gAMA", BigEndian32(45455)), "", true},
      {"cHRM", PngChunkBytes("cHRM", std::string(32, '\1')), "", true},
      {"sRGB", PngChunkBytes("sRGB", std::string(1, '\0')), "", true},
      {"sBIT", PngChunkBytes("sBIT", "\5\6\5\1"), "", true},
      {"small iCCP", ProfileChunk(3000), "", true},
      {"iCCP at the bound", ProfileChunk(kMaxColourProfileChunk), "", true},
      {"iCCP past the bound", ProfileChunk(kMaxColourProfileChunk + 1), "", false},
      {"tEXt", PngChunkBytes("tEXt", std::string("Comment\0hello", 13)), "", false},
      {"tEXt after IDAT", "", PngChunkBytes("tEXt", std::string("Software\0gimp", 13)), false},
      {"zTXt", PngChunkBytes("zTXt", std::string("Comment\0\0", 9) + testing_support::StoredZlib("hi")), "", false},
      {"iTXt", PngChunkBytes("iTXt", std::string("Title\0\0\0\0\0hi", 12)), "", false},
      {"tIME", PngChunkBytes("tIME", std::string("\x07\xe8\1\1\0\0\0", 7)), "", false},
      {"tIME after IDAT", "", PngChunkBytes("tIME", std::string("\x07\xe8\1\1\0\0\0", 7)), false},
      {"eXIf", PngChunkBytes("eXIf", std::string("MM\0*\0\0\0\x08\0\0", 10)), "", false},
      {"pHYs", PngChunkBytes("pHYs", BigEndian32(2835) + BigEndian32(2835) + "\1"), "", false},
      {"bKGD", PngChunkBytes("bKGD", std::string("\0\xff\0\xff\0\xff", 6)), "", false},
      {"hIST", PngChunkBytes("hIST", std::string("\0\1\0\1", 4)), "", false},
      {"sPLT", PngChunkBytes("sPLT", std::string("pal\0\x08\xff\0\0\xff\0\1", 11)), "", false},
      {"acTL", PngChunkBytes("acTL", BigEndian32(2) + BigEndian32(0)), "", false},
      {"cICP, which ImageMagick does not read", PngChunkBytes("cICP", std::string("\1\x0d\0\1", 4)), "", false},
      {"oFFs, a page offset", PngChunkBytes("oFFs", BigEndian32(5) + BigEndian32(5) + std::string(1, '\0')), "", false},
      {"private chunk", PngChunkBytes("prVt", "secret"), "", false},
      {"unknown safe-to-copy chunk", PngChunkBytes("abCd", "data"), "", false},
  };
  for (const Case& c : cases) {
    const std::string input = Png(c.before, c.after);
    const Filtered out = Filter(input);
    ASSERT_TRUE(out.status.ok()) << c.name << ": " << Said(out.status);
    // A kept chunk leaves the input unchanged to the last byte; a dropped one leaves exactly the
    // bare picture, with nothing else touched.
    EXPECT_EQ(out.bytes, c.kept ? input : Png("")) << c.name;
    const PngChunkScan scan = Scan(input);
    EXPECT_EQ(scan.drops_chunks, !c.kept) << c.name;
    // Ties the scan to the copy: the size foretold without writing must be the size written.
    EXPECT_EQ(scan.filtered_size, out.bytes.size()) << c.name;
  }
}

TEST(PngChunkFilterTest, EveryIdatStaysInOrderAmongDroppedChunks) {
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC. The data therefore
  // starts at 8 and is 12 bytes shorter than the chunk.
  const std::string idat = kPicture.idat;
  // The picture's zlib stream spread over three IDAT chunks of its own.
  const std::string stream = idat.substr(8, idat.size() - 12);
  // Cuts the stream at 5 and at 12, so the three parts differ in length and a swapped or merged
  // chunk would show.
  const std::string idats = PngChunkBytes("IDAT", stream.substr(0, 5)) + PngChunkBytes("IDAT", stream.substr(5, 7)) +
                            PngChunkBytes("IDAT", stream.substr(12));
  const std::string text = PngChunkBytes("tEXt", std::string("Author\0me", 9));
  const std::string gamma = PngChunkBytes("gAMA", BigEndian32(45455));
  // Text stands on both sides of the IDAT run but not inside it, since IDAT chunks that are not
  // consecutive make the file malformed.
  const std::string input = kPngSignatureBytes + kPicture.ihdr + text + gamma + idats + text +
                            PngChunkBytes("tIME", "1234567") + kPicture.iend;
  const Filtered out = Filter(input);
  ASSERT_TRUE(out.status.ok()) << Said(out.status);
  EXPECT_EQ(out.bytes, kPngSignatureBytes + kPicture.ihdr + gamma + idats + kPicture.iend);
}

TEST(PngChunkFilterTest, AnAnimatedPngBecomesItsIdatImage) {
  const std::string animation = PngChunkBytes("acTL", BigEndian32(2) + BigEndian32(0));
  const std::string frame = PngChunkBytes("fcTL", std::string(26, '\0'));
  // An fdAT chunk opens with a sequence number. What follows need not be real image data, because
  // the filter goes by the chunk's type and does not decode it.
  const std::string frame_data = PngChunkBytes("fdAT", BigEndian32(1) + "later frame");
  // The IDAT image is the first frame, or an image outside the animation.
  const std::string read_source = Png(animation + frame, frame + frame_data);
  const std::string default_image_apart = Png(animation, frame + frame_data + frame + frame_data);
  // The two layouts differ in whether a frame header precedes the IDAT. Both end as the same bare
  // picture, because the choice is made chunk by chunk without regard to the animation's
  // structure.
  for (const std::string& input : {read_source, default_image_apart}) {
    const Filtered out = Filter(input);
    ASSERT_TRUE(out.status.ok()) << Said(out.status);
    EXPECT_EQ(out.bytes, Png(""));
    EXPECT_EQ(PngChunkTypes(out.bytes), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  }
}

// Filtering twice must give what filtering once gives. Otherwise a finished copy would again be
// reported as needing one.
TEST(PngChunkFilterTest, ACopyNeedsNoSecondFiltering) {
  const std::string input =
      Png(PngChunkBytes("pHYs", std::string(9, '\1')) + PngChunkBytes("sRGB", std::string(1, '\0')),
          PngChunkBytes("tEXt", std::string("a\0b", 3)));
  const Filtered once = Filter(input);
  ASSERT_TRUE(once.status.ok()) << Said(once.status);
  EXPECT_FALSE(Scan(once.bytes).drops_chunks);
  EXPECT_EQ(Filter(once.bytes).bytes, once.bytes);
}

TEST(PngChunkFilterTest, BrokenFilesFailAndSayWhy) {
  const std::string png = Png("");
  // The 13 bytes of IHDR data, past the chunk's length and type, from which the case with a
  // 12-byte IHDR is made.
  const std::string ihdr_data = kPicture.ihdr.substr(8, 13);
  struct Case {
    std::string name;
    std::string bytes;
    std::string error;
  };
  // The cut points add up the parts in front of them: 8 bytes of signature, 25 of IHDR (12 around
  // 13 of data), then 10 more, which is two bytes into the IDAT data. The lengths from 2^31 up
  // exceed what PNG allows, so they are reported as too long, while a length of 1000 is allowed
  // and only runs past the end, so the file counts as cut short.
  const Case cases[] = {
      {"empty", "", "a fájl üres"},
      {"cut inside the signature", kPngSignatureBytes.substr(0, 5), "a PNG fájl csonka"},
      {"signature alone", kPngSignatureBytes, "a PNG fájl csonka"},
      {"some other format", "GIF89a\1\0\1\0", "a fájl nem PNG formátumú"},
      {"a signature with one byte wrong", "\x89PNG\r\n\x1a\r" + png.substr(8), "a fájl nem PNG formátumú"},
      {"cut inside IHDR", png.substr(0, 8 + 10), "a PNG fájl csonka"},
      {"cut inside IDAT", png.substr(0, 8 + 25 + 10), "a PNG fájl csonka"},
      {"cut inside IEND's CRC", png.substr(0, png.size() - 1), "a PNG fájl csonka"},
      {"no IEND", kPngSignatureBytes + kPicture.ihdr + kPicture.idat, "a PNG fájl csonka"},
      {"a chunk's length beyond the data", kPngSignatureBytes + kPicture.ihdr + PngChunkHeader("IDAT", 1000) + "short",
       "a PNG fájl csonka"},
      {"a length of 2^31", kPngSignatureBytes + kPicture.ihdr + PngChunkHeader("IDAT", 0x80000000u),
       "a PNG fájlban túl hosszú blokk áll"},
      {"a length near 4 GiB", kPngSignatureBytes + kPicture.ihdr + PngChunkHeader("tEXt", 0xFFFFFFF0u),
       "a PNG fájlban túl hosszú blokk áll"},
      {"IDAT first", kPngSignatureBytes + kPicture.idat + kPicture.ihdr + kPicture.iend,
       "a PNG fájl nem IHDR blokkal kezdődik"},
      {"text before IHDR", kPngSignatureBytes + PngChunkBytes("tEXt", std::string("a\0b", 3)) + png.substr(8),
       "a PNG fájl nem IHDR blokkal kezdődik"},
      {"IHDR of 12 bytes",
       kPngSignatureBytes + PngChunkBytes("IHDR", ihdr_data.substr(0, 12)) + kPicture.idat + kPicture.iend,
       "a PNG fájl IHDR blokkja hibás"},
      {"two IHDR", Png(kPicture.ihdr), "a PNG fájlban több IHDR blokk áll"},
      {"a chunk type with a digit", Png(PngChunkBytes("tEX1", "x")), "a PNG fájlban hibás nevű blokk áll"},
      {"a chunk type with a space", Png(PngChunkBytes("tEX ", "x")), "a PNG fájlban hibás nevű blokk áll"},
      {"an unknown critical chunk", Png(PngChunkBytes("CgBI", "\0\0\0\0")),
       "a PNG fájlban ismeretlen kritikus blokk áll: CgBI"},
      {"no IDAT", kPngSignatureBytes + kPicture.ihdr + kPicture.iend, "a PNG fájlban nincs IDAT blokk"},
      {"IDAT chunks apart", Png("", PngChunkBytes("tEXt", std::string("a\0b", 3)) + kPicture.idat),
       "a PNG fájl IDAT blokkjai nem egymás után állnak"},
      {"data after IEND", png + "x", "a PNG fájlban adat áll az IEND blokk után"},
      {"a second PNG after IEND", png + png, "a PNG fájlban adat áll az IEND blokk után"},
  };
  for (const Case& c : cases) {
    const Filtered out = Filter(c.bytes);
    EXPECT_EQ(Said(out.status), c.error) << c.name;
    EXPECT_FALSE(out.status.ok()) << c.name;
    PngChunkScan scan;
    // The scan must refuse the same files with the same words, as a caller may scan first and copy
    // later.
    EXPECT_EQ(Said(ScanPngChunks(MemoryReader(c.bytes), &scan)), c.error) << c.name;
  }
}

TEST(PngChunkFilterTest, ReadAndWriteFailuresStopTheCopy) {
  const std::string png = Png(PngChunkBytes("tEXt", std::string("a\0b", 3)));
  // Returns false at once, which means a failed read; an empty but successful read would be
  // reported as an empty file instead.
  const ByteReader unreadable = [](uint64_t, size_t, std::string*) { return false; };
  PngChunkScan scan;
  EXPECT_EQ(Said(ScanPngChunks(unreadable, &scan)), "a fájl nem olvasható");
  const ByteWriter ignore = [](std::string_view) { return Fault::None(); };
  EXPECT_EQ(Said(FilterPngChunks(unreadable, ignore)), "a fájl nem olvasható");
  // Readable up to IDAT only.
  const ByteReader fails_later = [&png](uint64_t offset, size_t length, std::string* bytes) {
    // Reads that start at offset 45 or later fail; earlier ones succeed but are shortened to end
    // there. The walk thus gets through the signature and the whole IHDR before it meets the
    // failure, and has to report it as a read failure, not as a file cut short.
    if (offset + 1 > 8 + 25 + 12) return false;
    *bytes = png.substr(static_cast<size_t>(offset), std::min<size_t>(length, 8 + 25 + 12 - offset));
    return true;
  };
  EXPECT_EQ(Said(FilterPngChunks(fails_later, ignore)), "a fájl nem olvasható");
  int writes = 0;
  // Fails on its first call, which carries the signature. The count below shows that no chunk is
  // offered to a writer that has already failed.
  const ByteWriter full = [&writes](std::string_view) {
    ++writes;
    return Fault::System(platform::Status::Failure(platform::ErrorKind::kIoError, "a lemez megtelt"));
  };
  EXPECT_EQ(Said(FilterPngChunks(MemoryReader(png), full)), "a lemez megtelt");
  EXPECT_EQ(writes, 1) << "no writing after the first failure";
}

// A large picture passes in blocks: no read asks for, and no write carries,
// more than a block, however long the IDAT chunk.
TEST(PngChunkFilterTest, CopiesALargeChunkBlockByBlock) {
  const std::string idat = PngChunkBytes("IDAT", std::string(3 * 1024 * 1024 + 7, 'd'));
  const std::string input = kPngSignatureBytes + kPicture.ihdr + PngChunkBytes("tIME", "1234567") + idat +
                            PngChunkBytes("IDAT", "tail") + kPicture.iend;
  size_t largest_read = 0, largest_write = 0, reads = 0;
  std::string output;
  // Passes reads on to the in-memory data while noting how many there are and the largest length
  // asked for. The limit is checked on the length requested, not on the bytes returned, so an
  // oversized request near the end shows too.
  const ByteReader read = [&](uint64_t offset, size_t length, std::string* bytes) {
    largest_read = std::max(largest_read, length);
    ++reads;
    return MemoryReader(input)(offset, length, bytes);
  };
  const Fault status = FilterPngChunks(read, [&](std::string_view bytes) {
    largest_write = std::max(largest_write, bytes.size());
    output += bytes;
    return Fault::None();
  });
  // The limits below mean something only once the copy has run to its end.
  ASSERT_TRUE(status.ok()) << Said(status);
  EXPECT_EQ(output, kPngSignatureBytes + kPicture.ihdr + idat + PngChunkBytes("IDAT", "tail") + kPicture.iend);
  EXPECT_LE(largest_read, kCopyBlockSize);
  EXPECT_LE(largest_write, kCopyBlockSize);
  // Each block is read about once: the walk and the copy share the read-ahead.
  EXPECT_LT(reads, input.size() / kCopyBlockSize + 10);
}

// Thousands of small chunks of many lengths, so that chunk headers and data
// fall across the read-ahead's block boundaries everywhere.
TEST(PngChunkFilterTest, SmallChunksAcrossBlockBoundaries) {
  // `expected` grows beside `input` and takes only the chunks that must survive, so it also fixes
  // their order.
  std::string input = kPngSignatureBytes + kPicture.ihdr;
  std::string expected = input;
  // The lengths run through 0 to 96 and 0 to 12 in step with `i`, empty chunks included. As 97 and
  // 13 share no factor, a pair of lengths comes back only after 1261 rounds, which keeps shifting
  // where the next header falls.
  for (int i = 0; i < 3000; ++i) {
    const std::string text = PngChunkBytes(i % 2 ? "tEXt" : "zTXt", std::string(i % 97, 't'));
    const std::string gamma = PngChunkBytes("gAMA", std::string(i % 13, 'g'));
    input += text + gamma;
    expected += gamma;
  }
  // The IDAT chunks get a loop of their own because they must follow one another without a gap.
  // The filler byte changes with `i`, so a block copied from the wrong offset does not match.
  for (int i = 0; i < 3000; ++i) {
    const std::string idat = PngChunkBytes("IDAT", std::string(i % 89, static_cast<char>(i)));
    input += idat;
    expected += idat;
  }
  input += PngChunkBytes("tIME", "1234567") + kPicture.iend;
  expected += kPicture.iend;
  // Guards the test itself: with a larger kCopyBlockSize the input could fit in a few blocks and
  // cross hardly any boundary.
  ASSERT_GT(input.size(), 6 * kCopyBlockSize);
  const Filtered out = Filter(input);
  ASSERT_TRUE(out.status.ok()) << Said(out.status);
  EXPECT_EQ(out.bytes, expected);
  EXPECT_EQ(Scan(input).filtered_size, expected.size());
}

// Gives each test its own scratch folder, as gtest builds a new fixture object for every test.
// Write() returns the full path, ready to pass to the functions under test, while Exists() takes
// the bare name.
class PngChunkFilterFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    testing_support::WriteFile(folder_.path() / name, bytes);
    return folder_.str(name);
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder_.path() / name); }

  testing_support::TempDir folder_;
};

// Follows a file through the whole path: the source is reported as needing a copy, the copy holds
// the bare picture, and the copy itself needs none.
TEST_F(PngChunkFilterFileTest, WritesTheCopyToANewFile) {
  const std::string source = Write("logo.png", Png(PngChunkBytes("tEXt", std::string("Comment\0hello", 13))));
  bool needs = false;
  ASSERT_TRUE(PngFileNeedsFiltering(source, &needs).ok());
  EXPECT_TRUE(needs);
  const Fault status = FilterPngFile(source, folder_.str("copy.png"));
  ASSERT_TRUE(status.ok()) << Said(status);
  EXPECT_EQ(testing_support::ReadFile(folder_.path() / "copy.png"), Png(""));
  ASSERT_TRUE(PngFileNeedsFiltering(folder_.str("copy.png"), &needs).ok());
  EXPECT_FALSE(needs);
}

// An existing target must make the copy fail, with a message that names it, and keep its content.
// Using the source as its own target is the sharpest case, since opening it for writing would
// destroy the data still to be read.
TEST_F(PngChunkFilterFileTest, NeverReplacesAFile) {
  const std::string source = Write("logo.png", Png(PngChunkBytes("tIME", "1234567")));
  const std::string target = Write("copy.png", "the user's file");
  const Fault status = FilterPngFile(source, target);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(Said(status).find("copy.png"), std::string::npos) << Said(status);
  EXPECT_EQ(testing_support::ReadFile(folder_.path() / "copy.png"), "the user's file");
  EXPECT_FALSE(FilterPngFile(source, source).ok());
  EXPECT_EQ(testing_support::ReadFile(folder_.path() / "logo.png"), Png(PngChunkBytes("tIME", "1234567")));
}

TEST_F(PngChunkFilterFileTest, AFailedCopyLeavesNothing) {
  // Fifty bytes hold the signature, the whole IHDR and 17 bytes of the IDAT chunk, so the cut lies
  // well past the point where the file is known to be a PNG.
  const std::string broken = Write("broken.png", Png("").substr(0, 50));
  Fault status = FilterPngFile(broken, folder_.str("copy.png"));
  EXPECT_EQ(Said(status), "a PNG fájl csonka");
  EXPECT_FALSE(Exists("copy.png"));
  // Starts as true so that the false below proves the function sets it even when it fails.
  bool needs = true;
  EXPECT_EQ(Said(PngFileNeedsFiltering(broken, &needs)), "a PNG fájl csonka");
  EXPECT_FALSE(needs);

  status = FilterPngFile(folder_.str("missing.png"), folder_.str("copy.png"));
  EXPECT_FALSE(status.ok());
  // rfind() with position 0 tests for a prefix. Only the start of the message is compared, since
  // the reason after the colon comes from the system and varies.
  EXPECT_EQ(Said(status).rfind("a(z) '" + folder_.str("missing.png") + "' fájl nem olvasható: ", 0), 0u)
      << Said(status);
  EXPECT_FALSE(Exists("copy.png"));
  EXPECT_FALSE(PngFileNeedsFiltering(folder_.str("missing.png"), &needs).ok());

  // Here the source is sound and the target's folder does not exist, so the message must name the
  // target and speak of creating it.
  const std::string source = Write("logo.png", Png(""));
  status = FilterPngFile(source, folder_.str("missing/copy.png"));
  EXPECT_EQ(Said(status).rfind("a(z) '" + folder_.str("missing/copy.png") + "' fájl nem hozható létre: ", 0), 0u)
      << Said(status);
  // Lists the whole folder rather than asking for "copy.png" alone, so a leftover under any other
  // name would be noticed as well.
  EXPECT_EQ(testing_support::ListFolder(folder_.path()), (std::vector<std::string>{"broken.png", "logo.png"}));
}

}  // namespace
}  // namespace converter
