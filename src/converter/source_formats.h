// The source files the programs name by their extension: which are vectors,
// which are ICO files, which a bare source name is looked for with, which
// the window takes dropped. A run reads a source as what its bytes are
// (converter/image_signature.h), whatever its name; the kind a name says
// only tells the user when the two differ.
#pragma once

#include <string>
#include <vector>

namespace converter {

enum class SourceKind {
  kRaster,  // PNG, JPEG and anything else ImageMagick reads
  kVector,  // SVG, gzip-compressed SVGZ: drawn at the density the outputs need
  kIcon,    // ICO: its largest image is extracted first
};

// The kind of `source` by its extension (Extension()), in any letter case:
// what its name says, not what it is.
SourceKind KindOfSource(const std::string& source);

// Whether `extension` (".png", ".SVG", ...; any letter case) is one of the
// formats the programs name: PNG, SVG, SVGZ and ICO.
bool IsNamedSourceExtension(const std::string& extension);

// Whether the window takes a dropped file with `extension`: PNG, SVG and ICO,
// the kinds its warning names ("Csak PNG, SVG vagy ICO fájlok
// támogatottak!"); an SVGZ is typed or browsed for.
bool IsDroppedSourceExtension(const std::string& extension);

// The extensions a source named without one is looked for with, in order:
// ".svg", ".png", ".ico".
const std::vector<std::string>& ExtensionsForBareSource();

}  // namespace converter
