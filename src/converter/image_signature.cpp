/*
 * Recognises a picture's format from its leading bytes and maps formats to coder names,
 * extensions, display names and kinds. SniffImageFile reads the start of a file and leaves the
 * decision to SniffImageFormat, which compares binary signatures first and looks for an SVG root
 * element only when none fits. The lookups by format or extension share the kFormats table, where
 * a format without a row gives an empty view; KindOf has its own switch.
 */
#include "converter/image_signature.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/ascii.h"
#include "platform/files.h"

namespace converter {
namespace {

struct FormatFacts {
  PictureFormat format;
  std::string_view coder;
  std::string_view extension;
  std::string_view display_name;
};

// The views refer to string literals, so the lookups can return them without tying them to a
// caller's data. Extensions are in lower case with their dot, as FormatOfExtension compares them.
// A new format needs a row here and a larger array size.
constexpr std::array<FormatFacts, 9> kFormats = {{
    {PictureFormat::kPng, "png", ".png", "PNG"},
    {PictureFormat::kGif, "gif", ".gif", "GIF"},
    {PictureFormat::kJpeg, "jpeg", ".jpg", "JPEG"},
    {PictureFormat::kBmp, "bmp", ".bmp", "BMP"},
    {PictureFormat::kTiff, "tiff", ".tif", "TIFF"},
    {PictureFormat::kWebp, "webp", ".webp", "WebP"},
    {PictureFormat::kIco, "ico", ".ico", "ICO"},
    {PictureFormat::kSvg, "svg", ".svg", "SVG"},
    {PictureFormat::kSvgz, "svgz", ".svgz", "SVGZ"},
}};

const FormatFacts* FactsOf(PictureFormat format) {
  for (const FormatFacts& facts : kFormats) {
    if (facts.format == format) return &facts;
  }
  return nullptr;
}

// substr cuts its length to what is there, so input shorter than the prefix compares unequal and
// nothing is read past its end.
bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

uint32_t LittleEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsBmp(std::string_view head) {
  // "BM" alone could begin an ordinary text, so the length of the second header must also be one
  // of those listed. It sits after the 14-byte file header, hence 14 + 4 = 18 bytes.
  if (head.size() < 18 || !StartsWith(head, "BM")) return false;
  switch (LittleEndian32(head, 14)) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
  }
}

bool IsIco(std::string_view head) {
  if (head.size() < 6 || !StartsWith(head, std::string_view("\0\0\1\0", 4))) return false;
  // The entry count must not be zero. Both bytes are looked at because a count of 256 is stored as
  // 0, 1.
  return head[4] != '\0' || head[5] != '\0';
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of a document type declaration that starts at `at`: past its
// closing '>', outside quotes and its internal subset in brackets;
// npos when `text` ends first.
size_t DoctypeEnd(std::string_view text, size_t at) {
  // If the bracketed subset declares an entity whose value is a quoted '>', that one is skipped by
  // the quote, the one closing the entity by depth 1, and only the '>' after the ']' ends the
  // declaration.
  int depth = 0;
  char quote = '\0';
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '>' && depth <= 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// Whether the root element of the XML document `text` is <svg>: what may
// stand before it is skipped, and it must start within `text`.
bool IsSvgDocument(std::string_view text) {
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t at = 0;
  for (;;) {
    while (at < text.size() && IsXmlSpace(text[at])) ++at;
    const std::string_view rest = text.substr(at);
    size_t end = std::string_view::npos;
    if (StartsWith(rest, "<?")) {
      end = rest.find("?>");
      if (end != std::string_view::npos) end += 2;
    } else if (StartsWith(rest, "<!--")) {
      // The search starts past the four opening characters, so their dashes cannot be taken for
      // part of the closing mark.
      end = rest.find("-->", 4);
      if (end != std::string_view::npos) end += 3;
    } else if (StartsWith(rest, "<!DOCTYPE")) {
      end = DoctypeEnd(rest, 9);
    } else if (StartsWith(rest, "<")) {
      size_t name_end = 1;
      while (name_end < rest.size() && !IsXmlSpace(rest[name_end]) && rest[name_end] != '>' && rest[name_end] != '/') {
        ++name_end;
      }
      if (name_end == rest.size()) return false;  // the name runs past what was read
      const std::string_view name = rest.substr(1, name_end - 1);
      // Takes a namespace prefix as well: "a:svg" has 5 characters and passes, while ":svg" with
      // an empty prefix has only 4 and does not.
      return name == "svg" || (name.size() > 4 && name.substr(name.size() - 4) == ":svg");
    } else {
      return false;
    }
    // The construct is not closed within the text, so what follows it is unknown and the answer is
    // no.
    if (end == std::string_view::npos) return false;
    // `end` counts from the start of `rest`, so it is added to `at`; each round moves forward and
    // the loop must finish.
    at += end;
  }
}

}  // namespace

PictureFormat SniffImageFormat(std::string_view head) {
  // Gives the same answer for a whole file in memory as for the leading part that SniffImageFile
  // reads.
  if (head.size() > kSignatureWindow) head = head.substr(0, kSignatureWindow);
  if (StartsWith(head, std::string_view("\x89PNG\r\n\x1a\n", 8))) return PictureFormat::kPng;
  if (StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a")) return PictureFormat::kGif;
  if (StartsWith(head, "\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (IsBmp(head)) return PictureFormat::kBmp;
  if (StartsWith(head, std::string_view("II*\0", 4)) || StartsWith(head, std::string_view("MM\0*", 4)) ||
      StartsWith(head, std::string_view("II+\0", 4)) || StartsWith(head, std::string_view("MM\0+", 4))) {
    return PictureFormat::kTiff;
  }
  // RIFF also holds other kinds of data, such as WAV sound, so the type at byte 8 decides. The
  // length is tested first because substr throws when it starts past the end.
  if (head.size() >= 12 && StartsWith(head, "RIFF") && head.substr(8, 4) == "WEBP") return PictureFormat::kWebp;
  if (IsIco(head)) return PictureFormat::kIco;
  // Matches the gzip header with the deflate method; the content is not unpacked to look for an
  // SVG.
  if (StartsWith(head, "\x1F\x8B\x08")) return PictureFormat::kSvgz;
  if (IsSvgDocument(head)) return PictureFormat::kSvg;
  return PictureFormat::kUnknown;
}

Fault SniffImageFile(const std::string& path, PictureFormat* format) {
  *format = PictureFormat::kUnknown;
  std::string head;
  // `format` is already kUnknown at this point, so a failed read leaves no earlier value in it.
  if (platform::Status read = platform::ReadFileAt(path, 0, kSignatureWindow, &head); !read.ok()) {
    return fault::FileUnreadable{.path = path, .cause = std::move(read)};
  }
  *format = SniffImageFormat(head);
  return Fault::None();
}

std::string_view CoderOf(PictureFormat format) {
  const FormatFacts* facts = FactsOf(format);
  return facts == nullptr ? std::string_view() : facts->coder;
}

std::string_view ExtensionOf(PictureFormat format) {
  const FormatFacts* facts = FactsOf(format);
  return facts == nullptr ? std::string_view() : facts->extension;
}

PictureFormat FormatOfExtension(std::string_view extension) {
  // Case does not matter but the dot does: ".PNG" finds kPng, "PNG" gives kUnknown.
  const std::string lower = platform::ToLowerAscii(std::string(extension));
  for (const FormatFacts& facts : kFormats) {
    if (lower == facts.extension) return facts.format;
  }
  return PictureFormat::kUnknown;
}

SourceKind KindOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::kSvg:
    case PictureFormat::kSvgz: return SourceKind::kVector;
    case PictureFormat::kIco: return SourceKind::kIcon;
    // Takes kUnknown too, so a result of kRaster does not prove that the format was recognised.
    default: return SourceKind::kRaster;
  }
}

std::string_view DisplayNameOf(PictureFormat format) {
  const FormatFacts* facts = FactsOf(format);
  return facts == nullptr ? std::string_view() : facts->display_name;
}

}  // namespace converter
