// The chunks of a PNG, walked in file order with the file's structure
// checked on the way. The walk reads ahead one block at a time and keeps
// nothing else, so that a file of any size costs one block of memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "converter/fault.h"
#include "converter/ico_directory.h"

namespace converter {

inline constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

struct PngChunk {
  std::string type;          // its four letters, as "IDAT"
  uint64_t offset = 0;       // where its length field starts
  uint64_t data_length = 0;  // the bytes between its type and its CRC
  // The whole chunk: length, type, data and CRC.
  uint64_t size() const { return data_length + 12; }
};

// Walks a PNG from the signature to IEND. Every chunk Next() returns lies
// whole inside the data, and the data keeps these rules up to it:
//   it begins with the PNG signature;
//   IHDR comes first, once, 13 bytes long;
//   a chunk's type is four ASCII letters, its length at most 2^31 - 1;
//   the only critical chunks (first letter upper case) are IHDR, PLTE, IDAT
//   and IEND: a reader must refuse any other, so the picture cannot be read;
//   the IDAT chunks, at least one, stand one after another;
//   IEND ends the data.
// The walk stops at the first break of a rule, with the reason in status()
// (kPngCut, ...). CRCs are not checked.
class PngChunkWalker {
 public:
  // `read` must outlive the walker.
  explicit PngChunkWalker(const ByteReader& read) : read_(read) {}

  // The next chunk; nothing after IEND, once the data is known to end
  // there, and nothing when a rule is broken or the data cannot be read.
  std::optional<PngChunk> Next();

  // Ok while the walk goes well and at its end; otherwise why it stopped.
  const Fault& status() const { return status_; }

  // Up to `length` bytes from `offset` on (fewer at the end of the data), by
  // the walk's read-ahead; valid until the next call. False when the data
  // cannot be read.
  bool Read(uint64_t offset, size_t length, std::string_view* bytes);

 private:
  static constexpr size_t kBlockSize = 64 * 1024;

  bool Fail(Fault fault);
  std::optional<PngChunk> Stop(Fault fault);
  // Whether the data holds a byte at `offset`; false also when it cannot be
  // read, with status_ set.
  bool HasByteAt(uint64_t offset);

  const ByteReader& read_;
  std::string block_;
  uint64_t block_start_ = 0;
  bool block_ends_data_ = false;  // the data ends where block_ does

  Fault status_;
  uint64_t at_ = 0;  // where the next chunk starts; 0 before the signature is read
  bool ihdr_seen_ = false;
  bool idat_seen_ = false;
  bool idat_done_ = false;  // another chunk followed the IDAT chunks
  bool done_ = false;
};

}  // namespace converter
