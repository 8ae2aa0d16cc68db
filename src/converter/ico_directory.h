// Which image of an ICO file is the largest, read from the file's directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace converter {

// Reads at most `length` bytes from `offset` into `bytes` (fewer at the end
// of the data); false when the data cannot be read.
using ByteReader = std::function<bool(uint64_t offset, size_t length, std::string* bytes)>;

// The index of the image with the most pixels, the first of equals. Sizes
// come from the directory (a width or height byte of 0 means 256), except
// that an embedded PNG's size comes from its own header. Nothing when the
// data is no ICO or its directory is cut off.
std::optional<size_t> LargestIcoImage(const ByteReader& read);

// The same for a file.
std::optional<size_t> LargestIcoImageInFile(const std::string& path);

// One image an ICO file lists: its size (read as above) and its bits per
// pixel as the directory gives them.
struct IcoImageListing {
  uint64_t width = 0;
  uint64_t height = 0;
  uint64_t bits = 0;
};

// Every image of the file's directory, in its order; empty when the file is
// no ICO or its directory is cut off.
std::vector<IcoImageListing> ListIcoImagesInFile(const std::string& path);

// The index of the image of `side` x `side` pixels with the most bits per
// pixel (the first of equals); nothing when none is of that size.
std::optional<size_t> IcoImageOfSize(const std::vector<IcoImageListing>& images, uint64_t side);

}  // namespace converter
