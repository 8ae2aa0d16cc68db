#include "gui/about_dialog.h"

#include <optional>
#include <string>
#include <utility>

#include "gui/app_image.h"
#include "messages/about_texts.h"
#include "messages/product_title.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/widgets.h"

namespace gui {
namespace {

// A frameless row that holds `item` in its middle.
ui::Composite CentredRow(ui::Widget item, std::optional<ui::Margins> margins = std::nullopt) {
  // The spacers on both sides stretch alike, so they share the spare width equally and keep the
  // item in the middle when the dialog grows beyond its minimum size.
  return ui::Composite{.layout = ui::HBox{.margins = margins},
                       .children = {ui::Spacer{.stretch = ui::Stretch::Horizontal}, std::move(item),
                                    ui::Spacer{.stretch = ui::Stretch::Horizontal}}};
}

// The logo at 256 px: the image view draws it at its box's size for the
// display's DPI. No picture when it cannot be decoded.
std::optional<ui::Image> AboutPicture() { return ui::DecodePng(aboutImage()); }

}  // namespace

void showAboutDialog(HWND owner) {
  // The description holds the addresses of these controls, and the click handler refers to
  // aboutDialog, so they must live until RunDialog returns. As locals they do, because the call
  // lasts as long as the dialog.
  ui::DialogControl aboutDialog;
  ui::ImageViewControl aboutImageView;
  ui::PushButtonControl aboutOkButton;
  // 256 pixels leave room for scaling: the 110-pixel box needs 165 at 150 % and 220 at 200 %, so
  // the picture is still drawn smaller than it is. An empty optional leaves the box without a
  // picture.
  std::optional<ui::Image> picture = AboutPicture();
  const std::string version_line = messages::ProductNameAndVersion(appVersion);
  ui::RunDialog(ui::Dialog{.bind = &aboutDialog,
                           .title = messages::AboutDialogTitle(),
                           .owner = owner,
                           .min_size = {300, 280},
                           .layout = ui::VBox{},
                           .default_button = &aboutOkButton,
                           // Escape closes it as OK does: there is nothing to cancel.
                           .cancel_button = &aboutOkButton,
                           .placement = ui::DialogPlacement::kCentredOnOwner,
                           .children = {
                               CentredRow(ui::ImageView{.bind = &aboutImageView,
                                                        .min_size = {110, 110},
                                                        .max_size = {110, 110},
                                                        .transparent_background = true,
                                                        .picture = std::move(picture)},
                                          ui::MarginsAll(0)),
                               ui::Spacer{.height = 10},
                               CentredRow(ui::Label{.text = version_line}),
                               CentredRow(ui::Label{.text = std::string(messages::kProductPurpose)}),
                               ui::Spacer{.height = 10},
                               CentredRow(ui::Label{.text = messages::CopyrightLine()}),
                               CentredRow(ui::Label{.text = messages::LicenceLine()}),
                               ui::Spacer{.stretch = ui::Stretch::Vertical},
                               CentredRow(ui::PushButton{.bind = &aboutOkButton,
                                                         .text = messages::AboutOkButton(),
                                                         .on_click = [&] { aboutDialog.Accept(); }}),
                           }});
}

}  // namespace gui
