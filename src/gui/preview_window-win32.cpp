/*
 * Builds the preview dialog from the files of the last run. recordConversionFiles stores the run
 * and enables the menu entry; showPreviewWindow then sorts and reads the files and hands them to
 * Sections, which makes the page mock-ups, icon groups and bitmap groups. The canvases do not copy
 * pictures: their callbacks refer to the ReadFiles and the PreviewState in showPreviewWindow,
 * which must outlive the dialog. Choosing a background changes the shared state and redraws every
 * canvas, and each one looks up its colours anew as it paints.
 */
#include "gui/preview_window.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "converter/names.h"
#include "gui/main_window.h"
#include "gui/menu_ids.h"
#include "gui/preview_background.h"
#include "gui/preview_dpi.h"
#include "gui/preview_files.h"
#include "gui/preview_page.h"
#include "gui/preview_page_paint-win32.h"
#include "gui/preview_pictures-win32.h"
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

// The run's files, each read once when the window opens.
struct ReadFiles {
  std::string folder;
  std::optional<PictureFile> app_icon;
  std::optional<PictureFile> favicon;
  // Each list of images runs parallel to its list of DPIs: the entry at an index in one belongs to
  // the same index in the other.
  std::vector<PictureFile> wizard_images;
  std::vector<int64_t> wizard_dpis;
  std::vector<PictureFile> small_images;
  std::vector<int64_t> small_dpis;
};

// Fills the lists completely before anything refers to their elements; a later push_back could
// move the pictures that the canvases point to. Files that cannot be read stay in the lists, so
// the window can name them.
ReadFiles ReadRunFiles(const PreviewFiles& sorted) {
  ReadFiles read;
  read.folder = sorted.folder;
  if (sorted.app_icon) read.app_icon = ReadPictureFile(*sorted.app_icon);
  if (sorted.favicon) read.favicon = ReadPictureFile(*sorted.favicon);
  for (const ScaledFile& file : sorted.wizard_images) {
    read.wizard_images.push_back(ReadPictureFile(file.path));
    read.wizard_dpis.push_back(file.dpi);
  }
  for (const ScaledFile& file : sorted.small_images) {
    read.small_images.push_back(ReadPictureFile(file.path));
    read.small_dpis.push_back(file.dpi);
  }
  return read;
}

// The choice is made from the DPIs alone, and its index is then used on `files`, so the two lists
// must have the same length and order. The result points into `files`, or is null when no index
// was picked.
const PictureFile* FileSetupPicks(const std::vector<PictureFile>& files, const std::vector<int64_t>& dpis, int dpi) {
  const std::optional<size_t> index = PickWizardFileForDpi(dpi, dpis);
  return index ? &files[*index] : nullptr;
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
  // Both callbacks keep references to `picture` and `state`, so neither may be a temporary. The
  // size and the painting scale the same margin, which makes the area fit exactly: a picture of 48
  // x 48 at 144 DPI has a margin of 9 and a canvas of 66 x 66.
  return ui::Canvas{
      .bind = state.NewCanvas(),
      .size =
          [&picture](int dpi) {
            const int margin = ui::ScaleToDpi(kPictureMargin96, dpi);
            return ui::Extent{picture.width() + 2 * margin, picture.height() + 2 * margin};
          },
      .on_paint =
          [&state, &picture](HDC dc, const ui::Rect& area, int dpi) {
            DrawPictureTile(dc, area, ui::ScaleToDpi(kPictureMargin96, dpi), ColoursFor(state.background()),
                            picture);
          },
  };
}

std::string SizeCaption(const ui::Picture& picture) { return converter::SizeText(picture.width(), picture.height()); }

// Stands in for the tile, so a file that failed still has its place and its name in the group.
ui::Widget Unreadable(const PictureFile& file) {
  return Column({ui::Label{.text = file.name}, ui::Label{.text = "nem olvasható"}});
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

// The bitmaps, each with its name and size under it, `per_row` a row (the
// window need not be as wide as all four), each row's spare room at its end.
ui::Widget BitmapGroup(const std::string& title, const std::vector<PictureFile>& files, size_t per_row,
                       PreviewState& state) {
  ui::Children rows;
  // Each pass takes the next `per_row` files, and the last row may be shorter: five files at two a
  // row give rows of 2, 2 and 1. `per_row` must not be 0, or `first` would never advance.
  for (size_t first = 0; first < files.size(); first += per_row) {
    ui::Children row;
    for (size_t i = first; i < files.size() && i < first + per_row; ++i) {
      const PictureFile& file = files[i];
      if (!Readable(file)) {
        row.push_back(Unreadable(file));
        continue;
      }
      // Only the first frame of a bitmap file is shown, unlike an icon file, whose frames all get
      // a tile.
      const ui::Picture& picture = file.frames->front();
      row.push_back(
          Column({Tile(state, picture), ui::Label{.text = file.name}, ui::Label{.text = SizeCaption(picture)}}));
    }
    row.push_back(ui::Spacer{.stretch = ui::Stretch::Horizontal});
    rows.push_back(ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)}, .children = std::move(row)});
  }
  return ui::GroupBox{.title = title, .layout = ui::VBox{}, .children = std::move(rows)};
}

// Selects both the page that is painted and the title of its group.
enum class PageKind { kWelcome, kInner };

