/*
 * Makes an EDIT control hold a number by attaching a heap-allocated state to the window as a
 * property. The other functions find that state through the window handle, leave the meaning of
 * the text to ui/number_field.h and write the held value back. AttachNumberEdit has to run first;
 * without a state, reading gives 0 and setting does nothing.
 */
#include "ui/number_edit.h"

#include <string>

#include "ui/text.h"

namespace ui::detail {
namespace {

constexpr wchar_t kNumberEditProperty[] = L"OrvikNumberEdit";

struct NumberEditState {
  NumberRules rules;
  double value = 0;
};

NumberEditState* StateOf(HWND edit) {
  return edit ? static_cast<NumberEditState*>(GetPropW(edit, kNumberEditProperty)) : nullptr;
}

}  // namespace

void AttachNumberEdit(HWND edit, const NumberRules& rules, double value) {
  auto* state = new NumberEditState{rules, HoldNumber(rules, value)};
  // Without the property nothing could find or free the state, so it goes at once and the control
  // stays a plain edit.
  if (!SetPropW(edit, kNumberEditProperty, state)) {
    delete state;
    return;
  }
  SetWindowTextW(edit, Wide(FormatNumber(state->value, rules.decimals)).c_str());
}

double NumberEditValue(HWND edit) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return 0;
  // Reading also stores the value, which then stands in when the text holds no number.
  state->value = ValueOfText(state->rules, WindowText(edit), state->value);
  return state->value;
}

void SetNumberEditValue(HWND edit, double value) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return;
  state->value = HoldNumber(state->rules, value);
  const std::string text = FormatNumber(state->value, state->rules.decimals);
  // Rewriting equal text would reset the caret for nothing.
  if (WindowText(edit) != text) SetWindowTextW(edit, Wide(text).c_str());
}

bool HandleNumberEditMessage(HWND edit, UINT message, WPARAM wparam) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return false;
  switch (message) {
    case WM_CHAR:
      if (AcceptsChar(state->rules, static_cast<wchar_t>(wparam))) return false;
      MessageBeep(MB_OK);
      return true;
    case WM_KEYDOWN:
      if (wparam != VK_UP && wparam != VK_DOWN) return false;
      // Steps from the text as it now reads; the result is held again, so Up at the maximum stays
      // there.
      SetNumberEditValue(edit, NumberEditValue(edit) + (wparam == VK_UP ? state->rules.increment
                                                                         : -state->rules.increment));
      return true;
    case WM_KILLFOCUS:
      SetNumberEditValue(edit, NumberEditValue(edit));
      return false;
    case WM_NCDESTROY:
      // The last message a window receives, so the state can be freed here.
      RemovePropW(edit, kNumberEditProperty);
      delete state;
      return false;
    default:
      return false;
  }
}

}  // namespace ui::detail
