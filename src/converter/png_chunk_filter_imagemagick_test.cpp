// The filtered copies of real PNGs read back by the real ImageMagick: the
// same pixels as the source, none of its metadata.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "converter/png_chunk_filter.h"
#include "image_probe.h"
#include "messages/faults.h"
#include "png_fixtures.h"
#include "test_support.h"

namespace converter {
namespace {

// What the user reads of `fault`.
std::string Said(const Fault& fault) { return messages::FaultText(fault); }

using testing_support::PngChunkBytes;
using testing_support::PngChunkTypes;
using testing_support::ReadFile;
using testing_support::RunImageMagick;

// Lines of ImageMagick's verbose description that come from chunks the
// filter drops: text (comments, the "Software" and "date:" keys ImageMagick
// writes), time, resolution, background.
const char* const kMetadataMarks[] = {"omment:", "png:text", "png:tIME", "png:pHYs", "Resolution:", "png:bKGD"};

std::vector<std::string> MetadataIn(const std::string& image) {
  const std::string verbose = RunImageMagick({image, "-verbose", "info:"});
  std::vector<std::string> found;
  for (const char* mark : kMetadataMarks) {
    if (verbose.find(mark) != std::string::npos) found.push_back(mark);
  }
  return found;
}

// The number of pixels that differ, "0" for the same picture.
std::string PixelsDiffering(const std::string& a, const std::string& b) {
  return RunImageMagick({a, b, "-metric", "AE", "-compare", "-format", "%[distortion]", "info:"});
}

const std::set<std::string> kKeptTypes = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND",
                                          "gAMA", "cHRM", "sRGB", "sBIT", "iCCP"};

std::vector<std::string> KeptTypes(const std::vector<std::string>& types) {
  std::vector<std::string> kept;
  std::copy_if(types.begin(), types.end(), std::back_inserter(kept),
               [](const std::string& type) { return kKeptTypes.count(type) > 0; });
  return kept;
}

class PngChunkFilterImageMagickTest : public ::testing::Test {
 protected:
  // Filters `source` into the scratch folder and checks the copy against it.
  void CheckCopy(const std::string& source, const std::string& name) {
    SCOPED_TRACE(source);
    const std::string copy = folder_.str(name);
    const Fault status = FilterPngFile(source, copy);
    ASSERT_TRUE(status.ok()) << Said(status);
    const std::vector<std::string> source_types = PngChunkTypes(ReadFile(testing_support::FromUtf8(source)));
    EXPECT_EQ(PngChunkTypes(ReadFile(folder_.path() / name)), KeptTypes(source_types));
    EXPECT_EQ(PixelsDiffering(source, copy), "0");
    EXPECT_EQ(MetadataIn(copy), std::vector<std::string>{});
  }

  std::string Make(const std::string& name, const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    all.push_back(folder_.str(name));
    RunImageMagick(all);
    return folder_.str(name);
  }

