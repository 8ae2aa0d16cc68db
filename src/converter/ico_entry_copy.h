// One image of an ICO file, copied into an ICO file of its own. ImageMagick's
// ICO reader decodes every image of a file, the embedded PNGs through libpng,
// even when the command names one ("file.ico[3]"); the copy gives it only the
// image the conversion uses, and that image's PNG only the chunks that decide
// the picture (see png_chunk_filter.h).
#pragma once

#include <cstddef>
#include <string>

#include "converter/byte_streams.h"
#include "converter/ico_directory.h"

namespace converter {

// Writes to `write` an ICO that lists one image: the icon header with a
// count of 1, image `index`'s directory entry (0-based) with its size and
// offset set for the new file, and the image's bytes. An image that begins
// as a PNG does ("\x89PNG") is copied through FilterPngChunks(), with the
// entry's size that of the filtered PNG; any other (a bitmap) is copied as
// it is, a block at a time. Fails when the data is no icon file (reserved 0,
// type 1), lists no image `index`, is cut short (the image beyond its end),
// the image is empty, or its PNG is malformed (kIcoImageBroken with
// PngChunkWalker's fault), or the file changes between reading the PNG's
// size and copying it.
Fault CopyIcoEntry(const ByteReader& read, size_t index, const ByteWriter& write);

// The same from the file `source` to the new file `target`, which must not
// exist yet (see WithNewFile()). On any failure nothing is left at `target`.
Fault CopyIcoEntryFile(const std::string& source, size_t index, const std::string& target);

}  // namespace converter
