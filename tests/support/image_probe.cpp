#include "image_probe.h"

#include <gtest/gtest.h>

#include "platform/lookpath.h"
#include "platform/process.h"
#include "test_support.h"

namespace testing_support {

std::string ImageMagickProgram() { return platform::LookPath("magick") ? "magick" : "convert"; }

std::string RunImageMagick(const std::vector<std::string>& args) {
  platform::ProcessOptions options;
  options.timeout = std::chrono::minutes(2);
  options.timeout_text = "ImageMagick did not finish";
  const platform::ProcessResult result = platform::RunProcess(ImageMagickProgram(), args, options);
  EXPECT_TRUE(result.succeeded()) << result.error_text << ": " << result.output;
  return result.output;
}

std::vector<int> IcoEntrySizes(const std::filesystem::path& ico) {
  const std::string bytes = ReadFile(ico);
  std::vector<int> sizes;
  if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) return sizes;
  const int count = static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8);
  for (int i = 0; i < count && bytes.size() >= 6 + 16 * static_cast<size_t>(i + 1); ++i) {
    const int width = static_cast<unsigned char>(bytes[6 + 16 * i]);
    const int height = static_cast<unsigned char>(bytes[7 + 16 * i]);
    EXPECT_EQ(width, height) << ico;
    sizes.push_back(width == 0 ? 256 : width);
  }
  return sizes;
}

std::pair<int, int> PngSize(const std::filesystem::path& png) {
  const std::string bytes = ReadFile(png);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    int value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {be32(16), be32(20)};
}

std::string CornerAlphas(const std::filesystem::path& image) {
  return RunImageMagick({ToUtf8(image), "-format",
                         "%[fx:p{0,0}.a],%[fx:p{w-1,0}.a],%[fx:p{0,h-1}.a],%[fx:p{w-1,h-1}.a]", "info:"});
}

}  // namespace testing_support
