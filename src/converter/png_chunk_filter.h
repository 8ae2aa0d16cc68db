// A copy of a source PNG that holds only what decides its picture. A PNG's
// text chunks are inflated by libpng while ImageMagick reads the file, with
// no memory limit of ImageMagick's covering it: a few megabytes of zTXt can
// take gigabytes in every ImageMagick process that reads the file, and the
// text goes on into the outputs. The copy leaves them out, together with
// every other chunk that only describes the file.
#pragma once

#include <cstdint>
#include <string>

#include "converter/byte_streams.h"
#include "converter/ico_directory.h"
#include "converter/png_chunks.h"

namespace converter {

// The largest colour profile kept, as iCCP chunk data (profile name and
// compressed profile). ImageMagick applies a source's profile when it turns
// the picture into sRGB, so a profile has to reach it; the profiles RGB and
// grey pictures carry compress to a few KiB (sRGB 2.6 KiB, Display P3 and
// Adobe RGB under 1 KiB, large v4 LUT profiles some tens of KiB). Deflate
// expands at most about 1032 times, so this bound also keeps a hostile
// profile below some 66 MB when libpng inflates it.
inline constexpr uint64_t kMaxColourProfileChunk = 64 * 1024;

// Whether the copy keeps `chunk`. Kept, in their order: IHDR, PLTE, tRNS,
// every IDAT and IEND, which make the picture; gAMA, cHRM, sRGB and sBIT,
// which change how its pixels read; iCCP of at most kMaxColourProfileChunk
// bytes. Everything else is left out: text (tEXt, zTXt, iTXt), time (tIME),
// Exif (eXIf), resolution (pHYs), background, histogram and suggested
// palettes (bKGD, hIST, sPLT), animation (acTL, fcTL, fdAT: an animated PNG
// becomes the image any other reader shows, the IDAT one), and any chunk
// this list does not name.
bool KeepsPngChunk(const PngChunk& chunk);

struct PngChunkScan {
  bool drops_chunks = false;   // the copy would leave at least one chunk out
  uint64_t filtered_size = 0;  // the bytes the copy would have
};

// Walks the PNG `read` gives and tells what FilterPngChunks() would make of
// it, without writing anything. Fails, with PngChunkWalker's message, when
// the PNG is cut short or malformed, just as FilterPngChunks() would.
Fault ScanPngChunks(const ByteReader& read, PngChunkScan* scan);

// Writes the PNG `read` gives to `write` with only the chunks
// KeepsPngChunk() keeps, each copied whole (its CRC as it was), a block at a
// time. Fails as ScanPngChunks() does, or when writing fails; the output
// written until then is then no whole PNG.
Fault FilterPngChunks(const ByteReader& read, const ByteWriter& write);

// Whether the PNG file at `path` holds a chunk the copy leaves out: a file
// that holds none can be used as it is. Fails as ScanPngChunks() does, or
// when the file cannot be read (the message then names it).
Fault PngFileNeedsFiltering(const std::string& path, bool* needs);

// Writes the copy of the PNG file `source` to the new file `target`, which
// must not exist yet (see WithNewFile()). On any failure nothing is left at
// `target`. Messages about the source's structure do not name it; messages
// about reading or writing name the file.
Fault FilterPngFile(const std::string& source, const std::string& target);

}  // namespace converter
