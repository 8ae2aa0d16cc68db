// The main window's own texts beside the options' labels (option_labels.h):
// the titles of its groups, its buttons, its file dialogs and the items of
// its drop-down lists.
#pragma once

#include <string>

namespace messages {

// The source field's group: "Forrásfájl (húzd ide a képet)".
std::string SourceGroupTitle();

// "Tallózás...": the button beside a file or folder field, which opens a
// file dialog (the settings dialog's too).
std::string BrowseButton();

// "Beállítások": the group of the options.
std::string OptionsGroupTitle();

// "Konvertálás": the button that starts a run.
std::string ConvertButton();

// "Napló": the log's group.
std::string LogGroupTitle();

// The file dialogs' titles: the source, the dark source, the background
// source and the output folder ("Forrásfájl kiválasztása", ...).
std::string SourceFileDialogTitle();
std::string DarkSourceFileDialogTitle();
std::string BackSourceFileDialogTitle();
std::string OutputFolderDialogTitle();

// The source files' dialogs list pictures and, second, every file: pairs of
// a display text and its patterns, "|"-separated.
std::string SourceFileFilter();

// The items of the "Inno Setup:" list, in its order: no target, then the
// targets from 6.0 on.
inline constexpr char kNoInnoTargetItem[] = "nincs megadva (négy méret, 96-192 DPI)";
inline constexpr char kInnoTarget60Item[] = "6.0-6.5.1 (BMP, minden nagyításra)";
inline constexpr char kInnoTarget652Item[] = "6.5.2 (PNG, minden nagyításra)";
inline constexpr char kInnoTarget66Item[] = "6.6 (PNG, minden nagyításra)";
inline constexpr char kInnoTarget67Item[] = "6.7 vagy újabb (PNG, háttérképpel is)";

// The "Méret (%):" list's first item, Setup's own size for the version and
// style: "alapértelmezett".
inline constexpr char kDefaultWizardSizeItem[] = "alapértelmezett";

}  // namespace messages
