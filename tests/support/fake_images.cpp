/*
 * Builds tiny image files as byte strings and works out, from an ImageMagick argument vector,
 * which files a run would leave and what each holds. FakeWrites walks the arguments once, carrying
 * the latest square size forward, and gives names without a coder prefix to FakeImageFor, which
 * picks the format by extension. FakeSourceFor covers the input side, and WrittenFile maps an
 * argument vector back to the file a test knows. Nothing here touches the disk or keeps state: the
 * caller gets bytes and decides where they go.
 */
#include "fake_images.h"

#include <cstdlib>

#include "png_fixtures.h"

namespace testing_support {
namespace {

// Only `text` is lowered, and only its ASCII letters, so `suffix` must be given in lower case:
// "LOGO.PNG" ends with ".png", but nothing ends with ".PNG".
bool EndsWithLower(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != suffix[i]) return false;
  }
  return true;
}

// A whole transparent PNG of side x side pixels, which a decoder reads
// (an icon entry's picture, as the preview decodes it).
std::string TransparentPng(uint32_t side) {
  // Bit depth 8, colour type 6 (RGBA), then three zero bytes; the explicit length 5 keeps those
  // zeros, which would otherwise end the literal.
  const std::string ihdr = BigEndian32(side) + BigEndian32(side) + std::string("\x08\x06\0\0\0", 5);
  // For side 16 a row is 1 + 64 = 65 bytes and the whole picture 1040, all zero: filter type
  // "none" and transparent black.
  const uint64_t row = 1 + 4 * static_cast<uint64_t>(side);  // the filter byte, then RGBA
  return kPngSignatureBytes + PngChunkBytes("IHDR", ihdr) + PngChunkBytes("IDAT", RepeatedByteZlib('\0', row * side)) +
         PngChunkBytes("IEND", "");
}

}  // namespace

std::string FakePng(uint32_t width, uint32_t height) {
  const std::string ihdr = BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5);
  // The five zeros are one filter byte and one RGBA pixel, whatever size the header states.
  return kPngSignatureBytes + PngChunkBytes("IHDR", ihdr) + PngChunkBytes("IDAT", StoredZlib(std::string(5, '\0'))) +
         PngChunkBytes("IEND", "");
}

std::string FakeIco() { return IcoBytes({{.width = 1, .height = 1, .bits = 32, .data = FakePng()}}); }

std::string FakeBmp() {
  const std::string info = LittleEndian(40, 4) + LittleEndian(1, 4) + LittleEndian(1, 4) + LittleEndian(1, 2) +
                           LittleEndian(24, 2) + std::string(24, '\0');
  // The file size is 58 and the pixels start at 54; the one row is three colour bytes padded to
  // four.
  return "BM" + LittleEndian(14 + 40 + 4, 4) + LittleEndian(0, 4) + LittleEndian(14 + 40, 4) + info +
         std::string("\xff\xff\xff\0", 4);
}

std::string FakeImageFor(const std::string& path, const std::string& stated_size) {
  if (EndsWithLower(path, ".png")) {
    const size_t x = stated_size.find('x');
    if (x == std::string::npos) return FakePng();
    // atoi stops at the "x", so "64x32" gives 64 here and 32 from the text after it.
    return FakePng(static_cast<uint32_t>(std::atoi(stated_size.c_str())),
                   static_cast<uint32_t>(std::atoi(stated_size.c_str() + x + 1)));
  }
  if (EndsWithLower(path, ".ico")) return FakeIco();
  if (EndsWithLower(path, ".bmp")) return FakeBmp();
  return "fake image\n";
}

std::string FakeSourceFor(const std::string& name, const std::string& tail) {
  if (EndsWithLower(name, ".png")) {
    const std::string no_size = BigEndian32(0) + BigEndian32(0) + std::string("\x08\x06\0\0\0", 5);
    return kPngSignatureBytes + PngChunkBytes("IHDR", no_size) + PngChunkBytes("IDAT", tail) +
           PngChunkBytes("IEND", "");
  }
  if (EndsWithLower(name, ".ico")) return std::string("\0\0\1\0\1\0", 6) + tail;
  if (EndsWithLower(name, ".svg")) return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + tail + "</svg>";
  if (EndsWithLower(name, ".svgz")) return "\x1f\x8b\x08" + tail;
  if (EndsWithLower(name, ".gif")) return "GIF89a" + tail;
  if (EndsWithLower(name, ".jpg") || EndsWithLower(name, ".jpeg")) return "\xff\xd8\xff" + tail;
  if (EndsWithLower(name, ".bmp")) return FakeBmp() + tail;
  if (EndsWithLower(name, ".tif") || EndsWithLower(name, ".tiff")) return std::string("II*\0", 4) + tail;
  // The RIFF length counts "WEBP" and the tail: 10 for the tail "source".
  if (EndsWithLower(name, ".webp"))
    return "RIFF" + LittleEndian(4 + static_cast<uint32_t>(tail.size()), 4) + "WEBP" + tail;
  return tail;
}

std::string WrittenFile(const std::vector<std::string>& args) {
  if (args.empty()) return "";
  std::string name = args.back();
  for (const char* coder : {"RGBA:", "PNG32:"}) {
    if (name.rfind(coder, 0) == 0) name = name.substr(std::string(coder).size());
  }
  const size_t icon = name.rfind(".ico-");
  // The extension check leaves a name such as "a.ico-old/b.bmp" whole; otherwise the cut keeps
  // everything up to and including ".ico".
  if (icon != std::string::npos && (EndsWithLower(name, ".rgba") || EndsWithLower(name, ".png"))) {
    name.resize(icon + 4);
  }
  return name;
}

std::vector<std::pair<std::string, std::string>> FakeWrites(const std::vector<std::string>& args,
                                                            const std::string& last_name,
                                                            const std::string& stated_size) {
  std::vector<std::pair<std::string, std::string>> files;
  int side = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    // The size holds until the next one: with "-resize 32 -write PNG32:a.png -resize 16", a.png is
    // 32 pixels wide. "48x48" reads as 48.
    if ((args[i] == "-resize" || args[i] == "-extent") && i + 1 < args.size()) side = std::atoi(args[i + 1].c_str());
    const bool last = i + 1 == args.size();
    if (!last && !(i > 0 && args[i - 1] == "-write")) continue;
    const std::string name = last ? last_name : args[i];
    if (name.rfind("RGBA:", 0) == 0) {
      files.emplace_back(name.substr(5), std::string(static_cast<size_t>(side * side * 4), '\0'));
    } else if (name.rfind("PNG32:", 0) == 0) {
      files.emplace_back(name.substr(6), TransparentPng(static_cast<uint32_t>(side)));
    } else {
      files.emplace_back(name, FakeImageFor(name, stated_size));
    }
  }
  return files;
}

}  // namespace testing_support
