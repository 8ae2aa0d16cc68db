// One icon made of the images of several: a vector source's small entries
// are drawn each at its own size into an icon of their own, and the
// application icon and the favicon take them beside the entries shrunk from
// the large picture.
#pragma once

#include <string>
#include <vector>

#include "converter/fault.h"

namespace converter {

// Writes to `target` (which must not exist) an icon of every image of the
// icons `sources` (each a whole, well-formed ICO file), stored largest first
// (an entry's width byte 0 is 256), each image's bytes as they were.
Fault MergeIcoFiles(const std::vector<std::string>& sources, const std::string& target);

}  // namespace converter
