// UTF-8 validity, judged per sequence: every byte that does not start a
// well-formed sequence (overlong forms and surrogates included) is invalid
// on its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Length (1 to 4) of the well-formed sequence starting at `pos`, or 0 when
// the byte there does not start one.
size_t Utf8SequenceLength(std::string_view text, size_t pos);

// The code point of the well-formed sequence of `length` bytes at `pos`, as
// Utf8SequenceLength measured it; 0 for a length of 0.
char32_t Utf8CodePoint(std::string_view text, size_t pos, size_t length);

// `text` with every invalid byte replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace platform
