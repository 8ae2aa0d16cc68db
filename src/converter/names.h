// Names derived from the source path, and the names of every output and
// intermediate file.
#pragma once

#include <cstdint>
#include <string>

namespace converter {

// The extension as written: from the last "." to the end, unless a "\" or
// "/" comes after that dot (then, or with no dot at all, it is empty).
std::string Extension(const std::string& source);

// The last element of the source path without its extension, in the letter
// case given: Logo.PNG gives Logo. A leading drive is dropped, as Windows
// reads it: C:logo.svg gives logo.
std::string BaseName(const std::string& source);

// The extension of the processed (trimmed and padded) file: ".png" for
// every source kind.
std::string ProcessingExtension(const std::string& source);

std::string LowerAscii(std::string text);

std::string AppIconName(const std::string& base);                         // logo.ico
std::string FaviconName();                                                // favicon.ico
std::string ScaledImageName(const std::string& base, int64_t number);     // logo-96.png
std::string ExtractionName(const std::string& base);                      // logo-ico-temp.png
std::string TransparentName(const std::string& base);                     // logo-transparent.png
std::string ProcessedName(const std::string& base, const std::string& processing_extension);

}  // namespace converter
