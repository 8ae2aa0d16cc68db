/*
 * Reads what an ICO says about its images and picks one of them, without decoding any picture.
 * ListIcoImages() checks the header, fetches the directory in one read and turns each 16-byte
 * entry into a listing, looking into the image's own first bytes for a PNG header.
 * LargestIcoImage() and ListIcoImagesInFile() build on that list, and the file variants only
 * supply a reader over platform::ReadFileAt(). IcoImageOfSize() works on a list already made and
 * reads nothing.
 */
#include "converter/ico_directory.h"

#include "platform/files.h"

namespace converter {
namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// The caller makes sure that `at + width` lies within `bytes`; nothing is checked here. The cast
// through unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher
// ones.
uint64_t LittleEndian(const std::string& bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i)
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

uint64_t BigEndian32(const std::string& bytes, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The size of one directory entry; a PNG image's header overrides the
// directory, whose bytes cannot say more than 256.
IcoImageListing EntryListing(const std::string& entry, const ByteReader& read) {
  uint64_t width = static_cast<unsigned char>(entry[0]);
  uint64_t height = static_cast<unsigned char>(entry[1]);
  if (width == 0) width = 256;
  if (height == 0) height = 256;
  std::string png_header;
  const uint64_t offset = LittleEndian(entry, 12, 4);
  // The 24 bytes are the signature (8), the chunk's length (4), "IHDR" (4), then width and height.
  // A failed or short read is no error: the directory's size stands.
  if (read(offset, 24, &png_header) && png_header.size() == 24 && png_header.compare(0, 8, kPngSignature, 8) == 0 &&
      png_header.compare(12, 4, "IHDR") == 0) {
    width = BigEndian32(png_header, 16);
    height = BigEndian32(png_header, 20);
  }
  return {width, height, LittleEndian(entry, 6, 2)};
}

// The directory of the data's images; nothing when it is no ICO or its
// directory is cut off.
std::optional<std::vector<IcoImageListing>> ListIcoImages(const ByteReader& read) {
  std::string header;
  if (!read(0, kHeaderSize, &header) || header.size() != kHeaderSize) return std::nullopt;
  // Reserved 0, type 1 (icon), then the number of images.
  if (LittleEndian(header, 0, 2) != 0 || LittleEndian(header, 2, 2) != 1) return std::nullopt;
  const size_t count = static_cast<size_t>(LittleEndian(header, 4, 2));
  if (count == 0) return std::nullopt;
  std::string directory;
  // The count has 16 bits, so at most 65535 * 16 = 1048560 bytes are asked for.
  if (!read(kHeaderSize, count * kEntrySize, &directory) || directory.size() != count * kEntrySize) {
    return std::nullopt;
  }
  std::vector<IcoImageListing> images;
  for (size_t i = 0; i < count; ++i) images.push_back(EntryListing(directory.substr(i * kEntrySize, kEntrySize), read));
  return images;
}

}  // namespace

std::optional<size_t> LargestIcoImage(const ByteReader& read) {
  const std::optional<std::vector<IcoImageListing>> images = ListIcoImages(read);
  if (!images) return std::nullopt;
  size_t largest = 0;
  uint64_t largest_pixels = 0;
  for (size_t i = 0; i < images->size(); ++i) {
    // Each side has at most 32 bits, so the product fits in 64.
    const uint64_t pixels = (*images)[i].width * (*images)[i].height;
    // Strictly greater keeps the first of equals. Index 0 is a valid answer even if no image has a
    // pixel, since an empty list was refused above.
    if (pixels > largest_pixels) {
      largest = i;
      largest_pixels = pixels;
    }
  }
  return largest;
}

std::optional<size_t> LargestIcoImageInFile(const std::string& path) {
  return LargestIcoImage([&path](uint64_t offset, size_t length, std::string* bytes) {
    return platform::ReadFileAt(path, offset, length, bytes).ok();
  });
}

std::vector<IcoImageListing> ListIcoImagesInFile(const std::string& path) {
  return ListIcoImages([&path](uint64_t offset, size_t length, std::string* bytes) {
           return platform::ReadFileAt(path, offset, length, bytes).ok();
         })
      .value_or(std::vector<IcoImageListing>{});
}

std::optional<size_t> IcoImageOfSize(const std::vector<IcoImageListing>& images, uint64_t side) {
  std::optional<size_t> found;
  for (size_t i = 0; i < images.size(); ++i) {
    if (images[i].width != side || images[i].height != side) continue;
    if (!found || images[i].bits > images[*found].bits) found = i;
  }
  return found;
}

}  // namespace converter
