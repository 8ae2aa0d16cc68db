/*
 * Tests the choice of the largest image on icons built in memory. Ico() writes only a header and
 * directory, PngHeader() the start of an embedded PNG, and Largest() runs LargestIcoImage() over
 * the resulting string.
 */
#include "converter/ico_directory.h"

#include <gtest/gtest.h>

#include <vector>

namespace converter {
namespace {

// An ICO header and directory; an entry is {width byte, height byte, offset}.
struct Entry {
  int width;
  int height;
  uint32_t offset;
};

std::string Le(uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string Be32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string Ico(const std::vector<Entry>& entries) {
  std::string bytes = Le(0, 2) + Le(1, 2) + Le(static_cast<uint32_t>(entries.size()), 2);
  for (const Entry& e : entries) {
    bytes += static_cast<char>(e.width);
    bytes += static_cast<char>(e.height);
    // After the two size bytes come colour count and reserved (0), planes (1), bits per pixel
    // (32), the data's size (40) and its offset, 16 bytes in all.
    bytes += std::string(2, '\0') + Le(1, 2) + Le(32, 2) + Le(40, 4) + Le(e.offset, 4);
  }
  return bytes;
}

std::string PngHeader(uint32_t width, uint32_t height) {
  // Exactly the 24 bytes the directory code asks for; one fewer and the PNG's size would be
  // ignored.
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height);
}

std::optional<size_t> Largest(const std::string& data) {
  // Reading past the end succeeds with no bytes, as ByteReader's contract has it. An entry with
  // offset 999 therefore finds no PNG header and keeps its directory size.
  return LargestIcoImage([&data](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < data.size() ? data.substr(static_cast<size_t>(offset), length) : "";
    return true;
  });
}

TEST(IcoDirectoryTest, PicksTheImageWithMostPixels) {
  EXPECT_EQ(Largest(Ico({{16, 16, 999}, {48, 48, 999}, {0, 0, 999}})), 2u);  // 0 means 256
  EXPECT_EQ(Largest(Ico({{0, 0, 999}, {16, 16, 999}})), 0u);
  EXPECT_EQ(Largest(Ico({{32, 32, 999}, {32, 32, 999}, {16, 16, 999}})), 0u);  // the first of equals
  EXPECT_EQ(Largest(Ico({{64, 8, 999}, {32, 32, 999}})), 1u);                  // pixels, not the edge
}

TEST(IcoDirectoryTest, AnEmbeddedPngTellsItsOwnSize) {
  // Both entries say 256 in the directory; the PNG header says 512.
  std::string ico = Ico({{0, 0, 999}, {0, 0, 0}});
  // The first icon is built only to learn its length, 6 + 2 * 16 = 38, which is where the PNG
  // lands once it is appended.
  const uint32_t png_at = static_cast<uint32_t>(ico.size());
  ico = Ico({{0, 0, 999}, {0, 0, png_at}}) + PngHeader(512, 512);
  // 512 * 512 pixels beat 256 * 256. Without the PNG's header the two would tie and the answer
  // would be 0.
  EXPECT_EQ(Largest(ico), 1u);
}

TEST(IcoDirectoryTest, NothingWhenTheDirectoryCannotBeRead) {
  EXPECT_EQ(Largest(""), std::nullopt);
  // Six bytes are a whole header's length, so this one fails on its contents, not on its size.
  EXPECT_EQ(Largest("source"), std::nullopt);
  EXPECT_EQ(Largest(std::string("\x89PNG\r\n\x1a\n", 8)), std::nullopt);
  EXPECT_EQ(Largest(Ico({})), std::nullopt);
  EXPECT_EQ(Largest(Ico({{16, 16, 0}, {48, 48, 0}}).substr(0, 6 + 20)), std::nullopt);  // cut off
  const auto unreadable = [](uint64_t, size_t, std::string*) { return false; };
  EXPECT_EQ(LargestIcoImage(unreadable), std::nullopt);
  EXPECT_EQ(LargestIcoImageInFile("no-such-file.ico"), std::nullopt);
}

}  // namespace
}  // namespace converter
