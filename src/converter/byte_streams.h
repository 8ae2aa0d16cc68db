// Reading data in pieces and writing new files from them: the copies the
// converter makes of a source image go through these, so that a file of any
// size costs one block of memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "converter/ico_directory.h"
#include "platform/status.h"

namespace converter {

// Takes the next bytes of the output; a failure carries its message.
using ByteWriter = std::function<platform::Status(std::string_view bytes)>;

// The most a copy reads or writes at once.
inline constexpr size_t kCopyBlockSize = 64 * 1024;

// Copies `length` bytes from `offset` on, a block at a time. Fails when the
// data cannot be read ("a fájl nem olvasható") or ends before
// (`cut_message`).
platform::Status CopyBytes(const ByteReader& read, uint64_t offset, uint64_t length, const ByteWriter& write,
                           const std::string& cut_message);

// The `length` bytes from `offset` on of what `read` gives, as data of their
// own: offset 0 is `offset`, and the data ends after `length` bytes (or where
// `read`'s data ends, if sooner). The reader must outlive the result.
ByteReader ByteSlice(const ByteReader& read, uint64_t offset, uint64_t length);

// Runs `use` with a reader of the file at `path`. When reading fails, the
// result names the file and gives the system's reason, whatever `use` made
// of the failure.
platform::Status WithFileReader(const std::string& path, const std::function<platform::Status(const ByteReader&)>& use);

// Creates the file `path`, which must not exist yet (a link there is
// refused, not followed), and runs `fill` with a writer into it. When
// creating, `fill`, writing or closing fails, the result says so and a file
// this call made is removed again; a file that was there stays untouched.
platform::Status WithNewFile(const std::string& path, const std::function<platform::Status(const ByteWriter&)>& fill);

}  // namespace converter
