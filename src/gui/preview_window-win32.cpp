#include "gui/preview_window.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "converter/names.h"
#include "gui/preview_background.h"
#include "gui/preview_dpi.h"
#include "gui/preview_files.h"
#include "gui/preview_page.h"
#include "gui/preview_page_paint-win32.h"
#include "gui/preview_pictures-win32.h"
#include "messages/preview_texts.h"
#include "messages/run_start.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

namespace gui {
namespace {

// What the window shows and the background chosen; the canvases to draw
// again when it changes.
class PreviewState {
 public:
  Background background() const { return background_; }
  // The new value is stored before the redraws, because the paint callbacks read it through
  // background().
  void SetBackground(Background background) {
    background_ = background;
    for (ui::CanvasControl& canvas : canvases_) canvas.Redraw();
  }
  // Each canvas needs a control of its own from here; one bound to anything else would keep its
  // old background when the choice changes.
  ui::CanvasControl* NewCanvas() { return &canvases_.emplace_back(); }

 private:
  // The same choice as the radio button that starts out checked in the dialog.
  Background background_ = Background::kLight;
  std::list<ui::CanvasControl> canvases_;  // a list: bound controls keep their address
};

// The bitmaps of one directive, each read once when the window opens, and
// the sizes the run made them at (what Setup's choice goes by).
struct ReadSet {
  std::vector<PictureFile> files;
  std::vector<converter::PictureSize> sizes;
};

struct ReadFiles {
  std::string folder;
  converter::InnoSetupVersion setup;
  converter::WizardLayout layout;
  std::optional<PictureFile> app_icon;
  std::optional<PictureFile> favicon;
  ReadSet wizard_images;
  ReadSet small_images;
  ReadSet dark_wizard_images;
  ReadSet dark_small_images;
};

ReadSet ReadScaledFiles(const std::vector<ScaledFile>& files) {
  ReadSet read;
  for (const ScaledFile& file : files) {
    read.files.push_back(ReadPictureFile(file.path));
    read.sizes.push_back({file.width, file.height});
  }
  return read;
}

ReadFiles ReadRunFiles(const PreviewFiles& sorted) {
  ReadFiles read;
  read.folder = sorted.folder;
  read.setup = sorted.setup;
  read.layout = sorted.layout;
  if (sorted.app_icon) read.app_icon = ReadPictureFile(*sorted.app_icon);
  if (sorted.favicon) read.favicon = ReadPictureFile(*sorted.favicon);
  read.wizard_images = ReadScaledFiles(sorted.wizard_images);
  read.small_images = ReadScaledFiles(sorted.small_images);
  read.dark_wizard_images = ReadScaledFiles(sorted.dark_wizard_images);
  read.dark_small_images = ReadScaledFiles(sorted.dark_small_images);
  return read;
}

// Must hold before frames->front() is used: it covers both a file that failed to load and one
// without frames.
bool Readable(const PictureFile& file) { return file.frames && !file.frames->empty(); }

// A frameless column: its items at its bottom, so that captions line up.
ui::Widget Column(ui::Children items) {
  // The stretching spacer goes in first and takes up the spare height, which pushes the items
  // down.
  ui::Children column{ui::Spacer{.stretch = ui::Stretch::Vertical}};
  for (ui::Widget& item : items) column.push_back(std::move(item));
  return ui::Composite{.layout = ui::VBox{.margins = ui::MarginsAll(0), .spacing = 2}, .children = std::move(column)};
}

// A picture at 1:1 on the chosen background, a margin around it.
ui::Widget Tile(PreviewState& state, const ui::Picture& picture) {
  return ui::Canvas{
      .bind = state.NewCanvas(),
      .size =
          [&picture](int dpi) {
            const int margin = ui::ScaleToDpi(kPictureMargin96, dpi);
            return ui::Extent{picture.width() + 2 * margin, picture.height() + 2 * margin};
          },
      .on_paint =
          [&state, &picture](HDC dc, const ui::Rect& area, int dpi) {
            DrawPictureTile(dc, area, ui::ScaleToDpi(kPictureMargin96, dpi), ColoursFor(state.background()), picture);
          },
  };
}

std::string SizeCaption(const ui::Picture& picture) { return converter::SizeText(picture.width(), picture.height()); }

ui::Widget Unreadable(const PictureFile& file) {
  return Column({ui::Label{.text = file.name}, ui::Label{.text = messages::PictureUnreadable()}});
}

// A group holding its items in a row, the row's spare room at its right.
ui::Widget Group(const std::string& title, ui::Children items) {
  items.push_back(ui::Spacer{.stretch = ui::Stretch::Horizontal});
  return ui::GroupBox{.title = title, .layout = ui::HBox{}, .children = std::move(items)};
}

// The entries of an icon file, each with its size under it.
ui::Widget IconGroup(const std::string& title, const PictureFile& file, PreviewState& state) {
  // The group appears even when the file cannot be read, with the message in place of the entries.
  if (!Readable(file)) return Group(title, {Unreadable(file)});
  ui::Children entries;
  for (const ui::Picture& frame : *file.frames) {
    entries.push_back(Column({Tile(state, frame), ui::Label{.text = SizeCaption(frame)}}));
  }
  return Group(title, std::move(entries));
}

// The bitmaps, each with its name and size under it, at most `per_row` a
// row and no more than fit in `row_width` pixels (the window need not be as
// wide as all of them), each row's spare room at its end.
ui::Widget BitmapGroup(const std::string& title, const std::vector<PictureFile>& files, size_t per_row, int row_width,
                       PreviewState& state) {
  ui::Children rows;
  ui::Children row;
  int width = 0;
  const auto end_row = [&] {
    if (row.empty()) return;
    row.push_back(ui::Spacer{.stretch = ui::Stretch::Horizontal});
    rows.push_back(ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)}, .children = std::move(row)});
    row = {};
    width = 0;
  };
  for (const PictureFile& file : files) {
    const int tile = Readable(file) ? file.frames->front().width() : 0;
    if (row.size() == per_row || (!row.empty() && width + tile > row_width)) end_row();
    width += tile;
    if (!Readable(file)) {
      row.push_back(Unreadable(file));
      continue;
    }
    const ui::Picture& picture = file.frames->front();
    row.push_back(Column({Tile(state, picture), ui::Label{.text = file.name},
                          ui::Label{.text = SizeCaption(picture)}}));
  }
  end_row();
  return ui::GroupBox{.title = title, .layout = ui::VBox{}, .children = std::move(rows)};
}