// An installer page at the screen's DPI with the picture Setup picks, and
// which file that is under it.
ui::Widget PageGroup(PageKind kind, const std::vector<PictureFile>& files, const std::vector<int64_t>& dpis,
                     int screen_dpi, PreviewState& state) {
  // This choice serves only the caption, which is fixed when the dialog is built.
  const PictureFile* shown = FileSetupPicks(files, dpis, screen_dpi);
  std::string caption = "Képernyő: " + std::to_string(screen_dpi) + " DPI, kép: " + shown->name;
  caption += Readable(*shown) ? " (" + SizeCaption(shown->frames->front()) + ")" : " (nem olvasható)";
  ui::Canvas page{
      .bind = state.NewCanvas(),
      .size =
          [](int dpi) {
            // The canvas is sized by the same geometry that the page is painted with, so the page
            // fills it exactly.
            const WizardPageGeometry g = PageGeometryForDpi(dpi);
            return ui::Extent{g.page.Width(), g.page.Height()};
          },
      .on_paint =
          [kind, &files, &dpis, &state](HDC dc, const ui::Rect&, int dpi) {
            // The file is picked again for the DPI of this painting, as the canvas may be asked to
            // paint at another DPI than `screen_dpi`. `files` and `dpis` are held by reference for
            // that reason.
            const PagePicture picture{FileSetupPicks(files, dpis, dpi)};
            const PageColours colours = ColoursFor(state.background());
            if (kind == PageKind::kWelcome) {
              DrawWelcomePage(dc, dpi, colours, picture);
            } else {
              DrawInnerPage(dc, dpi, colours, picture);
            }
          },
  };
  return Group(kind == PageKind::kWelcome ? "Telepítő: üdvözlő oldal" : "Telepítő: belső oldal",
               {Column({std::move(page), ui::Label{.text = caption}})});
}

// Puts the sections in the order they are shown: pages, icons, then the single bitmaps. A kind of
// file the run did not make gets no section, so PageGroup is called only with a list that has
// entries.
ui::Children Sections(const ReadFiles& read, int screen_dpi, PreviewState& state) {
  ui::Children sections;
  if (!read.wizard_images.empty()) {
    sections.push_back(PageGroup(PageKind::kWelcome, read.wizard_images, read.wizard_dpis, screen_dpi, state));
  }
  if (!read.small_images.empty()) {
    sections.push_back(PageGroup(PageKind::kInner, read.small_images, read.small_dpis, screen_dpi, state));
  }
  if (read.app_icon) {
    sections.push_back(IconGroup("Alkalmazás ikon (" + read.app_icon->name + ")", *read.app_icon, state));
  }
  if (read.favicon) sections.push_back(IconGroup("Favicon (" + read.favicon->name + ")", *read.favicon, state));
  if (!read.wizard_images.empty()) {
    // Two a row here against four for the small pictures, whose tiles are much narrower.
    sections.push_back(BitmapGroup("WizardImageFile képek", read.wizard_images, 2, state));
  }
  if (!read.small_images.empty()) {
    sections.push_back(BitmapGroup("WizardSmallImageFile képek", read.small_images, 4, state));
  }
  return sections;
}

}  // namespace

// Replaces the stored run as a whole, so files of two runs are never mixed. The early return
// leaves both the earlier run and the menu entry as they were.
void recordConversionFiles(const std::string& source, const std::vector<std::string>& files) {
  if (files.empty()) return;
  refs.lastRunFiles = ConvertedFiles{source, files};
  refs.mainWindow.SetMenuItemEnabled(menu_ids::kPreview, true);
}

void showPreviewWindow() {
  // Tested before any file is read, so without a recorded run the call has no effect.
  if (refs.lastRunFiles.files.empty()) return;
  // `read` and `state` are locals that the dialog's callbacks refer to. That works because the
  // dialog is modal: RunDialog returns only once it has closed.
  const ReadFiles read = ReadRunFiles(SortRunFiles(refs.lastRunFiles));
  // The captions use the DPI of the main window, the dialog's owner.
  const int screen_dpi = static_cast<int>(GetDpiForWindow(refs.mainWindow.hwnd()));
  PreviewState state;
  ui::DialogControl previewDialog;
  ui::PushButtonControl closeButton;
  // The close button is bound as both default and cancel button, so Enter and Esc lead to the same
  // place as a click.
  ui::RunDialog(ui::Dialog{
      .bind = &previewDialog,
      .title = "Előnézet",
      .owner = refs.mainWindow.hwnd(),
      .min_size = {420, 360},
      .size = {760, 640},
      .layout = ui::VBox{},
      .default_button = &closeButton,
      .cancel_button = &closeButton,
      // Centred as the other dialogs, but kept on the screen: it is the
      // larger one.
      .placement = ui::DialogPlacement::kCentredOnOwnerWithinScreen,
      .children = {
          ui::Label{.text = "Kimeneti mappa: " + read.folder},
          ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)}, .children = {
              ui::Label{.text = "Háttér:"},
              ui::RadioButton{.text = "Világos", .checked = true,
                              .on_click = [&] { state.SetBackground(Background::kLight); }},
              ui::RadioButton{.text = "Klasszikus", .on_click = [&] { state.SetBackground(Background::kClassic); }},
              ui::RadioButton{.text = "Sötét", .on_click = [&] { state.SetBackground(Background::kDark); }},
              ui::Spacer{.stretch = ui::Stretch::Horizontal}}},
          ui::ScrollArea{.layout = ui::VBox{}, .children = Sections(read, screen_dpi, state),
                         .min_size = {200, 150}},
          ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)}, .children = {
              ui::Spacer{.stretch = ui::Stretch::Horizontal},
              ui::PushButton{.bind = &closeButton, .text = "Bezárás", .on_click = [&] { previewDialog.Cancel(); }}}},
      }});
}

}  // namespace gui
