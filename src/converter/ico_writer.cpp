/*
 * Builds an icon in memory from one picture per edge length, then writes it as a new file.
 * WriteIcoFile loads the pictures and hands them to IcoBytes, which sorts them, checks each and
 * converts it to its stored form. Only then are header, directory and data laid out, because the
 * directory needs the stored lengths. One refused picture means no icon at all. IcoImagePath and
 * IcoBytes both choose the form by kSmallestPngEntry, so file names and expected contents must
 * change together.
 */
#include "converter/ico_writer.h"

#include <algorithm>

#include "platform/files.h"

namespace converter {
namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr size_t kBitmapHeaderSize = 40;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

void PutLittleEndian(std::string* bytes, uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) *bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t BigEndian32(std::string_view bytes, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A PNG whose header says `size` x `size`, 8 bits a channel, RGBA (colour
// type 6): the one form of PNG Windows reads inside an icon.
bool IsEightBitRgbaPng(std::string_view png, int64_t size) {
  // 33 bytes cover the 8-byte signature and the whole IHDR chunk (4 length, 4 type, 13 data, 4
  // checksum), so the reads up to byte 25 stay inside.
  if (png.size() < 33 || png.substr(0, 8) != std::string_view(kPngSignature, 8) || png.substr(12, 4) != "IHDR") {
    return false;
  }
  const auto side = static_cast<uint64_t>(size);
  // Only the header is compared; the compressed pixels are not decoded.
  return BigEndian32(png, 16) == side && BigEndian32(png, 20) == side && png[24] == 8 && png[25] == 6;
}

// The bitmap entry of raw RGBA pixels of `size` x `size`.
std::string BitmapEntry(std::string_view rgba, int64_t size) {
  // The caller has already checked that `rgba` holds exactly size * size * 4 bytes, which the
  // indexing below relies on.
  const auto side = static_cast<size_t>(size);
  // One bit per pixel, rounded up to whole 32-bit words: a 16 px row takes 4 bytes, a 48 px row
  // (48 + 31) / 32 * 4 = 8.
  const size_t mask_row = (side + 31) / 32 * 4;
  std::string bitmap;
  PutLittleEndian(&bitmap, kBitmapHeaderSize, 4);
  PutLittleEndian(&bitmap, side, 4);
  PutLittleEndian(&bitmap, 2 * side, 4);  // the colour rows and the mask's
  PutLittleEndian(&bitmap, 1, 2);         // planes
  PutLittleEndian(&bitmap, 32, 2);        // bits per pixel
  PutLittleEndian(&bitmap, 0, 4);         // BI_RGB
  // Colour rows plus mask rows, without the header: 16 * 16 * 4 + 16 * 4 = 1088 for 16 px.
  PutLittleEndian(&bitmap, side * side * 4 + side * mask_row, 4);
  bitmap.append(16, '\0');  // resolution, colours used and important
  // Tests before decrementing, so the unsigned index runs from side - 1 down to 0 without
  // wrapping.
  for (size_t row = side; row-- > 0;) {
    for (size_t x = 0; x < side; ++x) {
      const std::string_view pixel = rgba.substr((row * side + x) * 4, 4);
      bitmap += {pixel[2], pixel[1], pixel[0], pixel[3]};
    }
  }
  for (size_t row = side; row-- > 0;) {
    std::string mask(mask_row, '\0');
    for (size_t x = 0; x < side; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
      if (rgba[(row * side + x) * 4 + 3] == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    }
    bitmap += mask;
  }
  return bitmap;
}

}  // namespace

std::string IcoImagePath(const std::string& stem, int64_t size) {
  return stem + "-" + std::to_string(size) + (size >= kSmallestPngEntry ? ".png" : ".rgba");
}

std::optional<std::string> IcoBytes(std::vector<IcoImageBytes> images) {
  if (images.empty()) return std::nullopt;
  std::stable_sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.size > b.size; });
  std::vector<std::string> stored;
  for (size_t i = 0; i < images.size(); ++i) {
    const IcoImageBytes& image = images[i];
    // Sorting has put equal sizes side by side, so a look at the previous image finds any
    // duplicate. The range check also bounds the multiplication further down.
    if (image.size < 1 || image.size > kLargestIcoEntry || (i > 0 && images[i - 1].size == image.size)) {
      return std::nullopt;
    }
    if (image.size >= kSmallestPngEntry) {
      if (!IsEightBitRgbaPng(image.bytes, image.size)) return std::nullopt;
      stored.push_back(image.bytes);
    } else {
      if (image.bytes.size() != static_cast<size_t>(image.size * image.size * 4)) return std::nullopt;
      stored.push_back(BitmapEntry(image.bytes, image.size));
    }
  }
  std::string icon;
  PutLittleEndian(&icon, 0, 2);
  PutLittleEndian(&icon, 1, 2);
  PutLittleEndian(&icon, images.size(), 2);
  // Data starts after the directory: 6 + 3 * 16 = 54 for three images.
  uint64_t offset = kHeaderSize + kEntrySize * images.size();
  for (size_t i = 0; i < images.size(); ++i) {
    // 256 does not fit in one byte, so the directory stores it as 0.
    const auto side = static_cast<char>(images[i].size == kLargestIcoEntry ? 0 : images[i].size);
    icon += {side, side, '\0', '\0'};  // no palette, reserved
    PutLittleEndian(&icon, 1, 2);      // planes
    PutLittleEndian(&icon, 32, 2);     // bits per pixel
    PutLittleEndian(&icon, stored[i].size(), 4);
    PutLittleEndian(&icon, offset, 4);
    offset += stored[i].size();
  }
  for (const std::string& image : stored) icon += image;
  return icon;
}

Fault WriteIcoFile(const std::vector<IcoImageFile>& images, const std::string& target) {
  std::vector<IcoImageBytes> pictures;
  for (const IcoImageFile& image : images) {
    IcoImageBytes picture{.size = image.size};
    if (platform::Status read = platform::ReadWholeFile(image.path, &picture.bytes); !read.ok()) {
      return Fault::System(std::move(read));
    }
    pictures.push_back(std::move(picture));
  }
  // An empty result does not tell which picture was refused, so the fault names the target
  // instead.
  const std::optional<std::string> icon = IcoBytes(std::move(pictures));
  if (!icon) {
    return fault::OutputBroken{.path = target, .inner = Fault::Inner(fault::NotIcoImage{})};
  }
  if (platform::Status written = platform::WriteNewFile(target, *icon); !written.ok()) {
    return Fault::System(std::move(written));
  }
  return Fault::None();
}

}  // namespace converter
