// Names derived from the source path, and the names of every output and
// intermediate file.
#pragma once

#include <cstdint>
#include <string>

#include "converter/catalogue.h"

namespace converter {

// The extension as written: from the last "." to the end, unless a "\" or
// "/" comes after that dot (then, or with no dot at all, it is empty).
std::string Extension(const std::string& source);

// The last element of the source path without its extension, in the letter
// case given: Logo.PNG gives Logo. A leading drive is dropped, as Windows
// reads it: C:logo.svg gives logo.
std::string BaseName(const std::string& source);

// "WxH": the size text of the report and ImageMagick's geometry argument.
std::string SizeText(int64_t width, int64_t height);

std::string AppIconName(const std::string& base);  // logo.ico
std::string FaviconName();                         // favicon.ico
// A WizardImageFile or WizardSmallImageFile bitmap, named by its DPI or its
// edge length: logo-96.png, logo-55.bmp.
std::string ScaledImageName(const std::string& base, int64_t number, BitmapFormat format);
// The pictures for a target Inno Setup, one per Windows scaling (percent),
// named so that they cannot be taken for the four-size set:
// logo-wizard-100.png, logo-small-250.bmp; the dark page's
// logo-dark-wizard-100.png; the pages' background logo-back-100.png and
// logo-dark-back-100.png.
enum class SetupPicture { kWizardImage, kWizardSmallImage, kBackImage };
std::string SetupPictureName(const std::string& base, SetupPicture picture, int64_t scaling, BitmapFormat format,
                             bool dark);
std::string ExtractionName(const std::string& base);  // logo-ico-temp.png
// A vector source drawn by the SVG renderer into pixels.
std::string DrawingName(const std::string& base);      // logo-svg-temp.png
std::string TransparentName(const std::string& base);  // logo-transparent.png
// The trimmed and padded image. It is a PNG for every source kind: it carries
// the transparent margin, so it needs a format with an alpha channel that
// ImageMagick both writes and reads back as pixels (as JPEG the margin turns
// black, as SVG ImageMagick 6 fails outright).
std::string ProcessedName(const std::string& base);  // logo-processed.png

}  // namespace converter
