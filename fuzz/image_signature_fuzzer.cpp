// The signature sniffer that decides what a source is.
// Input: arbitrary bytes, sniffed as a file's first bytes.
//
// Properties:
// - it never crashes;
// - only the first kSignatureWindow bytes decide: what follows them
//   changes nothing;
// - a format found stays found when more bytes follow;
// - a format found has its coder and extension, the extension names that
//   format back, and SVG and SVGZ are vectors, ICO an icon;
// - bytes that begin with the PNG, GIF, JPEG or gzip signature are that
//   format, and the formats found begin with their signatures;
// - ImageMagick's pseudo-formats ("label:", "msl:", "mvg:", "text:", any
//   lower-case word and a colon) are no format at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "converter/image_signature.h"

namespace {

using converter::PictureFormat;
using fuzz::Check;
using fuzz::Printable;

std::string Name(PictureFormat format) {
  const std::string_view name = converter::DisplayNameOf(format);
  return name.empty() ? "unknown" : std::string(name);
}

bool StartsWith(const std::string& bytes, std::string_view prefix) {
  return bytes.compare(0, prefix.size(), prefix) == 0;
}

// The format the signature at the start of `bytes` names beyond doubt.
PictureFormat BySignature(const std::string& bytes) {
  if (StartsWith(bytes, std::string_view("\x89PNG\r\n\x1a\n", 8))) return PictureFormat::kPng;
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return PictureFormat::kGif;
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (StartsWith(bytes, "\x1F\x8B\x08")) return PictureFormat::kSvgz;
  return PictureFormat::kUnknown;
}

bool IsPseudoFormat(const std::string& bytes) {
  size_t letters = 0;
  while (letters < bytes.size() && bytes[letters] >= 'a' && bytes[letters] <= 'z') ++letters;
  return letters > 0 && letters < bytes.size() && bytes[letters] == ':';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const PictureFormat format = converter::SniffImageFormat(input);
  const auto shown = [&] { return Printable(input.substr(0, 200)) + " -> " + Name(format); };

  const std::string padded = input + std::string(converter::kSignatureWindow, ' ') + "<svg>";
  if (input.size() >= converter::kSignatureWindow) {
    Check(converter::SniffImageFormat(padded) == format, "only the window decides", shown);
  }
  if (format != PictureFormat::kUnknown) {
    Check(converter::SniffImageFormat(padded) == format, "a format found stays found", shown);
    Check(!converter::CoderOf(format).empty() && !converter::ExtensionOf(format).empty(), "a found format has names",
          shown);
    Check(converter::FormatOfExtension(converter::ExtensionOf(format)) == format, "its extension names it back", shown);
    const converter::SourceKind kind = converter::KindOf(format);
    const bool vector = format == PictureFormat::kSvg || format == PictureFormat::kSvgz;
    Check((kind == converter::SourceKind::kVector) == vector, "SVG and SVGZ alone are vectors", shown);
    Check((kind == converter::SourceKind::kIcon) == (format == PictureFormat::kIco), "ICO alone is an icon", shown);
  }
  const PictureFormat signed_as = BySignature(input);
  if (signed_as != PictureFormat::kUnknown) Check(format == signed_as, "a signature names its format", shown);
  if (format == PictureFormat::kPng || format == PictureFormat::kGif || format == PictureFormat::kJpeg ||
      format == PictureFormat::kSvgz) {
    Check(signed_as == format, "a format found begins with its signature", shown);
  }
  if (format == PictureFormat::kSvg) {
    Check(input.find("svg") != std::string::npos && input.find('<') != std::string::npos,
          "an SVG names its root element", shown);
  }
  if (IsPseudoFormat(input)) Check(format == PictureFormat::kUnknown, "a pseudo-format is no picture", shown);
  return 0;
}
