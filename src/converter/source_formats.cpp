#include "converter/source_formats.h"

#include "converter/names.h"
#include "platform/ascii.h"

namespace converter {
namespace {

struct SourceFormat {
  const char* extension;  // lower case
  SourceKind kind;
  bool tried_for_bare_name;
};

// In the order a bare source name tries them.
constexpr SourceFormat kSourceFormats[] = {
    {".svg", SourceKind::kVector, true},
    {".png", SourceKind::kRaster, true},
    {".ico", SourceKind::kIcon, true},
    {".svgz", SourceKind::kVector, false},
};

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
  return format == nullptr ? SourceKind::kRaster : format->kind;
}

bool IsNamedSourceExtension(const std::string& extension) { return FindFormat(extension) != nullptr; }

const std::vector<std::string>& ExtensionsForBareSource() {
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
