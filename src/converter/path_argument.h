// A path as a command-line argument of an image tool.
#pragma once

#include <string>

namespace converter {

// ImageMagick reads more than a file name in a file name: a leading "-" is
// an option, a leading "@" names a list of files to read, and "png:" or any
// other prefix before a colon picks a format ("R:" too, a one-letter channel
// format, except on Windows, where a letter and a colon are a drive).
// rsvg-convert reads a leading "-" as an option too, and "name:" as the
// scheme of a URI. A relative path that could be read so goes in as
// "./path", which names the same file; every other path goes in exactly as
// it was given.
std::string PathArgument(const std::string& path);

}  // namespace converter
