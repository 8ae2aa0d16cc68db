// The toolkit's default look, in pixels at 96 DPI (every number is scaled by
// the window's DPI before use). Chosen after the native Windows dialog
// layout: 7 dialog units around a dialog's content (11 px with the message
// font), 4 units between related controls (6 px), and group boxes whose
// content starts below their caption.
#pragma once

namespace ui::metrics {

// Margins of a layout that names none: top-level windows, dialogs and
// frameless rows.
inline constexpr int kDefaultLayoutMargin = 11;
// Space between neighbouring items of a layout that names none.
inline constexpr int kDefaultSpacing = 6;

// A group box: its frame takes the caption's text height at the top and
// kGroupBoxFrame pixels on the other sides; inside that, a layout that names
// no margins keeps these from the frame (compact enough that the main
// window's groups, Convert button and 150-pixel log fit its 550 x 600).
inline constexpr int kGroupBoxFrame = 2;
inline constexpr int kGroupBoxMarginSide = 9;
inline constexpr int kGroupBoxMarginTop = 2;
inline constexpr int kGroupBoxMarginBottom = 4;

// Smallest sizes of the standard controls (Windows guidelines at 96 DPI). The
// message font can ask for more: heights grow with its text height. A check
// box is as tall as its box or text, whichever is taller, plus kCheckBoxPadding.
inline constexpr int kButtonMinWidth = 75;
inline constexpr int kButtonHeight = 23;
inline constexpr int kButtonTextPadding = 16;  // left plus right
inline constexpr int kEditHeight = 23;
inline constexpr int kEditMinWidth = 60;
inline constexpr int kNumberEditWidth = 60;  // room for three digits and more
inline constexpr int kEditTextPadding = 8;   // above plus below the text
inline constexpr int kCheckBoxGap = 4;       // between the box and its text
inline constexpr int kCheckBoxPadding = 3;
// A drop-down list's text keeps this from the field's left edge and its
// arrow button, both together.
inline constexpr int kComboBoxTextPadding = 12;
inline constexpr int kTextEditMinWidth = 100;
inline constexpr int kTextEditMinHeight = 50;

// How extra room is shared: an item grows only when no sibling in the same
// direction wants it more. Stretching spacers and text fields want it most.
inline constexpr int kGrowNever = 0;
inline constexpr int kGrowIfRoom = 1;
inline constexpr int kGrowEager = 2;

}  // namespace ui::metrics
