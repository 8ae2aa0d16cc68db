#include "converter/png_chunks.h"

#include <algorithm>

namespace converter {
namespace {

constexpr uint64_t kMaxChunkLength = 0x7FFFFFFF;
const char kCut[] = "a PNG fájl csonka";
const char kUnreadable[] = "a fájl nem olvasható";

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
  const bool cached =
      offset >= block_start_ && offset <= block_end && (length <= block_end - offset || block_ends_data_);
  if (!cached) {
    const size_t want = std::max(length, kBlockSize);
    if (!read_(offset, want, &block_)) {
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

bool PngChunkWalker::Fail(const std::string& message) {
  status_ = platform::Status::Error(message);
  return false;
}

std::optional<PngChunk> PngChunkWalker::Stop(const std::string& message) {
  Fail(message);
  return std::nullopt;
}

bool PngChunkWalker::HasByteAt(uint64_t offset) {
  std::string_view byte;
  if (!Read(offset, 1, &byte)) return Fail(kUnreadable);
  return byte.size() == 1;
}

std::optional<PngChunk> PngChunkWalker::Next() {
  if (done_ || !status_.ok()) return std::nullopt;
  std::string_view bytes;
  if (at_ == 0) {
    if (!Read(0, kPngSignature.size(), &bytes)) return Stop(kUnreadable);
    if (bytes.empty()) return Stop("a fájl üres");
    if (bytes != kPngSignature) return Stop(kPngSignature.starts_with(bytes) ? kCut : "a fájl nem PNG formátumú");
    at_ = kPngSignature.size();
  }
  if (!Read(at_, 8, &bytes)) return Stop(kUnreadable);
  if (bytes.size() < 8) return Stop(kCut);
  PngChunk chunk;
  chunk.offset = at_;
  chunk.data_length = BigEndian32(bytes, 0);
  chunk.type = std::string(bytes.substr(4, 4));
  const std::string& type = chunk.type;
  if (!std::all_of(type.begin(), type.end(), IsLetter)) return Stop("a PNG fájlban hibás nevű blokk áll");
  if (chunk.data_length > kMaxChunkLength) return Stop("a PNG fájlban túl hosszú blokk áll");
  if (!ihdr_seen_) {
    if (type != "IHDR") return Stop("a PNG fájl nem IHDR blokkal kezdődik");
    if (chunk.data_length != 13) return Stop("a PNG fájl IHDR blokkja hibás");
    ihdr_seen_ = true;
  } else if (type == "IHDR") {
    return Stop("a PNG fájlban több IHDR blokk áll");
  }
  if (type[0] >= 'A' && type[0] <= 'Z' && !IsKnownCritical(type)) {
    return Stop("a PNG fájlban ismeretlen kritikus blokk áll: " + type);
  }
  if (type == "IDAT") {
    if (idat_done_) return Stop("a PNG fájl IDAT blokkjai nem egymás után állnak");
    idat_seen_ = true;
  } else if (idat_seen_) {
    idat_done_ = true;
  }
  if (type == "IEND" && !idat_seen_) return Stop("a PNG fájlban nincs IDAT blokk");
  if (!HasByteAt(at_ + chunk.size() - 1)) return status_.ok() ? Stop(kCut) : std::nullopt;
  at_ += chunk.size();
  if (type == "IEND") {
    if (HasByteAt(at_)) return Stop("a PNG fájlban adat áll az IEND blokk után");
    if (!status_.ok()) return std::nullopt;
    done_ = true;
  }
  return chunk;
}

}  // namespace converter
