/*
 * Gathers facts about image files for tests to compare, in two ways. Header questions are answered
 * from the file's own bytes, with lengths checked before fields are read and an empty or zero
 * result for a file that does not fit. Pixel questions go to ImageMagick, which prints a number or
 * a box through "info:" that is then parsed. Those runs pass through RunTool, where a failure
 * marks the test as failed but does not stop it, so callers still get a value.
 */
#include "image_probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/lookpath.h"
#include "platform/process.h"
#include "test_support.h"

namespace testing_support {

std::string ImageMagickProgram() { return platform::LookPath("magick") ? "magick" : "convert"; }

std::string RunTool(const std::string& program, const std::vector<std::string>& args) {
  platform::ProcessOptions options;
  options.timeout = std::chrono::minutes(2);
  const platform::ProcessResult result = platform::RunProcess(program, args, options);
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
  // failure the output is still returned, and an empty one parses as 0 in the callers that use
  // strtod.
  EXPECT_TRUE(result.succeeded()) << program << ": " << result.status.message() << ": " << result.output;
  return result.output;
}

std::string RunImageMagick(const std::vector<std::string>& args) { return RunTool(ImageMagickProgram(), args); }

std::vector<int> IcoEntrySizes(const std::filesystem::path& ico) {
  const std::string bytes = ReadFile(ico);
  std::vector<int> sizes;
  // The reserved word must be 0 and the type 1, both little-endian; a cursor file, of type 2,
  // gives an empty list.
  if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) return sizes;
  const int count = static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8);
  // Entry i needs 6 + 16 * (i + 1) bytes, 54 for the third, so a directory cut short yields only
  // its whole entries.
  for (int i = 0; i < count && bytes.size() >= 6 + 16 * static_cast<size_t>(i + 1); ++i) {
    const int width = static_cast<unsigned char>(bytes[6 + 16 * i]);
    const int height = static_cast<unsigned char>(bytes[7 + 16 * i]);
    EXPECT_EQ(width, height) << ico;
    // One byte cannot hold 256, so the format stores it as 0.
    sizes.push_back(width == 0 ? 256 : width);
  }
  return sizes;
}

std::pair<int, int> PngSize(const std::filesystem::path& png) {
  const std::string bytes = ReadFile(png);
  // 24 bytes are the signature (8), the IHDR chunk's length and type (4 each) and the two sizes (4
  // each).
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    int value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {be32(16), be32(20)};
}

