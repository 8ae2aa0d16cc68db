// Splitting a fuzz input into the texts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The pieces of `data` between NUL bytes: "" gives none, "a" gives {"a"},
// "a\0" gives {"a", ""}.
inline std::vector<std::string> SplitAtNul(const uint8_t* data, size_t size) {
  std::vector<std::string> pieces;
  if (size == 0) return pieces;
  const char* text = reinterpret_cast<const char*>(data);
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || text[i] == '\0') {
      pieces.emplace_back(text + start, i - start);
      start = i + 1;
    }
  }
  return pieces;
}

// `data` cut at its first NUL: the text before it and the text after it
// (empty when there is no NUL).
struct TwoTexts {
  std::string first;
  std::string second;
};

inline TwoTexts SplitAtFirstNul(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t nul = text.find('\0');
  if (nul == std::string::npos) return {text, ""};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

}  // namespace fuzz
