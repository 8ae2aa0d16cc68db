/*
 * Hangs a heap-allocated state on an EDIT control as a window property, and finds it again by
 * handle. Reading the value parses the current text and stores the result; setting it stores the
 * held value and shows it. Key steps and focus loss run the first, then the second.
 */
#include "ui/number_edit.h"

#include <string>

#include "ui/text.h"

namespace ui::detail {
namespace {

constexpr wchar_t kNumberEditProperty[] = L"OrvikNumberEdit";

struct NumberEditState {
  FieldRules rules;
  NumberOrShare value;
};

NumberEditState* StateOf(HWND edit) {
  return edit ? static_cast<NumberEditState*>(GetPropW(edit, kNumberEditProperty)) : nullptr;
}

}  // namespace

void AttachNumberEdit(HWND edit, const FieldRules& rules, double value) {
  auto* state = new NumberEditState{rules, HoldValue(rules, {value, false})};
  // The property is the only owner, so a failed attach must free the state; later calls then find
  // none.
  if (!SetPropW(edit, kNumberEditProperty, state)) {
    delete state;
    return;
  }
  SetWindowTextW(edit, Wide(FormatValue(rules, state->value)).c_str());
}

NumberOrShare NumberEditValue(HWND edit) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return {};
  state->value = ValueOfFieldText(state->rules, WindowText(edit), state->value);
  return state->value;
}

void SetNumberEditValue(HWND edit, NumberOrShare value) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return;
  state->value = HoldValue(state->rules, value);
  const std::string text = FormatValue(state->rules, state->value);
  // Rewriting equal text would still move the caret and send EN_CHANGE.
  if (WindowText(edit) != text) SetWindowTextW(edit, Wide(text).c_str());
}

bool HandleNumberEditMessage(HWND edit, UINT message, WPARAM wparam) {
  NumberEditState* state = StateOf(edit);
  if (state == nullptr) return false;
  switch (message) {
    case WM_CHAR:
      if (AcceptsFieldChar(state->rules, static_cast<wchar_t>(wparam))) return false;
      MessageBeep(MB_OK);
      return true;
    case WM_KEYDOWN: {
      if (wparam != VK_UP && wparam != VK_DOWN) return false;
      // Starts from the text as typed, not from the value last stored.
      NumberOrShare stepped = NumberEditValue(edit);
      stepped.value += wparam == VK_UP ? state->rules.number.increment : -state->rules.number.increment;
      SetNumberEditValue(edit, stepped);
      return true;
    }
    case WM_KILLFOCUS: SetNumberEditValue(edit, NumberEditValue(edit)); return false;
    case WM_NCDESTROY:
      // Last message a window gets; returning false leaves the control its own cleanup.
      RemovePropW(edit, kNumberEditProperty);
      delete state;
      return false;
    default: return false;
  }
}

}  // namespace ui::detail
