// The behaviour of a number edit: an EDIT control that keeps its value by the
// rules of ui/number_field.h and, when it takes shares, ui/share_field.h. The
// state lives with the control and goes with it.
#pragma once

#include <windows.h>

#include "ui/share_field.h"

namespace ui::detail {

// Makes `edit` a number edit holding the number `value` (held by `rules`)
// and shows it.
void AttachNumberEdit(HWND edit, const FieldRules& rules, double value);

// The value the edit holds (ui/controls.h: NumberEditControl); the number 0
// for a control that is no number edit.
NumberOrShare NumberEditValue(HWND edit);
void SetNumberEditValue(HWND edit, NumberOrShare value);

// Typing keeps to what the rules accept (anything else beeps), Up and Down
// step by the increment (a share as well as a number), and losing the focus
// shows the value held. True when the message has been handled in full;
// false when the control's own handling is still to run.
bool HandleNumberEditMessage(HWND edit, UINT message, WPARAM wparam);

}  // namespace ui::detail
