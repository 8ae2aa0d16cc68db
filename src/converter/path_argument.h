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

// A file of the run's own as an ImageMagick input: PathArgument() after the
// coder of the format its extension names (image_signature.h), so that
// ImageMagick reads it with that coder and no other, whatever its bytes
// say: "png:/out/.orvik-x/work-source.png", "ico:work-source.ico". Every
// file a run hands ImageMagick to read is named so; a path with an
// extension of no format read here gets no coder (PathArgument() alone).
std::string ImageInputArgument(const std::string& path);

}  // namespace converter
