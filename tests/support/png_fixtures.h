// Hand-made PNG and ICO bytes for tests: chunks with their real CRCs, zlib
// streams written without a compressor, and the chunk list of a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

std::string BigEndian32(uint32_t value);
std::string LittleEndian(uint32_t value, int width);

inline const std::string kPngSignatureBytes("\x89PNG\r\n\x1a\n", 8);

// One chunk: length, type, data and the CRC of type and data.
std::string PngChunkBytes(const std::string& type, const std::string& data);

// A chunk of `type` whose length field says `length`, whatever `data` holds,
// and no CRC: for cut and malformed files.
std::string PngChunkHeader(const std::string& type, uint32_t length);

// A zlib stream of `data` in stored (uncompressed) blocks.
std::string StoredZlib(const std::string& data);

// A zlib stream that inflates to `count` copies of `byte` (count >= 1),
// about 160 times smaller than that: one literal, then matches of 258
// bytes at distance 1, in one block of fixed Huffman codes.
std::string RepeatedByteZlib(char byte, uint64_t count);

// The IHDR, IDAT and IEND chunks of a width x height picture of 8-bit RGBA
// pixels all of `rgba` (four bytes), not interlaced; the IDAT data is
// stored, not compressed.
struct PngPicture {
  std::string ihdr, idat, iend;
};
PngPicture RgbaPicture(uint32_t width, uint32_t height, const std::string& rgba);

// `bytes` in base64, as a data: URL holds them.
std::string Base64(const std::string& bytes);

// The chunk types of a PNG in file order, as far as they can be read.
std::vector<std::string> PngChunkTypes(const std::string& png);

// An ICO file of `images`, each given by its directory entry's width and
// height bytes, stored one after another behind the directory.
struct IcoImage {
  uint8_t width = 0, height = 0;
  uint16_t bits = 32;
  std::string data;
};
std::string IcoBytes(const std::vector<IcoImage>& images);

}  // namespace testing_support
