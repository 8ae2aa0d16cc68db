// The sentences of a run that both programs say. The window writes an error
// as the engine's convention has it (lower case, no full stop, the place
// that shows it adds "Hiba: "); the console's report opens the same
// sentence with a capital and ends it with "!" (Capitalised).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pipeline/reporter.h"
#include "platform/interruption.h"
#include "platform/status.h"

namespace messages {

// `text` with its first letter in capitals ("hiba az ..." → "Hiba az ...",
// "az ImageMagick ..." → "Az ImageMagick ..."). Only an ASCII first letter
// changes; the sentences here start with one.
std::string Capitalised(const std::string& text);

// "a '<source>' fájl nem található"
std::string SourceMissing(const std::string& source);

// "az ImageMagick (magick) nem található"
std::string ImageMagickNotFound();

// The trim step's heading: "Margó módosítás: trim + 13 px keret", or for a
// margin given as a share of the picture "Margó módosítás: trim + 5% keret
// (13 px)" with the pixels it came to, when they are known.
std::string MarginLine(int64_t margin, const std::optional<double>& percent, const std::optional<int64_t>& pixels);

// A share in percent as the user writes it: "5", "7.5", "2.25".
std::string PercentText(double percent);

// The sentence of a margin out of range (stop.margin, or the share
// stop.margin_percent): "a(z) 9223372036854775807 px margó túl nagy:
// legfeljebb 16384 px lehet", "a(z) 50% margó túl nagy: legfeljebb 45%
// lehet".
std::string MarginOutOfRange(const pipeline::Stop& stop);

// "a(z) '<source>' nem fájl, hanem mappa, cső vagy eszköz"
std::string SourceNotRegular(const std::string& source);

// "nem sikerült létrehozni a munkamappát a(z) '<folder>' mappában: " and the
// file system's failure in PlatformError's words.
std::string WorkFolderNotMade(const std::string& folder, const platform::Status& error);

// "egyetlen kimeneti fájl sem készült el"
std::string NothingMade();

// "a futás megszakadt (<what>): az ideiglenes fájlok törölve, a már
// elkészült <made> kimeneti fájl megmaradt" (", kimeneti fájl nem készült"
// when none was made).
std::string Interrupted(platform::Interruption interruption, size_t made);

// "nem sikerült létrehozni a kimeneti mappát: " and the file system's
// failure in PlatformError's words.
std::string FolderNotMade(const platform::Status& error);

// The error of a step that prepares the working image, wrapped in the
// step's own words: "hiba az ICO feldolgozása során: " and the operation's
// error. An output step has no such words: then the error alone.
std::string StepError(pipeline::Step step, const platform::Status& error);

// The error of the preparing step that stopped a run (stop.step,
// stop.error): StepError, and for the dark source's step that again wrapped
// in "hiba a sötét forráskép ('<dark source>') feldolgozása során: ".
std::string StopStepError(const pipeline::Stop& stop);

// Whether StepError has words of its own for `step`: the steps that prepare
// the working image have, the output steps have not.
bool StepErrorHasWords(pipeline::Step step);

// "a(z) '<source>' forráskép túl nagy (20000x20): meghaladja az ImageMagick
// korlátját (MAGICK_WIDTH_LIMIT=16384)": a source beyond a size limit.
std::string SourceTooLarge(const pipeline::Stop& stop);

// The sentence of a warning: the small source ("Figyelem: a forráskép
// (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek
// elmosódottak lesznek."), ImageMagick's own SVG drawing, or a picture that
// fades on the dark page ("Figyelem: a kép alig látszik az Inno Setup sötét
// oldalán: csak 4%-a válik el a háttértől; " + `how_to_give_dark_source` +
// "."), where the program tells its own way to a dark source.
std::string Warning(const pipeline::RunWarning& warning, const std::string& how_to_give_dark_source);

// The line of a bitmap output that was made: "  164x314 @ 96 DPI: logo-96.png"
// (the file's name without its folder); a target's picture names its
// scaling: "  202x386 @ 100% (96 DPI): logo-wizard-100.png".
std::string BitmapMadeLine(const pipeline::StepFile& file);

// The line of an output that failed: "  Hiba: <error>" for an icon,
// "  Hiba (164x314): <error>" for a bitmap.
std::string OutputFailedLine(const pipeline::StepFile& file, const platform::Status& error);

}  // namespace messages