namespace {

// Reads a little-endian number of up to four bytes without a bounds check: the caller must make
// sure that at + width lies within `bytes`. The cast to unsigned char keeps bytes from 0x80 up
// from being sign-extended.
uint32_t Le(const std::string& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

std::string PngHeaderAt(const std::string& bytes, size_t at) {
  // Depth and colour type follow the two sizes, at 24 and 25 from the signature: "8/6" is 8-bit
  // RGBA.
  if (bytes.size() < at + 26 || bytes.compare(at, 8, kPngSignature, 8) != 0) return "";
  return std::to_string(static_cast<unsigned char>(bytes[at + 24])) + "/" +
         std::to_string(static_cast<unsigned char>(bytes[at + 25]));
}

}  // namespace

std::vector<std::string> IcoEntryFormats(const std::filesystem::path& ico) {
  const std::string bytes = ReadFile(ico);
  std::vector<std::string> formats;
  if (bytes.size() < 6) return formats;
  const uint32_t count = Le(bytes, 4, 2);
  for (uint32_t i = 0; i < count && bytes.size() >= 6 + 16 * static_cast<size_t>(i + 1); ++i) {
    const size_t entry = 6 + 16 * static_cast<size_t>(i);
    const uint32_t size = Le(bytes, entry + 8, 4);
    const uint32_t offset = Le(bytes, entry + 12, 4);
    // The offset is tested first so that the subtraction cannot wrap. The minimum of 16 bytes
    // covers the header fields read below, the last of which ends at offset + 16.
    if (offset >= bytes.size() || size > bytes.size() - offset || size < 16) {
      formats.push_back("?");
    } else if (!PngHeaderAt(bytes, offset).empty()) {
      formats.push_back("png " + PngHeaderAt(bytes, offset));
    } else {
      // A bitmap entry: BITMAPINFOHEADER with twice the height (the colour
      // rows, then the AND mask's rows of 1 bit a pixel, each padded to 32 bits).
      const uint32_t bits = Le(bytes, offset + 14, 2);
      const uint64_t width = Le(bytes, offset + 4, 4);
      const uint64_t height = Le(bytes, offset + 8, 4) / 2;
      const uint64_t colour = width * height * bits / 8;
      // For 16x16 at 32 bits the colour rows take 1024 bytes and the mask 4 * 16 = 64, so an entry
      // needs 1128 bytes with its header to count as masked.
      const uint64_t mask = (width + 31) / 32 * 4 * height;
      const bool has_mask = Le(bytes, offset, 4) == 40 && size >= 40 + colour + mask;
      formats.push_back("bmp " + std::to_string(bits) + (has_mask ? "+mask" : ""));
    }
  }
  return formats;
}

std::string PngDepthAndColourType(const std::filesystem::path& png) { return PngHeaderAt(ReadFile(png), 0); }

std::string BmpForm(const std::filesystem::path& bmp) {
  const std::string bytes = ReadFile(bmp);
  if (bytes.size() < 14 + 40 || bytes.compare(0, 2, "BM") != 0) return "";
  // Read as signed because a BMP stored top-down has a negative height, which would otherwise show
  // as a number in the billions.
  const auto signed32 = [&](size_t at) { return static_cast<int32_t>(Le(bytes, at, 4)); };
  return std::to_string(signed32(18)) + "x" + std::to_string(signed32(22)) + ", " + std::to_string(Le(bytes, 28, 2)) +
         " bit, compression " + std::to_string(Le(bytes, 30, 4)) + ", header " + std::to_string(Le(bytes, 14, 4));
}

// The part in parentheses lays the picture onto white and then drops its alpha, so the composite
// compares two opaque images; 0 means they are equal.
double DifferenceFromPictureOnWhite(const std::filesystem::path& opaque, const std::filesystem::path& picture) {
  const std::string difference =
      RunImageMagick({ToUtf8(opaque), "(", ToUtf8(picture), "-background", "white", "-alpha", "remove", "-alpha", "off",
                      ")", "-compose", "difference", "-composite", "-format", "%[fx:maxima]", "info:"});
  return std::strtod(difference.c_str(), nullptr);
}

// The corners come in the order top left, top right, bottom left, bottom right; pixel positions
// count from 0, hence w-1 and h-1.
std::string CornerAlphas(const std::filesystem::path& image) {
  return RunImageMagick({ToUtf8(image), "-format",
                         "%[fx:p{0,0}.a],%[fx:p{w-1,0}.a],%[fx:p{0,h-1}.a],%[fx:p{w-1,h-1}.a]", "info:"});
}

namespace {

// The number of pixels whose alpha (0 to 1, as u) meets `condition`.
double CountAlpha(const std::string& image, const std::string& condition) {
  // Extracting alpha makes it the grey value u, and the condition turns each pixel into 1 or 0.
  // The mean times the area is then the count: 0.25 over 64x64 gives 1024.
  const std::string count =
      RunImageMagick({image, "-alpha", "extract", "-fx", condition, "-format", "%[fx:mean*w*h]", "info:"});
  return std::strtod(count.c_str(), nullptr);
}

}  // namespace

double EdgeBand(const std::string& image) {
  const double opaque = CountAlpha(image, "u==1");
  EXPECT_GT(opaque, 0) << image;
  // Without an opaque pixel the test has already failed, and 0 avoids the division; 200 partial
  // pixels to 1000 opaque ones give 0.2.
  return opaque > 0 ? CountAlpha(image, "u>0&&u<1") / opaque : 0;
}

Box HalfOpaqueBox(const std::string& image) {
  // The threshold leaves only black and white, so that "%@", the box a trim would keep, ignores
  // faint edge pixels.
  const std::string text = RunImageMagick({image, "-alpha", "extract", "-threshold", "50%", "-format", "%@", "info:"});
  Box box;
  char x_sign = '+', y_sign = '+';
  // "20x18+6+7" fills all six conversions: 20 wide, 18 high, at 6, 7. Fields not reached keep
  // their zeros.
  EXPECT_EQ(std::sscanf(text.c_str(), "%dx%d%c%d%c%d", &box.width, &box.height, &x_sign, &box.x, &y_sign, &box.y), 6)
      << text;
  return box;
}

}  // namespace testing_support
