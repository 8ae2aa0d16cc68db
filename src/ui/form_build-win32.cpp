#include "ui/form.h"

#include <shellapi.h>

#include <algorithm>
#include <variant>

#include "platform/overloaded.h"
#include "ui/canvas_class.h"
#include "ui/image_view_class.h"
#include "ui/metrics.h"
#include "ui/number_edit.h"
#include "ui/text.h"

namespace ui::detail {
namespace {

// The layout settings of a layout description: `default_margins` and the
// default spacing where it names none.
void SetLayout(LayoutItem& item, const Layout& layout, ItemKind kind, const Margins& default_margins) {
  item.kind = kind;
  item.arrangement = std::visit(platform::Overloaded{
                                    [](const VBox&) { return Arrangement::Vertical; },
                                    [](const HBox&) { return Arrangement::Horizontal; },
                                    [](const Grid&) { return Arrangement::Grid; },
                                },
                                layout);
  if (const Grid* grid = std::get_if<Grid>(&layout)) item.columns = std::max(1, grid->columns);
  std::visit(
      [&](const auto& box) {
        item.margins96 = box.margins.value_or(default_margins);
        item.spacing96 = box.spacing.value_or(metrics::kDefaultSpacing);
      },
      layout);
}

}  // namespace

int Form::MakeControl(const wchar_t* window_class, const std::string& text, DWORD style, DWORD ex_style, HWND* made) {
  const int id = next_id_++;
  // A run of radio buttons is one group: the control after it starts the next.
  if (previous_was_radio_) style |= WS_GROUP;
  previous_was_radio_ = false;
  *made = CreateWindowExW(ex_style, window_class, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                          build_parent_ != nullptr ? build_parent_ : hwnd,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (*made == nullptr) return kNoControl;
  controls_.push_back(*made);
  InstallControlHooks(*made);
  if (on_drop) DragAcceptFiles(*made, TRUE);
  return static_cast<int>(controls_.size()) - 1;
}

std::unique_ptr<LayoutItem> Form::BuildWidget(const Widget& widget) {
  auto item = std::make_unique<LayoutItem>();
  HWND made = nullptr;
  std::visit(platform::Overloaded{
                 [&](const GroupBox& box) {
                   item->control = MakeControl(L"BUTTON", box.title, BS_GROUPBOX, 0, &made);
                   if (box.bind) box.bind->Attach(made);
                   item->column_span = box.column_span;
                   SetLayout(*item, box.layout, ItemKind::GroupBox,
                             {metrics::kGroupBoxMarginSide, metrics::kGroupBoxMarginTop, metrics::kGroupBoxMarginSide,
                              metrics::kGroupBoxMarginBottom});
                   BuildInto(*item, box.children);
                 },
                 [&](const Composite& composite) {
                   item->column_span = composite.column_span;
                   SetLayout(*item, composite.layout, ItemKind::Composite, MarginsAll(metrics::kDefaultLayoutMargin));
                   BuildInto(*item, composite.children);
                 },
                 [&](const Spacer& spacer) {
                   item->kind = ItemKind::Spacer;
                   item->column_span = spacer.column_span;
                   item->hgrow = spacer.stretch == Stretch::Horizontal ? metrics::kGrowEager : metrics::kGrowNever;
                   item->vgrow = spacer.stretch == Stretch::Vertical ? metrics::kGrowEager : metrics::kGrowNever;
                   item->min96 = {spacer.width, spacer.height};
                 },
                 [&](const Label& label) {
                   item->kind = ItemKind::Label;
                   item->column_span = label.column_span;
                   item->control = MakeControl(L"STATIC", label.text, SS_LEFT | SS_NOPREFIX, 0, &made);
                   labels_.push_back(made);
                   if (label.bind) label.bind->Attach(made);
                 },
                 [&](const LineEdit& edit) {
                   item->kind = ItemKind::LineEdit;
                   item->column_span = edit.column_span;
                   item->hgrow = metrics::kGrowEager;
                   item->control =
                       MakeControl(L"EDIT", edit.text, WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, &made);
                   if (edit.bind) edit.bind->Attach(made);
                 },
                 [&](const NumberEdit& edit) {
                   item->kind = ItemKind::NumberEdit;
                   item->column_span = edit.column_span;
                   // Its place takes spare width as a line edit's does, but the field
                   // stays as wide as a number needs.
                   item->hgrow = metrics::kGrowEager;
                   item->max96 = {metrics::kNumberEditWidth, 0};
                   item->control =
                       MakeControl(L"EDIT", "", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, &made);
                   if (made != nullptr) {
                     const NumberRules numbers =
                         MakeNumberRules(edit.min_value, edit.max_value, edit.decimals, edit.increment);
                     AttachNumberEdit(made, FieldRules{numbers, edit.share}, edit.value);
                   }
                   if (edit.bind) edit.bind->Attach(made);
                 },
                 [&](const CheckBox& box) {
                   item->kind = ItemKind::CheckBox;
                   item->column_span = box.column_span;
                   item->control = MakeControl(L"BUTTON", box.text, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, &made);
                   SendMessageW(made, BM_SETCHECK, box.checked ? BST_CHECKED : BST_UNCHECKED, 0);
                   if (box.bind) box.bind->Attach(made);
                 },
                 [&](const PushButton& button) {
                   item->kind = ItemKind::PushButton;
                   item->column_span = button.column_span;
                   item->hgrow = metrics::kGrowIfRoom;
                   item->max96 = {button.max_width, 0};
                   item->min_height96 = button.min_height;
                   item->control = MakeControl(L"BUTTON", button.text, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0, &made);
                   if (button.on_click) commands_[GetDlgCtrlID(made)] = button.on_click;
                   if (button.bind) button.bind->Attach(made);
                 },
                 [&](const TextEdit& edit) {
                   item->kind = ItemKind::TextEdit;
                   item->column_span = edit.column_span;
                   item->hgrow = metrics::kGrowEager;
                   item->vgrow = metrics::kGrowEager;
                   item->min_height96 = edit.min_height;
                   DWORD style = WS_TABSTOP | WS_GROUP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
                   if (edit.read_only) style |= ES_READONLY;
                   if (edit.vscroll) style |= WS_VSCROLL;
                   item->control = MakeControl(L"EDIT", edit.text, style, WS_EX_CLIENTEDGE, &made);
                   // No limit of the control's own on how much a log may hold.
                   SendMessageW(made, EM_SETLIMITTEXT, 0, 0);
                   if (edit.bind) edit.bind->Attach(made);
                 },
                 [&](const ImageView& view) {
                   item->kind = ItemKind::ImageView;
                   item->column_span = view.column_span;
                   item->min96 = view.min_size;
                   item->max96 = view.max_size;
                   const bool fixed = view.max_size.width > 0 && view.max_size.height > 0;
                   item->hgrow = fixed ? metrics::kGrowNever : metrics::kGrowIfRoom;
                   item->vgrow = item->hgrow;
                   item->control =
                       MakeControl(RegisterImageViewClass(), "", view.transparent_background ? 0 : WS_BORDER, 0, &made);
                   ImageViewControl control;
                   control.Attach(made);
                   if (view.picture) control.SetPicture(*view.picture);
                   if (view.bind) view.bind->Attach(made);
                 },
                 [&](const RadioButton& button) {
                   item->kind = ItemKind::RadioButton;
                   item->column_span = button.column_span;
                   // The first of a run of radio buttons starts their group and is its tab stop.
                   const DWORD group = previous_was_radio_ ? 0 : WS_GROUP | WS_TABSTOP;
                   previous_was_radio_ = false;
                   item->control = MakeControl(L"BUTTON", button.text, group | BS_AUTORADIOBUTTON, 0, &made);
                   previous_was_radio_ = made != nullptr;
                   SendMessageW(made, BM_SETCHECK, button.checked ? BST_CHECKED : BST_UNCHECKED, 0);
                   if (button.on_click) commands_[GetDlgCtrlID(made)] = button.on_click;
                 },
                 [&](const Canvas& canvas) {
                   item->kind = ItemKind::Canvas;
                   item->column_span = canvas.column_span;
                   item->canvas_extent = canvas.size;
                   item->control = MakeControl(RegisterCanvasClass(), "", 0, 0, &made);
                   SetCanvasPainter(made, canvas.on_paint);
                   if (canvas.bind) canvas.bind->Attach(made);
                 },
                 [&](const ComboBox& box) {
                   item->kind = ItemKind::ComboBox;
                   item->column_span = box.column_span;
                   item->control =
                       MakeControl(L"COMBOBOX", "", WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, &made);
                   if (made != nullptr) {
                     for (const std::string& text : box.items) {
                       SendMessageW(made, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
                     }
                     SendMessageW(made, CB_SETCURSEL, static_cast<WPARAM>(box.selected), 0);
                     if (box.on_change) selection_changes_[GetDlgCtrlID(made)] = box.on_change;
                   }
                   if (box.bind) box.bind->Attach(made);
                 },
                 [&](const ScrollArea& area) {
                   item->kind = ItemKind::ScrollArea;
                   item->column_span = area.column_span;
                   item->min96 = area.min_size;
                   item->hgrow = metrics::kGrowEager;
                   item->vgrow = metrics::kGrowEager;
                   item->control = MakeControl(RegisterScrollAreaClass(), "", WS_HSCROLL | WS_VSCROLL,
                                               WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, &made);
                   auto content = std::make_unique<LayoutItem>();
                   SetLayout(*content, area.layout, ItemKind::Composite, MarginsAll(metrics::kDefaultLayoutMargin));
                   if (made != nullptr) scroll_areas_.push_back({.hwnd = made, .item = item.get()});
                   const HWND outer = build_parent_;
                   if (made != nullptr) build_parent_ = made;
                   BuildInto(*content, area.children);
                   build_parent_ = outer;
                   item->children.push_back(std::move(content));
                 },
             },
             widget.node);
  return item;
}

void Form::BuildInto(LayoutItem& parent, const Children& children) {
  // The order of the description becomes the order of layout and of creation, and with it the Tab
  // order.
  for (const Widget& child : children) parent.children.push_back(BuildWidget(child));
}

// Meant to run once for a form: scroll_areas_ points into the tree under root_, and a second tree
// would leave those pointers dangling.
void Form::BuildContent(const Layout& layout, const Children& children) {
  root_ = std::make_unique<LayoutItem>();
  SetLayout(*root_, layout, ItemKind::Composite, MarginsAll(metrics::kDefaultLayoutMargin));
  BuildInto(*root_, children);
  // The window itself takes the drops that land between the controls.
  if (on_drop) DragAcceptFiles(hwnd, TRUE);
}

}  // namespace ui::detail
