// Every picture of an image file (each entry of an ICO, the one of a PNG),
// decoded with WIC, which knows the format from the bytes.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/image.h"

namespace ui {

// The frames in the order the file stores them, each in the form of
// ui::Image (BGRA, alpha not premultiplied). An ICO's entries that hold a
// PNG are decoded like the others. Nothing when the bytes are no image WIC
// reads, hold no frame, or a frame cannot be decoded or is larger than
// 4096 pixels a side.
std::optional<std::vector<Image>> DecodeImageFrames(std::span<const unsigned char> bytes);

}  // namespace ui