// Selects both the page that is painted and the title of its group.
enum class PageKind { kWelcome, kInner };

// The file Setup shows of `set` at `dpi`; nullptr when there are none.
const PictureFile* FileSetupShows(const ReadSet& set, converter::InnoSetupVersion setup,
                                  const converter::WizardLayout& layout, converter::SetupPicture picture, int dpi) {
  const std::optional<size_t> index = WhatSetupShows(setup, picture, dpi, set.sizes, layout).file;
  return index ? &set.files[*index] : nullptr;
}

std::string FileCaption(const PictureFile& file) {
  std::optional<converter::PictureSize> size;
  if (Readable(file)) size = converter::PictureSize{file.frames->front().width(), file.frames->front().height()};
  return messages::PageFileText(file.name, size);
}

// An installer page of `setup` at the screen's DPI with the picture Setup
// shows there, stretched to its area, and under it the area and which file
// that is; on the dark background the dark pages' picture, when the run made
// them. Each caption on a line of its own, so that none is cut off beside a
// narrow page.
ui::Widget PageGroup(PageKind kind, const ReadSet& pictures, const ReadSet& dark_pictures,
                     converter::InnoSetupVersion setup, const converter::WizardLayout& layout, int screen_dpi,
                     PreviewState& state) {
  const converter::SetupPicture picture =
      kind == PageKind::kWelcome ? converter::SetupPicture::kWizardImage : converter::SetupPicture::kWizardSmallImage;
  const SetupShows shows = WhatSetupShows(setup, picture, screen_dpi, pictures.sizes, layout);
  ui::Children captions;
  captions.push_back(ui::Label{.text = messages::PageScreenCaption(screen_dpi, setup, shows.area)});
  if (converter::IsLayoutGiven(layout)) {
    captions.push_back(ui::Label{.text = converter::LayoutDirectivesText(setup, layout)});
  }
  captions.push_back(ui::Label{.text = messages::PagePictureCaption(FileCaption(pictures.files[*shows.file]))});
  if (const PictureFile* dark = FileSetupShows(dark_pictures, setup, layout, picture, screen_dpi)) {
    captions.push_back(ui::Label{.text = messages::PageDarkPictureCaption(FileCaption(*dark))});
  }
  ui::Canvas page{
      .bind = state.NewCanvas(),
      .size =
          [setup, layout](int dpi) {
            const WizardPageGeometry g = PageGeometry(setup, dpi, layout);
            return ui::Extent{g.page.Width(), g.page.Height()};
          },
      .on_paint =
          [kind, picture, setup, layout, &pictures, &dark_pictures, &state](HDC dc, const ui::Rect&, int dpi) {
            const bool dark = state.background() == Background::kDark && !dark_pictures.files.empty();
            const PagePicture shown{FileSetupShows(dark ? dark_pictures : pictures, setup, layout, picture, dpi)};
            const PageColours colours = ColoursFor(state.background());
            const WizardPageGeometry g = PageGeometry(setup, dpi, layout);
            if (kind == PageKind::kWelcome) {
              DrawWelcomePage(dc, g, dpi, colours, shown);
            } else {
              DrawInnerPage(dc, g, dpi, colours, shown);
            }
          },
  };
  ui::Children column;
  column.push_back(std::move(page));
  for (ui::Widget& caption : captions) column.push_back(std::move(caption));
  return Group(kind == PageKind::kWelcome ? messages::WelcomePageGroupTitle() : messages::InnerPageGroupTitle(),
               {Column(std::move(column))});
}