  testing_support::TempDir folder_;
};

std::string SystemFile(const std::string& path) { return std::string(ORVIK_SYSTEM_ROOT) + path; }

TEST_F(PngChunkFilterImageMagickTest, RealWorldIconsKeepTheirPixelsAndLoseTheirMetadata) {
  // Tango (tango-icon-theme): palette with transparency, gamma and
  // chromaticities, with zTXt, tEXt, tIME, pHYs and bKGD; ImageMagick's own
  // icon (imagemagick-6.q16): 16 bits a channel, with tEXt and bKGD.
  const std::string sources[] = {
      SystemFile("/usr/share/icons/Tango/24x24/apps/accessories-text-editor.png"),
      SystemFile("/usr/share/icons/Tango/22x22/places/gnome-fs-desktop.png"),
      SystemFile("/usr/share/icons/Tango/24x24/places/network_local.png"),
      SystemFile("/usr/share/icons/hicolor/64x64/apps/display-im6.q16.png"),
  };
  int i = 0;
  for (const std::string& source : sources) {
    EXPECT_NE(MetadataIn(source), std::vector<std::string>{}) << source << " has metadata to lose";
    bool needs = false;
    ASSERT_TRUE(PngFileNeedsFiltering(source, &needs).ok()) << source;
    EXPECT_TRUE(needs) << source;
    CheckCopy(source, "copy-" + std::to_string(i++) + ".png");
  }
}

TEST_F(PngChunkFilterImageMagickTest, ImageMagicksOwnMetadataGoes) {
  // ImageMagick writes the comment as tEXt, and tIME and its date keys.
  const std::string commented =
      Make("commented.png", {"-size", "64x64", "gradient:red-blue", "-alpha", "set", "-channel", "A", "-fx", "i/w",
                             "+channel", "-set", "comment", "hello"});
  const std::vector<std::string> types = PngChunkTypes(ReadFile(folder_.path() / "commented.png"));
  EXPECT_NE(std::find(types.begin(), types.end(), "tEXt"), types.end());
  EXPECT_EQ(RunImageMagick({commented, "-format", "%c", "info:"}), "hello");
  CheckCopy(commented, "commented-copy.png");
}

TEST_F(PngChunkFilterImageMagickTest, AColourProfileReachesImageMagick) {
  const std::string profiled =
      Make("profiled.png", {"-size", "8x8", "xc:#ff8000", "-profile",
                            SystemFile("/usr/share/color/icc/ghostscript/srgb.icc"), "-set", "comment", "hello"});
  CheckCopy(profiled, "profiled-copy.png");
  EXPECT_EQ(RunImageMagick({folder_.str("profiled-copy.png"), "-format", "%[profile:icc]", "info:"}),
            "Artifex Software sRGB ICC Profile");
}

TEST_F(PngChunkFilterImageMagickTest, ACleanSourceNeedsNoCopy) {
  // Vim's 16 px icon (vim-common): PLTE, tRNS and gAMA only.
  const std::string source = SystemFile("/usr/share/icons/locolor/16x16/apps/gvim.png");
  bool needs = true;
  const Fault status = PngFileNeedsFiltering(source, &needs);
  ASSERT_TRUE(status.ok()) << Said(status);
  EXPECT_FALSE(needs);
  ASSERT_TRUE(FilterPngFile(source, folder_.str("copy.png")).ok());
  EXPECT_EQ(ReadFile(folder_.path() / "copy.png"), ReadFile(testing_support::FromUtf8(source)));
}

// A zTXt comment that inflates to 4 MiB from some 26 KiB: ImageMagick
// inflates all of it into the image's comment when it reads the source; the
// copy holds none of it.
TEST_F(PngChunkFilterImageMagickTest, ACompressedTextBombIsDropped) {
  constexpr uint64_t kInflated = 4 * 1024 * 1024;
  const testing_support::PngPicture picture = testing_support::RgbaPicture(3, 2, std::string("\x20\x40\x60\xff", 4));
  const std::string bomb =
      PngChunkBytes("zTXt", std::string("Comment\0\0", 9) + testing_support::RepeatedByteZlib('A', kInflated));
  ASSERT_LT(bomb.size(), 30000u);
  const std::string source = folder_.str("bomb.png");
  testing_support::WriteFile(folder_.path() / "bomb.png",
                             testing_support::kPngSignatureBytes + picture.ihdr + bomb + picture.idat + picture.iend);
  EXPECT_EQ(RunImageMagick({source, "-format", "%[comment]", "info:"}), std::string(kInflated, 'A'));

  const Fault status = FilterPngFile(source, folder_.str("copy.png"));
  ASSERT_TRUE(status.ok()) << Said(status);
  EXPECT_EQ(ReadFile(folder_.path() / "copy.png"),
            testing_support::kPngSignatureBytes + picture.ihdr + picture.idat + picture.iend);
  EXPECT_EQ(MetadataIn(folder_.str("copy.png")), std::vector<std::string>{});
  EXPECT_EQ(PixelsDiffering(source, folder_.str("copy.png")), "0");
}

}  // namespace
}  // namespace converter
