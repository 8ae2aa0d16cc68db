#include "gui/dialog_placement.h"

namespace gui {
namespace {

// 32-bit two's complement arithmetic: the exact result, wrapped.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

int32_t Centre(int32_t parent_start, int32_t parent_end, int32_t size) {
  // Integer division truncates toward zero; x / 2 cannot overflow.
  return Add(parent_start, Sub(Sub(parent_end, parent_start), size) / 2);
}

}  // namespace

Point32 CenteredPosition(const Rect32& parent, const Rect32& dialog) {
  const int32_t width = Sub(dialog.right, dialog.left);
  const int32_t height = Sub(dialog.bottom, dialog.top);
  return {Centre(parent.left, parent.right, width), Centre(parent.top, parent.bottom, height)};
}

}  // namespace gui
