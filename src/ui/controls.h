// Handles of the controls the toolkit has made: small values that name a
// native window. A handle is empty (hwnd() == nullptr) until the description
// that binds it has been built, and stays a plain handle afterwards: calls on
// a destroyed control do nothing.
//
// Calls are made on the user-interface thread, except where a method says it
// may be made from any thread.
#pragma once

#include <windows.h>

#include <string>

#include "ui/share_field.h"

namespace ui {

struct Image;

class Control {
 public:
  HWND hwnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }

  std::string Text() const;
  // Sets the text. A label is laid out again with it, so that it is as wide
  // as its new text needs (a label made empty has no width at first).
  void SetText(const std::string& text);
  bool Enabled() const;
  // Disabling the control that has the focus moves the focus on to the next
  // control, so that the keyboard keeps working.
  void SetEnabled(bool enabled);

  // Used by the builder.
  void Attach(HWND hwnd) { hwnd_ = hwnd; }

 private:
  HWND hwnd_ = nullptr;
};

class LabelControl : public Control {};
class GroupBoxControl : public Control {};
class LineEditControl : public Control {};
class PushButtonControl : public Control {};

class NumberEditControl : public Control {
 public:
  // The value the field holds: its text read as a number, rounded to the
  // field's decimals and held within its range; when the text is no number,
  // the last value it held. In a field that takes shares (NumberEdit::share)
  // that value may be a share: Value() is then its percent.
  NumberOrShare Held() const;
  double Value() const { return Held().value; }
};

class CheckBoxControl : public Control {
 public:
  // Ticked: the control answers BM_GETCHECK with BST_CHECKED.
  bool Checked() const;
  void SetChecked(bool checked);
};

class ComboBoxControl : public Control {
 public:
  // The index of the chosen item; -1 when none is.
  int Selected() const;
  // Chooses the item at `index` (-1: none) as the user would: when that
  // changes the choice, the description's on_change follows.
  void SetSelected(int index);
  int Count() const;
  std::string ItemText(int index) const;  // empty outside 0 to Count() - 1
};

class TextEditControl : public Control {
 public:
  // Puts `text` at the end without changing the selection. May be called from
  // any thread: the append runs on the control's thread while the caller
  // waits, so it is complete when the call returns.
  void AppendText(const std::string& text);
};

class CanvasControl : public Control {
 public:
  // Draws the canvas again (its on_paint is called before the next input).
  void Redraw();
};

class ImageViewControl : public Control {
 public:
  // The picture to show scaled to fit the view; the control keeps a copy.
  void SetPicture(const Image& picture);
};

// A top-level window made by ui::BuildWindow.
class WindowControl : public Control {
 public:
  // Sends the window the system's close request (WM_CLOSE).
  void Close();
  // The menu entry with this WM_COMMAND identifier: whether it can be
  // chosen, and making it so or greyed out.
  bool MenuItemEnabled(int id) const;
  void SetMenuItemEnabled(int id, bool enabled);
};

// A modal dialog made by ui::RunDialog.
class DialogControl : public Control {
 public:
  // Close the dialog with that result.
  void Accept();
  void Cancel();
};

}  // namespace ui
