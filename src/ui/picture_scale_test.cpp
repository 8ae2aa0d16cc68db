#include "ui/picture_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
namespace {

struct Bgra {
  uint8_t b = 0, g = 0, r = 0, a = 0;
  bool operator==(const Bgra&) const = default;
};

std::string Describe(const Bgra& p) {
  return "BGRA(" + std::to_string(p.b) + "," + std::to_string(p.g) + "," + std::to_string(p.r) + "," +
         std::to_string(p.a) + ")";
}

// A picture of width x height pixels, each given by `paint(x, y)`.
template <typename Paint>
std::vector<uint8_t> Picture(int width, int height, Paint paint) {
  std::vector<uint8_t> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Bgra p = paint(x, y);
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  return out;
}

Bgra At(const std::vector<uint8_t>& picture, int width, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return {picture[i], picture[i + 1], picture[i + 2], picture[i + 3]};
}

TEST(ScalePictureTest, OwnSizeGivesTheSamePixels) {
  const auto source = Picture(5, 3, [](int x, int y) {
    return Bgra{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7, static_cast<uint8_t>(255 - x * 40)};
  });
  EXPECT_EQ(ScalePicture(source, 5, 3, 5, 3), source);
}

TEST(ScalePictureTest, AUniformPictureStaysUniformAtEverySize) {
  const Bgra colour{30, 120, 200, 180};
  const auto source = Picture(256, 256, [&](int, int) { return colour; });
  const struct {
    int width, height;
  } sizes[] = {{110, 110}, {165, 165}, {220, 220}, {275, 275}, {330, 330}, {1, 1}, {256, 100}, {3, 400}};
  for (const auto& s : sizes) {
    const auto scaled = ScalePicture(source, 256, 256, s.width, s.height);
    ASSERT_EQ(scaled.size(), static_cast<size_t>(s.width) * s.height * 4) << s.width << "x" << s.height;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        ASSERT_EQ(At(scaled, s.width, x, y), colour)
            << s.width << "x" << s.height << " at " << x << "," << y << ": " << Describe(At(scaled, s.width, x, y));
      }
    }
  }
}

TEST(ScalePictureTest, HalfTheSizeAveragesEachTwoByTwoBlock) {
  // Opaque: the plain mean of the four pixels of each block, rounded.
  const auto source = Picture(4, 2, [](int x, int y) {
    const uint8_t v = static_cast<uint8_t>(10 * (x + 4 * y));  // 0 10 20 30 / 40 50 60 70
    return Bgra{v, static_cast<uint8_t>(255 - v), 0, 255};
  });
  const auto scaled = ScalePicture(source, 4, 2, 2, 1);
  EXPECT_EQ(At(scaled, 2, 0, 0), (Bgra{25, 230, 0, 255})) << Describe(At(scaled, 2, 0, 0));  // (0+10+40+50)/4
  EXPECT_EQ(At(scaled, 2, 1, 0), (Bgra{45, 210, 0, 255})) << Describe(At(scaled, 2, 1, 0));  // (20+30+60+70)/4
}

TEST(ScalePictureTest, TheColourOfTransparentPixelsNeverShows) {
  // Red and opaque beside green and fully transparent: the half that is
  // left is red, half covering; enlarged, every pixel is red or empty.
  const auto source = Picture(2, 1, [](int x, int) { return x == 0 ? Bgra{0, 0, 255, 255} : Bgra{0, 255, 0, 0}; });
  const auto halved = ScalePicture(source, 2, 1, 1, 1);
  EXPECT_EQ(At(halved, 1, 0, 0), (Bgra{0, 0, 255, 128})) << Describe(At(halved, 1, 0, 0));
  const auto enlarged = ScalePicture(source, 2, 1, 7, 1);
  for (int x = 0; x < 7; ++x) {
    const Bgra p = At(enlarged, 7, x, 0);
    EXPECT_TRUE(p.a == 0 ? p == Bgra{} : (p.r == 255 && p.g == 0 && p.b == 0)) << x << ": " << Describe(p);
  }
}

TEST(ScalePictureTest, AnEdgeStaysCrisp) {
  // A black left half and a white right half, scaled from 256 to the sizes
  // a 110-pixel box takes at 100 % to 200 %: dark, then at most one pixel
  // between, then white, the values never going back.
  const auto source = Picture(256, 4, [](int x, int) {
    const uint8_t v = x < 128 ? 0 : 255;
    return Bgra{v, v, v, 255};
  });
  for (const int size : {110, 138, 165, 220}) {
    const auto scaled = ScalePicture(source, 256, 4, size, 4);
    int between = 0;
    for (int x = 0; x < size; ++x) {
      const Bgra p = At(scaled, size, x, 2);
      if (p.g != 0 && p.g != 255) ++between;
      if (x > 0) {
        EXPECT_GE(p.g, At(scaled, size, x - 1, 2).g) << size << " at " << x;
      }
    }
    EXPECT_LE(between, 1) << "at " << size;
    EXPECT_EQ(At(scaled, size, 0, 0).g, 0) << size;
    EXPECT_EQ(At(scaled, size, size - 1, 0).g, 255) << size;
  }
}

TEST(ScalePictureTest, EnlargingInterpolatesBetweenNeighbours) {
  // Two pixels, 0 and 200, doubled: the outer pixels keep the values, the
  // inner ones lie a quarter of the way towards the other.
  const auto source = Picture(2, 1, [](int x, int) {
    const uint8_t v = x == 0 ? 0 : 200;
    return Bgra{v, v, v, 255};
  });
  const auto scaled = ScalePicture(source, 2, 1, 4, 1);
  const uint8_t want[] = {0, 50, 150, 200};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(At(scaled, 4, x, 0).g, want[x]) << x;
}

TEST(ScalePictureTest, NoPictureFromWrongSizes) {
  const std::vector<uint8_t> two_pixels(8, 255);
  EXPECT_TRUE(ScalePicture(two_pixels, 2, 1, 0, 5).empty());
  EXPECT_TRUE(ScalePicture(two_pixels, 2, 1, 5, -1).empty());
  EXPECT_TRUE(ScalePicture(two_pixels, 0, 1, 5, 5).empty());
  EXPECT_TRUE(ScalePicture(two_pixels, 3, 1, 5, 5).empty()) << "8 bytes are not 3 pixels";
  EXPECT_EQ(ScalePicture(two_pixels, 2, 1, 3, 3).size(), 36u);
}

}  // namespace
}  // namespace ui
