/*
 * Answers questions about source files from one table of extensions, so a format is added or
 * changed in a single row. The lookups go through FindFormat, which ignores letter case, while the
 * list for bare names is collected from the table in row order.
 */
#include "converter/source_formats.h"

#include "converter/names.h"
#include "platform/ascii.h"

namespace converter {
namespace {

struct SourceFormat {
  // FindFormat lowers just its argument, so an upper-case letter here would never match.
  const char* extension;  // lower case
  SourceKind kind;
  bool tried_for_bare_name;
  bool taken_dropped;  // the window's drop names its sources PNG, SVG or ICO
};

// In the order a bare source name tries them.
constexpr SourceFormat kSourceFormats[] = {
    {".svg", SourceKind::kVector, true, true},
    {".png", SourceKind::kRaster, true, true},
    {".ico", SourceKind::kIcon, true, true},
    {".svgz", SourceKind::kVector, false, false},
};

// The pointer leads into the constant table and stays valid for the whole program; null means the
// extension is not listed.
const SourceFormat* FindFormat(const std::string& extension) {
  const std::string lower = platform::ToLowerAscii(extension);
  for (const SourceFormat& format : kSourceFormats) {
    if (lower == format.extension) return &format;
  }
  return nullptr;
}

}  // namespace

SourceKind KindOfSource(const std::string& source) {
  const SourceFormat* format = FindFormat(Extension(source));
  // An unlisted or absent extension is no error: "logo.jpg" and "logo" both count as raster.
  return format == nullptr ? SourceKind::kRaster : format->kind;
}

bool IsNamedSourceExtension(const std::string& extension) { return FindFormat(extension) != nullptr; }

bool IsDroppedSourceExtension(const std::string& extension) {
  const SourceFormat* format = FindFormat(extension);
  return format != nullptr && format->taken_dropped;
}

const std::vector<std::string>& ExtensionsForBareSource() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::vector<std::string> extensions = [] {
    std::vector<std::string> tried;
    for (const SourceFormat& format : kSourceFormats) {
      if (format.tried_for_bare_name) tried.push_back(format.extension);
    }
    return tried;
  }();
  return extensions;
}

}  // namespace converter
