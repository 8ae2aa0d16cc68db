// Property checks of the fuzz targets: a failed check prints what was
// expected and the values involved, then aborts, so that libFuzzer keeps the
// input as a crash artifact.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace fuzz {

// `text` with every byte outside printable ASCII, the quote and the
// backslash written as \xNN, between double quotes.
inline std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out + "\"";
}

[[noreturn]] inline void Fail(const std::string& property, const std::string& details) {
  std::fprintf(stderr, "\nproperty violated: %s\n%s\n", property.c_str(), details.c_str());
  std::fflush(stderr);
  std::abort();
}

// `details` is the text to print on failure, or a function that makes it,
// so that a check that holds costs no formatting.
template <typename Details>
void Check(bool holds, const char* property, const Details& details) {
  if (holds) return;
  if constexpr (std::is_invocable_v<const Details&>) {
    Fail(property, details());
  } else {
    Fail(property, std::string(details));
  }
}

}  // namespace fuzz
