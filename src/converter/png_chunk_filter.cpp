#include "converter/png_chunk_filter.h"

#include <algorithm>

namespace converter {
namespace {

// Walks every chunk, calling `visit` with each one it keeps. Stops at the
// first failure of the walk or of `visit`.
template <typename Visit>
Fault WalkKeptChunks(PngChunkWalker& walker, bool* drops, Visit visit) {
  while (const std::optional<PngChunk> chunk = walker.Next()) {
    if (!KeepsPngChunk(*chunk)) {
      *drops = true;
      continue;
    }
    if (Fault visited = visit(*chunk); !visited.ok()) return visited;
  }
  return walker.status();
}

}  // namespace

bool KeepsPngChunk(const PngChunk& chunk) {
  static constexpr std::string_view kKept[] = {
      "IHDR", "PLTE", "tRNS", "IDAT", "IEND",  // the picture
      "gAMA", "cHRM", "sRGB", "sBIT",          // how its pixels read
  };
  if (chunk.type == "iCCP") return chunk.data_length <= kMaxColourProfileChunk;
  return std::find(std::begin(kKept), std::end(kKept), chunk.type) != std::end(kKept);
}

Fault ScanPngChunks(const ByteReader& read, PngChunkScan* scan) {
  *scan = PngChunkScan{};
  scan->filtered_size = kPngSignature.size();
  PngChunkWalker walker(read);
  return WalkKeptChunks(walker, &scan->drops_chunks, [scan](const PngChunk& chunk) {
    scan->filtered_size += chunk.size();
    return Fault::None();
  });
}

Fault FilterPngChunks(const ByteReader& read, const ByteWriter& write) {
  PngChunkWalker walker(read);
  bool drops = false;
  bool started = false;
  return WalkKeptChunks(walker, &drops, [&](const PngChunk& chunk) -> Fault {
    // The signature goes out once the data is known to be a PNG.
    if (!started) {
      started = true;
      if (Fault written = write(kPngSignature); !written.ok()) return written;
    }
    for (uint64_t done = 0; done < chunk.size();) {
      std::string_view block;
      const size_t want = static_cast<size_t>(std::min<uint64_t>(chunk.size() - done, kCopyBlockSize));
      if (!walker.Read(chunk.offset + done, want, &block)) return fault::Unreadable{};
      // The walk saw the chunk's last byte; data that shrinks meanwhile is cut.
      if (block.size() < want) return fault::PngCut{};
      if (Fault written = write(block); !written.ok()) return written;
      done += want;
    }
    return Fault::None();
  });
}

Fault PngFileNeedsFiltering(const std::string& path, bool* needs) {
  *needs = false;
  PngChunkScan scan;
  const Fault status = WithFileReader(path, [&scan](const ByteReader& read) { return ScanPngChunks(read, &scan); });
  *needs = status.ok() && scan.drops_chunks;
  return status;
}

Fault FilterPngFile(const std::string& source, const std::string& target) {
  return WithFileReader(source, [&target](const ByteReader& read) {
    return WithNewFile(target, [&read](const ByteWriter& write) { return FilterPngChunks(read, write); });
  });
}

}  // namespace converter
