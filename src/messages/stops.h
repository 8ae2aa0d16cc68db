// The sentences of a stopped run, in the engine's convention: lower case,
// no full stop. The window's log and message box say them as they are; the
// console's report opens them with "Hiba: " and a capital and ends them
// with "!" (console_voice.h). A stop the user can undo by a choice of his
// own takes the voice's way to it (what_to_do.h).
#pragma once

#include <cstddef>
#include <string>

#include "converter/fault.h"
#include "pipeline/reporter.h"
#include "platform/interruption.h"

namespace messages {

// The sentence of any stop: one of those below, by its kind.
std::string StopSentence(const pipeline::Stop& stop);

// "a '<source>' fájl nem található"
std::string SourceMissing(const std::string& source);

// "az ImageMagick (magick) nem található"
std::string ImageMagickNotFound();

// "a(z) '<source>' nem fájl, hanem mappa, cső vagy eszköz"
std::string SourceNotRegular(const std::string& source);
// The source's bytes are of no format a run reads.
std::string SourceNotAPicture(const std::string& source);

// "nem sikerült létrehozni a munkamappát a(z) '<folder>' mappában: " and the
// file system's text.
std::string WorkFolderNotMade(const std::string& folder, const converter::Fault& error);

// "a futás munkamappáját ('<folder>') munka közben kicserélték: a futás
// leállt, és a munkamappán kívül egyetlen fájlhoz sem nyúlt"
std::string WorkFolderReplaced(const std::string& folder);

// "egyetlen kimeneti fájl sem készült el"
std::string NothingMade();

// "a futás megszakadt (<what>): az ideiglenes fájlok törölve, a már
// elkészült <made> kimeneti fájl megmaradt" (", kimeneti fájl nem készült"
// when none was made).
std::string Interrupted(platform::Interruption interruption, size_t made);

// "nem sikerült létrehozni a kimeneti mappát: " and the file system's text.
std::string FolderNotMade(const converter::Fault& error);

// "a(z) '<source>' forrásfájlt felülírná a(z) '<path>' kimeneti fájl"
std::string SourceOverwritten(const pipeline::stop::SourceOverwritten& stop);

// "a(z) '<path>' és a(z) '<other path>' kimeneti fájl ugyanaz a fájl, az
// egyik felülírná a másikat"
std::string FilesClash(const pipeline::stop::FilesClash& stop);

// What the user can do about two files that clash: `how_to_skip_favicon`
// (the program's own way) + ", vagy nevezd át a forrásfájlt".
std::string FilesClashWhatToDo(const std::string& how_to_skip_favicon);

// The error of a step that prepares the working image, wrapped in the
// step's own words: "hiba az ICO feldolgozása során: " and the operation's
// error. An output step has no such words: then the error alone.
std::string StepError(pipeline::Step step, const converter::Fault& error);

// The error of the preparing step that stopped a run (its step and error):
// StepError, and for the dark source's step that again wrapped in "hiba a
// sötét forráskép ('<dark source>') feldolgozása során: " (a background
// picture's source likewise).
std::string StopStepError(const pipeline::stop::StepFailed& stop);

// Whether StepError has words of its own for `step`: the steps that prepare
// the working image have, the output steps have not.
bool StepErrorHasWords(pipeline::Step step);

// "a(z) '<source>' forráskép túl nagy (20000x20): meghaladja az ImageMagick
// korlátját (MAGICK_WIDTH_LIMIT=16384)": a source beyond a size limit.
std::string SourceTooLarge(const pipeline::stop::SourceTooLarge& stop);

}  // namespace messages
