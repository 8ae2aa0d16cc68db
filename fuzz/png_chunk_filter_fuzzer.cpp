// The PNG chunk filter and the single-image ICO copy that uses it.
// Input: arbitrary bytes, filtered as a PNG and, when they begin as an icon
// file does, copied image by image into icons of their own.
//
// Properties:
// - neither ever crashes;
// - ScanPngChunks() and FilterPngChunks() agree: the same failure, or the
//   size of the copy and whether it left anything out;
// - a copy is a whole PNG (CheckImageBytes() accepts it) that begins with
//   the signature, and its chunks are some of the input's, whole and in
//   their order, IHDR, IDAT and IEND among them;
// - a copy filtered again comes out byte for byte the same;
// - a single-image icon is a whole icon that lists one image, and copying
//   its image again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "converter/ico_entry_copy.h"
#include "converter/png_chunk_filter.h"
#include "converter/written_image.h"

namespace {

using fuzz::Check;
using fuzz::Printable;

converter::ByteReader MemoryReader(const std::string& data) {
  return [&data](uint64_t offset, size_t length, std::string* bytes) {
    *bytes = offset < data.size() ? data.substr(static_cast<size_t>(offset), length) : "";
    return true;
  };
}

struct Output {
  converter::Fault status;
  std::string bytes;
};

converter::ByteWriter AppendTo(Output* out) {
  return [out](std::string_view bytes) {
    out->bytes += bytes;
    return converter::Fault::None();
  };
}

// A fault's kind and facts, to compare and to print.
std::string Described(const converter::Fault& fault) {
  std::string text = "kind " + std::to_string(fault.index());
  std::visit(
      [&text](const auto& kind) {
        if constexpr (requires { kind.image; }) text += " image " + std::to_string(kind.image);
        if constexpr (requires { kind.chunk; }) text += " chunk " + Printable(kind.chunk);
        if constexpr (requires { kind.inner; }) {
          if (kind.inner) text += " (" + Described(*kind.inner) + ")";
        }
      },
      fault);
  return text;
}

Output Filter(const std::string& input) {
  Output out;
  out.status = converter::FilterPngChunks(MemoryReader(input), AppendTo(&out));
  return out;
}

Output CopyEntry(const std::string& ico, size_t index) {
  Output out;
  out.status = converter::CopyIcoEntry(MemoryReader(ico), index, AppendTo(&out));
  return out;
}

uint64_t BigEndian32(std::string_view bytes, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The whole chunks of a PNG the filter accepted, each as its bytes.
std::vector<std::string_view> Chunks(std::string_view png) {
  std::vector<std::string_view> chunks;
  for (size_t at = converter::kPngSignature.size(); at + 12 <= png.size();) {
    const size_t size = static_cast<size_t>(BigEndian32(png, at)) + 12;
    chunks.push_back(png.substr(at, size));
    at += size;
  }
  return chunks;
}

bool IsSubsequence(const std::vector<std::string_view>& part, const std::vector<std::string_view>& whole) {
  size_t i = 0;
  for (std::string_view chunk : whole) {
    if (i < part.size() && part[i] == chunk) ++i;
  }
  return i == part.size();
}

bool HasType(const std::vector<std::string_view>& chunks, std::string_view type) {
  for (std::string_view chunk : chunks) {
    if (chunk.substr(4, 4) == type) return true;
  }
  return false;
}

void CheckFilter(const std::string& input) {
  const Output out = Filter(input);
  converter::PngChunkScan scan;
  const converter::Fault scanned = converter::ScanPngChunks(MemoryReader(input), &scan);
  Check(scanned.ok() == out.status.ok() && Described(scanned) == Described(out.status),
        "scanning fails exactly as filtering does",
        [&] { return "scan: " + Described(scanned) + "\nfilter: " + Described(out.status); });
  if (!out.status.ok()) return;
  Check(scan.filtered_size == out.bytes.size(), "the scan tells the copy's size",
        [&] { return std::to_string(scan.filtered_size) + " vs " + std::to_string(out.bytes.size()); });
  Check(scan.drops_chunks == (out.bytes != input), "the scan tells whether the copy leaves anything out",
        [&] { return "drops_chunks " + std::to_string(scan.drops_chunks); });
  Check(out.bytes.starts_with(converter::kPngSignature), "a copy begins with the signature",
        [&] { return Printable(out.bytes.substr(0, 8)); });
  const converter::Fault whole = converter::CheckImageBytes(out.bytes);
  Check(whole.ok(), "a copy is a whole PNG", [&] { return Described(whole); });
  const std::vector<std::string_view> kept = Chunks(out.bytes);
  Check(IsSubsequence(kept, Chunks(input)), "a copy's chunks are some of the input's, in order",
        [&] { return Printable(out.bytes); });
  Check(HasType(kept, "IHDR") && HasType(kept, "IDAT") && HasType(kept, "IEND"), "a copy keeps the picture",
        [&] { return Printable(out.bytes); });
  const Output again = Filter(out.bytes);
  Check(again.status.ok() && again.bytes == out.bytes, "a copy filtered again stays the same",
        [&] { return Described(again.status) + "\n" + Printable(out.bytes) + "\n" + Printable(again.bytes); });
}

void CheckIcoCopies(const std::string& input) {
  if (input.size() < 6 || input.compare(0, 4, std::string("\0\0\1\0", 4)) != 0) return;
  const size_t count =
      static_cast<unsigned char>(input[4]) | (static_cast<size_t>(static_cast<unsigned char>(input[5])) << 8);
  // A few images, and one past the last.
  for (size_t index = 0; index <= count && index < 4; ++index) {
    const Output out = CopyEntry(input, index);
    if (index == count) {
      Check(!out.status.ok(), "no image past the last", [&] { return std::to_string(index); });
      continue;
    }
    if (!out.status.ok()) continue;
    const converter::Fault whole = converter::CheckImageBytes(out.bytes);
    Check(whole.ok(), "a single-image icon is whole", [&] { return Described(whole); });
    Check(out.bytes.size() >= 6 + 16 && out.bytes[4] == 1 && out.bytes[5] == 0, "a single-image icon lists one image",
          [&] { return Printable(out.bytes.substr(0, 6)); });
    const Output again = CopyEntry(out.bytes, 0);
    Check(again.status.ok() && again.bytes == out.bytes, "copying the one image again changes nothing",
          [&] { return Described(again.status) + "\n" + Printable(out.bytes) + "\n" + Printable(again.bytes); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckFilter(input);
  CheckIcoCopies(input);
  return 0;
}