// How wide a row of bitmaps may grow, at 96 DPI: a picture as wide goes alone.
constexpr int kBitmapRowWidth96 = 680;

ui::Children Sections(const ReadFiles& read, int screen_dpi, PreviewState& state) {
  ui::Children sections;
  if (!read.wizard_images.files.empty()) {
    sections.push_back(PageGroup(PageKind::kWelcome, read.wizard_images, read.dark_wizard_images, read.setup,
                                 read.layout, screen_dpi, state));
  }
  if (!read.small_images.files.empty()) {
    sections.push_back(PageGroup(PageKind::kInner, read.small_images, read.dark_small_images, read.setup, read.layout,
                                 screen_dpi, state));
  }
  if (read.app_icon) {
    sections.push_back(IconGroup(messages::AppIconGroupTitle(read.app_icon->name), *read.app_icon, state));
  }
  if (read.favicon) {
    sections.push_back(IconGroup(messages::FaviconGroupTitle(read.favicon->name), *read.favicon, state));
  }
  const int row_width = ui::ScaleToDpi(kBitmapRowWidth96, screen_dpi);
  const struct {
    const char* directive;
    const ReadSet& set;
    size_t per_row;
  } bitmaps[] = {
      {"WizardImageFile", read.wizard_images, 2},
      {"WizardSmallImageFile", read.small_images, 4},
      {"WizardImageFileDynamicDark", read.dark_wizard_images, 2},
      {"WizardSmallImageFileDynamicDark", read.dark_small_images, 4},
  };
  for (const auto& b : bitmaps) {
    if (b.set.files.empty()) continue;
    sections.push_back(BitmapGroup(messages::BitmapsGroupTitle(b.directive), b.set.files, b.per_row, row_width, state));
  }
  return sections;
}

}  // namespace

void showPreviewWindow(const ConvertedFiles& run, HWND owner) {
  const ReadFiles read = ReadRunFiles(SortRunFiles(run));
  const int screen_dpi = static_cast<int>(GetDpiForWindow(owner));
  PreviewState state;
  ui::DialogControl previewDialog;
  ui::PushButtonControl closeButton;
  ui::RunDialog(ui::Dialog{
      .bind = &previewDialog,
      .title = messages::PreviewDialogTitle(),
      .owner = owner,
      .min_size = {420, 360},
      // Wide enough at 96 and 144 DPI for the larger pages of 6.6, and a
      // little taller than the main window.
      .size = {800, 680},
      .layout = ui::VBox{},
      .default_button = &closeButton,
      .cancel_button = &closeButton,
      // Centred as the other dialogs, but kept on the screen: it is the
      // larger one.
      .placement = ui::DialogPlacement::kCentredOnOwnerWithinScreen,
      .children = {
          ui::Label{.text = messages::OutputFolderLine(read.folder)},
          ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)},
                        .children = {ui::Label{.text = messages::BackgroundChoiceLabel()},
                                     ui::RadioButton{.text = messages::LightBackgroundButton(),
                                                     .checked = true,
                                                     .on_click = [&] { state.SetBackground(Background::kLight); }},
                                     ui::RadioButton{.text = messages::ClassicBackgroundButton(),
                                                     .on_click = [&] { state.SetBackground(Background::kClassic); }},
                                     ui::RadioButton{.text = messages::DarkBackgroundButton(),
                                                     .on_click = [&] { state.SetBackground(Background::kDark); }},
                                     ui::Spacer{.stretch = ui::Stretch::Horizontal}}},
          ui::ScrollArea{.layout = ui::VBox{}, .children = Sections(read, screen_dpi, state), .min_size = {200, 150}},
          ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)},
                        .children = {ui::Spacer{.stretch = ui::Stretch::Horizontal},
                                     ui::PushButton{.bind = &closeButton,
                                                    .text = messages::ClosePreviewButton(),
                                                    .on_click = [&] { previewDialog.Cancel(); }}}},
      }});
}

}  // namespace gui
