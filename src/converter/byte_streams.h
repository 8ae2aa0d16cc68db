// Reading data in pieces and writing new files from them: the copies the
// converter makes of a source image go through these, so that a file of any
// size costs one block of memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "converter/fault.h"
#include "converter/ico_directory.h"

namespace converter {

// Takes the next bytes of the output, or says why it could not.
using ByteWriter = std::function<Fault(std::string_view bytes)>;

// The most a copy reads or writes at once.
inline constexpr size_t kCopyBlockSize = 64 * 1024;

// Copies `length` bytes from `offset` on, a block at a time. Fails when the
// data cannot be read (kUnreadable) or ends before (`cut`).
Fault CopyBytes(const ByteReader& read, uint64_t offset, uint64_t length, const ByteWriter& write, const Fault& cut);

// The `length` bytes from `offset` on of what `read` gives, as data of their
// own: offset 0 is `offset`, and the data ends after `length` bytes (or where
// `read`'s data ends, if sooner). The reader must outlive the result.
ByteReader ByteSlice(const ByteReader& read, uint64_t offset, uint64_t length);

// Runs `use` with a reader of the file at `path`. When reading fails, the
// result names the file and gives the system's reason (kFileUnreadable),
// whatever `use` made of the failure.
Fault WithFileReader(const std::string& path, const std::function<Fault(const ByteReader&)>& use);

// Creates the file `path`, which must not exist yet (a link there is
// refused, not followed), and runs `fill` with a writer into it. When
// creating, `fill`, writing or closing fails, the result says so and a file
// this call made is removed again; a file that was there stays untouched.
Fault WithNewFile(const std::string& path, const std::function<Fault(const ByteWriter&)>& fill);

}  // namespace converter
