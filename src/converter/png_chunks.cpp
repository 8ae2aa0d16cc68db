/*
 * Turns a PNG's bytes into chunk records by reading each 8-byte chunk header and probing the
 * chunk's last byte, without passing over the data between. Next() gets its bytes through Read(),
 * which serves them from one buffered block, and moves at_ past a chunk only once its last byte is
 * known to exist. A broken rule goes through Stop(), which keeps the fault in status_, so later
 * calls return nothing as well.
 */
#include "converter/png_chunks.h"

#include <algorithm>

namespace converter {
namespace {

constexpr uint64_t kMaxChunkLength = 0x7FFFFFFF;
Fault Cut() { return fault::PngCut{}; }
Fault Unreadable() { return fault::Unreadable{}; }

uint64_t BigEndian32(std::string_view bytes, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsKnownCritical(const std::string& type) {
  return type == "IHDR" || type == "PLTE" || type == "IDAT" || type == "IEND";
}

}  // namespace

bool PngChunkWalker::Read(uint64_t offset, size_t length, std::string_view* bytes) {
  const uint64_t block_end = block_start_ + block_.size();
  // A request running past the block still counts as cached when the data ends there: substr()
  // then gives fewer bytes, or none at block_end itself.
  const bool cached =
      offset >= block_start_ && offset <= block_end && (length <= block_end - offset || block_ends_data_);
  if (!cached) {
    const size_t want = std::max(length, kBlockSize);
    if (!read_(offset, want, &block_)) {
      // Emptied so that a later call cannot take leftovers of the failed read for cached bytes.
      block_.clear();
      block_start_ = 0;
      block_ends_data_ = false;
      return false;
    }
    block_start_ = offset;
    block_ends_data_ = block_.size() < want;
  }
  *bytes = std::string_view(block_).substr(static_cast<size_t>(offset - block_start_), length);
  return true;
}

bool PngChunkWalker::Fail(Fault fault) {
  status_ = std::move(fault);
  return false;
}

std::optional<PngChunk> PngChunkWalker::Stop(Fault fault) {
  Fail(std::move(fault));
  return std::nullopt;
}

bool PngChunkWalker::HasByteAt(uint64_t offset) {
  std::string_view byte;
  if (!Read(offset, 1, &byte)) return Fail(Unreadable());
  return byte.size() == 1;
}

std::optional<PngChunk> PngChunkWalker::Next() {
  if (done_ || !status_.ok()) return std::nullopt;
  std::string_view bytes;
  if (at_ == 0) {
    if (!Read(0, kPngSignature.size(), &bytes)) return Stop(Unreadable());
    if (bytes.empty()) return Stop(fault::Empty{});
    if (bytes != kPngSignature) {
      // Data that ends partway through a matching signature is a cut PNG; one differing byte makes
      // it no PNG.
      return Stop(kPngSignature.starts_with(bytes) ? Cut() : fault::NotPngData{});
    }
    at_ = kPngSignature.size();
  }
  if (!Read(at_, 8, &bytes)) return Stop(Unreadable());
  if (bytes.size() < 8) return Stop(Cut());
  PngChunk chunk;
  chunk.offset = at_;
  chunk.data_length = BigEndian32(bytes, 0);
  // Copied, because HasByteAt() below may refill the block that `bytes` points into.
  chunk.type = std::string(bytes.substr(4, 4));
  const std::string& type = chunk.type;
  if (!std::all_of(type.begin(), type.end(), IsLetter)) return Stop(fault::PngChunkNameBad{});
  if (chunk.data_length > kMaxChunkLength) return Stop(fault::PngChunkTooLong{});
  if (!ihdr_seen_) {
    if (type != "IHDR") return Stop(fault::PngIhdrNotFirst{});
    if (chunk.data_length != 13) return Stop(fault::PngIhdrBad{});
    ihdr_seen_ = true;
  } else if (type == "IHDR") {
    return Stop(fault::PngIhdrTwice{});
  }
  if (type[0] >= 'A' && type[0] <= 'Z' && !IsKnownCritical(type)) {
    return Stop(fault::PngCriticalChunkUnknown{.chunk = type});
  }
  if (type == "IDAT") {
    if (idat_done_) return Stop(fault::PngIdatApart{});
    idat_seen_ = true;
  } else if (idat_seen_) {
    // IDAT, tEXt, IDAT: the tEXt sets this, and the second IDAT then stops the walk.
    idat_done_ = true;
  }
  if (type == "IEND" && !idat_seen_) return Stop(fault::PngIdatMissing{});
  // IHDR at offset 8 has size 25, so the byte probed is 32. If the probe failed on reading,
  // status_ already says so and must not be overwritten with a cut.
  if (!HasByteAt(at_ + chunk.size() - 1)) return status_.ok() ? Stop(Cut()) : std::nullopt;
  at_ += chunk.size();
  if (type == "IEND") {
    // IEND is returned only after a probe finds no byte behind it; a failed probe withholds it.
    if (HasByteAt(at_)) return Stop(fault::PngDataAfterIend{});
    if (!status_.ok()) return std::nullopt;
    done_ = true;
  }
  return chunk;
}

}  // namespace converter
