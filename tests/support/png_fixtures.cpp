/*
 * Builds PNG, zlib, ICO and base64 data in memory, field by field, so that the same arguments give
 * the same bytes. Data is wrapped from the inside out: RgbaPicture() lays out filtered rows,
 * StoredZlib() frames them and adds an Adler-32, and PngChunkBytes() adds the length and CRC.
 * RepeatedByteZlib() takes the other route, through BitWriter, for streams that inflate to far
 * more than they hold. RgbaPicture() returns chunks only, so a caller puts kPngSignatureBytes in
 * front to get a file that PngChunkTypes() can walk.
 */
#include "png_fixtures.h"

#include <algorithm>
#include <array>

namespace testing_support {
namespace {

uint32_t Crc32(const std::string& bytes) {
  // Built on the first call and then kept. Entry 128, for example, is shifted down to 1 in seven
  // steps, and the eighth turns it into 0xEDB88320.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Adler-32 of `count` copies of `byte`, or of `data` when count is 0.
uint32_t Adler32(const std::string& data, char byte = 0, uint64_t count = 0) {
  uint64_t a = 1, b = 0;
  const auto add = [&](unsigned char value) {
    // The order matters: b adds the a that already holds this byte. A single 'a' (97) gives a = 98
    // and b = 98, so 0x00620062.
    a = (a + value) % 65521;
    b = (b + a) % 65521;
  };
  for (char c : data) add(static_cast<unsigned char>(c));
  for (uint64_t i = 0; i < count; ++i) add(static_cast<unsigned char>(byte));
  return static_cast<uint32_t>((b << 16) | a);
}

// Deflate's bit order: values least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
 public:
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  // Call it once, after the last bit: it does not reset the partial byte, which a second call
  // would append again. The unused high bits of that byte are zero.
  std::string Finish() {
    if (used_ > 0) bytes_ += static_cast<char>(current_);
    return bytes_;
  }

 private:
  void Bit(uint32_t bit) {
    current_ |= bit << used_;
    if (++used_ == 8) {
      bytes_ += static_cast<char>(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  std::string bytes_;
  uint32_t current_ = 0;
  int used_ = 0;
};

}  // namespace

std::string BigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string LittleEndian(uint32_t value, int width) {
  std::string bytes;
  // `width` may be at most 4, as a shift by 32 bits is undefined. Higher bytes that do not fit are
  // dropped.
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string PngChunkBytes(const std::string& type, const std::string& data) {
  return BigEndian32(static_cast<uint32_t>(data.size())) + type + data + BigEndian32(Crc32(type + data));
}

std::string PngChunkHeader(const std::string& type, uint32_t length) { return BigEndian32(length) + type; }

std::string StoredZlib(const std::string& data) {
  std::string out("\x78\x01", 2);
  size_t at = 0;
  // The body runs at least once, so empty data still gets its one final block, of length 0.
  do {
    // A stored block's length field has 16 bits. 70000 bytes become blocks of 65535 and 4465, and
    // only the second is marked last.
    const size_t length = std::min<size_t>(data.size() - at, 65535);
    const bool last = at + length == data.size();
    out += static_cast<char>(last ? 1 : 0);
    // The length is followed by its complement, which inflaters check: 4465 (0x1171) is written as
    // 71 11 8E EE.
    out += LittleEndian(static_cast<uint32_t>(length), 2) + LittleEndian(static_cast<uint32_t>(~length & 0xFFFF), 2);
    out += data.substr(at, length);
    at += length;
  } while (at < data.size());
  return out + BigEndian32(Adler32(data));
}

std::string RepeatedByteZlib(char byte, uint64_t count) {
  BitWriter bits;
  bits.Bits(1, 1);  // the last block
  bits.Bits(1, 2);  // fixed Huffman codes
  const auto literal = [&](unsigned char value) {
    if (value < 144) {
      bits.Code(0x30 + value, 8);
    } else {
      bits.Code(0x190 + value - 144, 9);
    }
  };
  literal(static_cast<unsigned char>(byte));
  // A `count` of 0 would wrap around here to a huge number. For 600, the literal leaves 599: two
  // matches cover 516 and the loop of literals writes the other 83.
  uint64_t left = count - 1;
  for (; left >= 258; left -= 258) {
    bits.Code(0xC5, 8);  // length 258: code 285
    bits.Code(0, 5);     // distance 1: code 0
  }
  for (; left > 0; --left) literal(static_cast<unsigned char>(byte));
  bits.Code(0, 7);  // end of block: code 256
  return std::string("\x78\x01", 2) + bits.Finish() + BigEndian32(Adler32("", byte, count));
}

PngPicture RgbaPicture(uint32_t width, uint32_t height, const std::string& rgba) {
  std::string rows;
  for (uint32_t y = 0; y < height; ++y) {
    rows += '\0';  // filter type None
    for (uint32_t x = 0; x < width; ++x) rows += rgba;
  }
  // The length 5 is spelled out because the literal holds zero bytes, at which a plain C string
  // would end.
  const std::string header = BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5);
  return {PngChunkBytes("IHDR", header), PngChunkBytes("IDAT", StoredZlib(rows)), PngChunkBytes("IEND", "")};
}

std::vector<std::string> PngChunkTypes(const std::string& png) {
  std::vector<std::string> types;
  size_t at = kPngSignatureBytes.size();
  while (at + 8 <= png.size()) {
    uint64_t length = 0;
    for (size_t i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(png[at + i]);
    types.push_back(png.substr(at + 4, 4));
    // The 12 bytes are the length, type and CRC fields. A chunk whose data is cut off is still
    // listed, then `at` passes the end and the loop stops.
    at += 12 + length;
  }
  return types;
}

std::string IcoBytes(const std::vector<IcoImage>& images) {
  std::string bytes = LittleEndian(0, 2) + LittleEndian(1, 2) + LittleEndian(static_cast<uint32_t>(images.size()), 2);
  // Image data starts behind the 6-byte header and one 16-byte entry per image: at 38 for two
  // images.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (const IcoImage& image : images) {
    bytes += static_cast<char>(image.width);
    bytes += static_cast<char>(image.height);
    bytes += std::string(2, '\0') + LittleEndian(1, 2) + LittleEndian(image.bits, 2) +
             LittleEndian(static_cast<uint32_t>(image.data.size()), 4) + LittleEndian(offset, 4);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const IcoImage& image : images) bytes += image.data;
  return bytes;
}

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing bytes count as zero bits and their digits become "=": the single byte "M" (0x4D)
    // gives indexes 19 and 16, so "TQ==".
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

}  // namespace testing_support
