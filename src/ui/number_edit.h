// The behaviour of a number edit: an EDIT control that keeps its value by the
// rules of ui/number_field.h. The state lives with the control and goes
// with it.
#pragma once

#include <windows.h>

#include "ui/number_field.h"

namespace ui::detail {

// Makes `edit` a number edit holding `value` (held by `rules`) and shows it.
void AttachNumberEdit(HWND edit, const NumberRules& rules, double value);

// The value the edit holds (ui/controls.h: NumberEditControl); 0 for a
// control that is no number edit.
double NumberEditValue(HWND edit);
void SetNumberEditValue(HWND edit, double value);

// Typing keeps to what the rules accept (anything else beeps), Up and Down
// step by the increment, and losing the focus shows the value held. True when
// the message has been handled in full; false when the control's own
// handling is still to run.
bool HandleNumberEditMessage(HWND edit, UINT message, WPARAM wparam);

}  // namespace ui::detail
