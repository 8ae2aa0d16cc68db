// The backgrounds the preview shows the pictures on, and the colours of the
// installer pages drawn on each.
#pragma once

#include <cstdint>

namespace gui {

enum class Background {
  kLight,    // "Világos": white, as the modern wizard style
  kClassic,  // "Klasszikus": the classic wizard's grey
  kDark,     // "Sötét": as the dark wizard styles and a dark taskbar show it
};

// Colours as 0xRRGGBB.
struct PageColours {
  uint32_t page;    // the background itself: the pages and around each picture
  uint32_t header;  // an inner page's header band
  uint32_t text;
  uint32_t dim_text;  // the description under a title
  uint32_t line;      // separating lines and frames
  uint32_t button_face;
  uint32_t button_edge;
  uint32_t field;  // a text field's inside
};

constexpr PageColours ColoursFor(Background background) {
  switch (background) {
    case Background::kClassic: return {0xF0F0F0, 0xFFFFFF, 0x000000, 0x404040, 0xA0A0A0, 0xE1E1E1, 0xADADAD, 0xFFFFFF};
    case Background::kDark: return {0x202020, 0x2B2B2B, 0xFFFFFF, 0xC8C8C8, 0x4A4A4A, 0x333333, 0x5A5A5A, 0x2B2B2B};
    case Background::kLight: break;
  }
  return {0xFFFFFF, 0xFFFFFF, 0x000000, 0x404040, 0xD0D0D0, 0xE1E1E1, 0xADADAD, 0xFFFFFF};
}

}  // namespace gui
