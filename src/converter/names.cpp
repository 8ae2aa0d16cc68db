/*
 * Splits a source path into base name and extension, and builds file names by appending fixed
 * suffixes to such a base. BaseName() takes the last path element and cuts off what Extension()
 * reports, so both must treat the same characters as separators. The name builders add no folder
 * and check nothing: an empty base gives a bare ".ico".
 */
#include "converter/names.h"

#include "platform/paths.h"

namespace converter {
namespace {

// The last element of the path; "\\" and "/" both separate, as in Extension().
// Where drives exist (the build's own rules, platform/paths.h), a leading
// drive ("C:logo.svg", relative to that drive's folder) is no part of it; on
// POSIX "a:b.png" is a name like any other.
std::string LastElement(std::string path) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const size_t separator = path.find_last_of("\\/");
  if (separator != std::string::npos) return path.substr(separator + 1);
  // Reached only when no separator is left; in "C:sub\logo.svg" the cut above has already dropped
  // the drive.
  return path.substr(platform::paths::VolumeName(path).size());
}

}  // namespace

std::string Extension(const std::string& source) {
  // The index runs one ahead of the character, so the unsigned count ends at 0 without wrapping,
  // and an empty source skips the loop.
  for (size_t i = source.size(); i > 0; --i) {
    const char c = source[i - 1];
    if (c == '.') return source.substr(i - 1);
    if (c == '\\' || c == '/') break;
  }
  return "";
}

std::string BaseName(const std::string& source) {
  const std::string file_name = LastElement(source);
  const std::string extension = Extension(source);
  // The size test comes first because a longer extension would wrap the unsigned subtraction. For
  // "dir/.hidden" both strings are ".hidden", so the base is empty.
  if (extension.size() <= file_name.size() &&
      file_name.compare(file_name.size() - extension.size(), extension.size(), extension) == 0) {
    return file_name.substr(0, file_name.size() - extension.size());
  }
  return file_name;
}

std::string SizeText(int64_t width, int64_t height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string AppIconName(const std::string& base) { return base + ".ico"; }
std::string FaviconName() { return "favicon.ico"; }
std::string ScaledImageName(const std::string& base, int64_t number, BitmapFormat format) {
  return base + "-" + std::to_string(number) + (format == BitmapFormat::kBmp ? ".bmp" : ".png");
}
std::string SetupPictureName(const std::string& base, SetupPicture picture, int64_t scaling, BitmapFormat format,
                             bool dark) {
  // Any value but the first two falls through to "-small-".
  const char* kind = picture == SetupPicture::kWizardImage ? "-wizard-"
                     : picture == SetupPicture::kBackImage ? "-back-"
                                                           : "-small-";
  return base + (dark ? "-dark" : "") + kind + std::to_string(scaling) +
         (format == BitmapFormat::kBmp ? ".bmp" : ".png");
}
std::string ExtractionName(const std::string& base) { return base + "-ico-temp.png"; }
std::string DrawingName(const std::string& base) { return base + "-svg-temp.png"; }
std::string TransparentName(const std::string& base) { return base + "-transparent.png"; }
std::string ProcessedName(const std::string& base) { return base + "-processed.png"; }

}  // namespace converter
