// The same source gives the same bytes on every run, with the real
// ImageMagick: no time, no date and nothing of the source's metadata in any
// output.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "image_probe.h"
#include "orvik_runner.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace e2e {
namespace {

using testing_support::RunImageMagick;
using testing_support::TempDir;

// A JPEG made by ImageMagick with a comment, and an EXIF segment of a
// camera's (make, model, date) put in after its start.
std::string JpegWithExif(const TempDir& work) {
  RunImageMagick({"-size", "600x400", "xc:white", "-fill", "#2a6fdb", "-draw", "rectangle 180,80 420,320", "-set",
                  "comment", "a comment of the camera's", work.str("plain.jpg")});
  const std::string jpeg = testing_support::ReadFile(work.path() / "plain.jpg");
  // TIFF header (little-endian), one IFD of three ASCII entries.
  const auto le16 = [](uint16_t v) { return testing_support::LittleEndian(v, 2); };
  const auto le32 = [](uint32_t v) { return testing_support::LittleEndian(v, 4); };
  const std::string make = std::string("Orvik\0", 6), model = std::string("Test camera\0", 12),
                    date = std::string("2026:12:31 23:59:59\0", 20);
  const uint32_t data_start = 8 + 2 + 3 * 12 + 4;
  std::string tiff = "II" + le16(42) + le32(8) + le16(3);
  tiff += le16(0x010F) + le16(2) + le32(static_cast<uint32_t>(make.size())) + le32(data_start);
  tiff += le16(0x0110) + le16(2) + le32(static_cast<uint32_t>(model.size())) +
          le32(data_start + static_cast<uint32_t>(make.size()));
  tiff += le16(0x0132) + le16(2) + le32(static_cast<uint32_t>(date.size())) +
          le32(data_start + static_cast<uint32_t>(make.size() + model.size()));
  tiff += le32(0) + make + model + date;
  const std::string exif = std::string("Exif\0\0", 6) + tiff;
  const uint16_t length = static_cast<uint16_t>(exif.size() + 2);
  const std::string segment =
      std::string("\xFF\xE1", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + exif;
  testing_support::WriteFile(work.path() / "logo.jpg", jpeg.substr(0, 2) + segment + jpeg.substr(2));
  return "logo.jpg";
}

std::map<std::string, std::string> OutputBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> bytes;
  for (const std::string& name : testing_support::ListFolder(folder))
    bytes[name] = testing_support::ReadFile(folder / name);
  return bytes;
}

TEST(CliSameBytesTest, TwoRunsOfOneSourceGiveTheSameBytes) {
  TempDir work;
  const std::string jpeg = JpegWithExif(work);
  ASSERT_NE(RunImageMagick({work.str(jpeg), "-format", "%[exif:Model]", "info:"}), "") << "the fixture has its EXIF";
  testing_support::WriteFile(
      work.path() / "logo.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\"><title>A title</title>"
      "<rect x=\"8\" y=\"8\" width=\"48\" height=\"32\" rx=\"6\" fill=\"#1f6fb2\"/></svg>");
  for (const std::string& source : {jpeg, std::string("logo.svg")}) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-bmp"}}) {
      std::vector<std::string> first_args = options, second_args = options;
      first_args.insert(first_args.end(), {"-output", "first", source});
      second_args.insert(second_args.end(), {"-output", "second", source});
      ASSERT_EQ(RunOrvik(first_args, work.str()).status, 0) << source;
      // A second later, and the source touched: its file times differ.
      std::this_thread::sleep_for(std::chrono::milliseconds(1100));
      std::filesystem::last_write_time(work.path() / source, std::filesystem::file_time_type::clock::now());
      ASSERT_EQ(RunOrvik(second_args, work.str()).status, 0) << source;
      const auto first = OutputBytes(work.path() / "first");
      const auto second = OutputBytes(work.path() / "second");
      ASSERT_EQ(first.size(), 10u) << source;
      for (const auto& [name, bytes] : first) {
        EXPECT_TRUE(bytes == second.at(name)) << source << " " << name << " differs between runs";
        if (!name.ends_with(".png")) continue;
        // Of a PNG only what draws the picture: no text, time or profile.
        for (const std::string& chunk : testing_support::PngChunkTypes(bytes)) {
          EXPECT_TRUE(chunk == "IHDR" || chunk == "PLTE" || chunk == "tRNS" || chunk == "IDAT" || chunk == "IEND" ||
                      chunk == "bKGD")
              << source << " " << name << ": " << chunk;
        }
      }
      std::filesystem::remove_all(work.path() / "first");
      std::filesystem::remove_all(work.path() / "second");
    }
  }
}

// A JPEG tagged with a colour profile other than sRGB: its colours are read
// through the profile into sRGB, as a viewer shows them, before the profile
// is dropped.
TEST(CliSameBytesTest, AColourProfileIsAppliedBeforeItIsDropped) {
  const std::filesystem::path wide =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/color/icc/ghostscript/esrgb.icc";
  const std::filesystem::path srgb =
      std::filesystem::path(ORVIK_SYSTEM_ROOT) / "/usr/share/color/icc/ghostscript/srgb.icc";
  if (!std::filesystem::exists(wide) || !std::filesystem::exists(srgb)) {
    GTEST_SKIP() << "ghostscript's profiles are not installed";
  }
  TempDir work;
  std::filesystem::copy_file(wide, work.path() / "wide.icc");
  std::filesystem::copy_file(srgb, work.path() / "srgb.icc");
  // A saturated orange square on white, tagged as esRGB without converting.
  RunImageMagick({"-size", "300x300", "xc:white", "-fill", "#ff8000", "-draw", "rectangle 50,50 250,250", "-profile",
                  work.str("wide.icc"), work.str("logo.jpg")});
  // What a viewer shows: the pixels converted to sRGB with ghostscript's profile.
  RunImageMagick({work.str("logo.jpg"), "-profile", work.str("srgb.icc"), "-strip", work.str("seen.png")});
  const OrvikRun run = RunOrvik({"-no-trim", "-no-ico", "-no-favicon", "-no-wizard", "logo.jpg"}, work.str());
  ASSERT_EQ(run.status, 0) << run.out;
  const auto colour = [&](const std::string& file, int x, int y) {
    return RunImageMagick({work.str(file), "-format",
                           "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.r)]," +
                               "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.g)]," +
                               "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.b)]",
                           "info:"});
  };
  const std::string seen = colour("seen.png", 150, 150);
  ASSERT_NE(seen, "255,128,0") << "the profile changes the colour";
  const std::string made = colour("logo-110.png", 55, 55);
  int r1, g1, b1, r2, g2, b2;
  ASSERT_EQ(std::sscanf(seen.c_str(), "%d,%d,%d", &r1, &g1, &b1), 3);
  ASSERT_EQ(std::sscanf(made.c_str(), "%d,%d,%d", &r2, &g2, &b2), 3);
  EXPECT_NEAR(r2, r1, 3) << made << " against " << seen;
  EXPECT_NEAR(g2, g1, 3) << made << " against " << seen;
  EXPECT_NEAR(b2, b1, 3) << made << " against " << seen;
}

}  // namespace
}  // namespace e2e
