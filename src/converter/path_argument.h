// A path as a command-line argument of an image tool.
#pragma once

#include <string>

#include "converter/invocation.h"

namespace converter {

// A path as a tool that `context` starts names it. Such a tool starts in
// the run's own folder (InvocationContext::RunFolder), held, so a file
// directly in that folder goes by its bare name there ("work-source.png"):
// a folder swapped for a link to another one while the tool runs does not
// lead it there. Any other path goes absolute, since the tool does not
// start in this process's working folder. Without a run's folder, the path
// as given.
std::string ChildPath(const InvocationContext& context, const std::string& path);

// ImageMagick reads more than a file name in a file name: a leading "-" is
// an option, a leading "@" names a list of files to read, and "png:" or any
// other prefix before a colon picks a format ("R:" too, a one-letter channel
// format, except on Windows, where a letter and a colon are a drive).
// rsvg-convert reads a leading "-" as an option too, and "name:" as the
// scheme of a URI. The path as ChildPath() gives it; a relative one that
// could be read so goes in as "./path", which names the same file.
std::string PathArgument(const InvocationContext& context, const std::string& path);

// A file of the run's own as an ImageMagick input: PathArgument() after the
// coder of the format its extension names (image_signature.h), so that
// ImageMagick reads it with that coder and no other, whatever its bytes
// say: "png:work-source.png", "ico:work-source.ico". Every file a run hands
// ImageMagick to read is named so; a path with an extension of no format
// read here gets no coder (PathArgument() alone).
std::string ImageInputArgument(const InvocationContext& context, const std::string& path);

}  // namespace converter
