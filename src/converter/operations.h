// The five image operations. Each is one run of ImageMagick with a fixed
// argument vector; the paths enter the vector exactly as given. A run that
// ends well is followed by a check of the file it wrote (CheckWrittenImage):
// a missing, empty or cut-off file fails the operation, and a broken one is
// removed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "converter/invocation.h"
#include "platform/status.h"

namespace converter {

// Writes the image of an ICO file that has the most pixels (the first of
// equals), found from the file's directory; when that cannot be read, the
// first image stored, and ImageMagick reports what is wrong with the file.
platform::Status extractLargestFromICO(const InvocationContext& context, const std::string& input,
                                       const std::string& output, bool verbose);

// Makes every pixel within 20% of white fully transparent.
platform::Status makeTransparent(const InvocationContext& context, const std::string& input,
                                 const std::string& output, bool verbose);

// Trims the uniform border and adds a transparent one `margin` pixels wide.
platform::Status trimAndAddMargin(const InvocationContext& context, const std::string& input,
                                  const std::string& output, int64_t margin, bool verbose);

// Writes an ICO holding one image per size; the image is fitted into the
// largest size and centred on a transparent square first. `sizes` must not
// be empty.
platform::Status createICO(const InvocationContext& context, const std::string& input, const std::string& output,
                           std::span<const int64_t> sizes, bool verbose);

// Fits the image into width x height and centres it on a transparent canvas
// of exactly that size.
platform::Status createPNG(const InvocationContext& context, const std::string& input, const std::string& output,
                           int64_t width, int64_t height, bool verbose);

}  // namespace converter
