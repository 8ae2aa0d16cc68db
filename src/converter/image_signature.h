// What a file is, by its first bytes, never by its name: the formats a
// source may be in, the ImageMagick coder that reads each and the extension
// the run's own copy of it gets. ImageMagick, left to itself, picks its
// coder from a file's content too, and reads far more than pictures (an SVG
// with its own renderer, MSL and MVG scripts, text); every file a run hands
// it is named with the coder of the format found here ("png:..."), and a
// file found to be none of these is not handed to it at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "converter/fault.h"
#include "converter/source_formats.h"

namespace converter {

enum class PictureFormat {
  kUnknown,
  kPng,
  kGif,
  kJpeg,
  kBmp,
  kTiff,
  kWebp,
  kIco,
  kSvg,   // an XML document whose root element is <svg>
  kSvgz,  // a gzip stream, read as SVG only
};

// The bytes of a file's start that decide its format: enough for every
// signature, and for the comments, processing instructions and document
// type declaration that may stand before an SVG's root element.
inline constexpr size_t kSignatureWindow = 64 * 1024;

// The format whose signature `head` (a file's first bytes, at most
// kSignatureWindow of them) starts with:
//   PNG   89 50 4E 47 0D 0A 1A 0A
//   GIF   "GIF87a" or "GIF89a"
//   JPEG  FF D8 FF
//   BMP   "BM", and at byte 14 one of the info header sizes (12, 16, 40,
//         52, 56, 64, 108, 124) as a little-endian 32-bit number
//   TIFF  "II*\0", "MM\0*" (BigTIFF: "II+\0", "MM\0+")
//   WebP  "RIFF", four bytes, "WEBP"
//   ICO   00 00 01 00 and at least one image
//   SVGZ  1F 8B 08 (gzip, deflate)
//   SVG   after an optional UTF-8 byte order mark, white space, the XML
//         declaration, comments, processing instructions and a document type
//         declaration, the root element's start tag names "svg" (or
//         "prefix:svg"), all within `head`.
// Anything else is kUnknown: MSL, MVG, text, HTML, other XML.
PictureFormat SniffImageFormat(std::string_view head);

// Reads the first kSignatureWindow bytes of the file at `path` and sniffs
// them. A file that cannot be read fails with kFileUnreadable naming it.
Fault SniffImageFile(const std::string& path, PictureFormat* format);

// ImageMagick's coder for the format, as the prefix of a file name reads
// it: "png", "gif", "jpeg", "bmp", "tiff", "webp", "ico", "svg", "svgz";
// empty for kUnknown.
std::string_view CoderOf(PictureFormat format);

// The extension a file of the format gets under a name of ours: ".png",
// ".gif", ".jpg", ".bmp", ".tif", ".webp", ".ico", ".svg", ".svgz"; empty
// for kUnknown.
std::string_view ExtensionOf(PictureFormat format);

// The format a name of ours says by its extension (any letter case), the
// reverse of ExtensionOf(); kUnknown for any other extension.
PictureFormat FormatOfExtension(std::string_view extension);

// How a run treats a source of the format: SVG and SVGZ are vectors, ICO an
// icon, every other format a raster.
SourceKind KindOf(PictureFormat format);

// The format's name as a user reads it: "PNG", "GIF", "JPEG", "BMP",
// "TIFF", "WebP", "ICO", "SVG", "SVGZ".
std::string_view DisplayNameOf(PictureFormat format);

}  // namespace converter
