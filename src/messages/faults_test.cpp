/*
 * Checks the wording of FaultText against a table of faults and complete expected sentences. The
 * faults and platform statuses are built by hand, so no file is touched and no tool is run. Kinds
 * with more than one wording have a row for each branch: output removed or not, a time bound in
 * minutes, in seconds or left out, a memory bound in GiB or MiB.
 */
#include "messages/faults.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using converter::Fault;
namespace fault = converter::fault;

// Every kind that names facts, with the facts it names; the kinds that name
// none are checked with the operations that find them (converter/).
TEST(FaultsTest, TheFactsEachKindNames) {
  // The status speaks of "x" while the rows use paths such as "x.png", so an expected text shows
  // which part came from the fault and which from its cause. PlatformError passes the text of
  // `denied` through unchanged, but replaces that of `batch_argument` with a Hungarian sentence
  // built from its path and argument.
  const platform::Status denied =
      platform::Status::Failure(platform::ErrorKind::kPermissionDenied, "open x: permission denied").WithPath("x");
  // An argument cmd.exe cannot pass on: the platform says it neutrally, messages in its own words.
  const platform::Status batch_argument =
      platform::Status::Failure(platform::ErrorKind::kInvalidArgument, "batch file argument 2 holds LF")
          .WithPath("C:\\im\\magick.bat")
          .WithArgument(2, "\n");
  // The inner fault for the wrapping kinds. Its text is fixed and short, so the expected sentences
  // show plainly where the nested part starts and ends.
  const Fault cut = fault::PngCut{};
  // Paired below with the output "bad\n" to give "exit status 3: bad\n": the tool's closing line
  // break is kept, not trimmed.
  const auto exit_status_3 =
      platform::Status::Failure(platform::ErrorKind::kExitStatus, "exit status 3").WithExitStatus(3);
  // Fields left out of a row keep their defaults, and some rows depend on that. OutputBroken
  // without a cause has an ok status and so reads as removed; ToolTimedOut without seconds has 0
  // and so reads "10 perc". Designated initialisers must follow the order in which the fields are
  // declared. The memory bounds are shifted as LL values because 4 << 30 does not fit a 32-bit
  // int.
  const struct {
    Fault fault;
    // Compared as a whole, so the rows with empty tool output also fix the ": " that is left at
    // the end of the sentence.
    std::string text;
  } cases[] = {
      {Fault::None(), ""},
      {fault::Stopped{}, ""},
      {Fault::System(denied), "open x: permission denied"},
      {Fault::System(batch_argument),
       "a(z) \"C:\\im\\magick.bat\" parancsfájl nem indítható: a(z) 2. argumentuma olyan karaktert tartalmaz, "
       "amelyet a parancsértelmező nem tud átadni (LF)"},
      {fault::PngCriticalChunkUnknown{.chunk = "CgBI"}, "a PNG fájlban ismeretlen kritikus blokk áll: CgBI"},
      {fault::IcoImageCut{.image = 3}, "az ICO fájl csonka: a(z) 3. kép túlnyúlik a fájl végén"},
      {fault::IcoImageMissing{.image = 2}, "az ICO fájlnak nincs 2. képe"},
      {fault::IcoImageEmpty{.image = 1}, "az ICO fájl 1. képe üres"},
      {fault::IcoImageBroken{.image = 2, .inner = Fault::Inner(cut)}, "az ICO fájl 2. képe: a PNG fájl csonka"},
      {fault::FileUnreadable{.path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem olvasható: open x: permission denied"},
      {fault::FileNotCreated{.path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem hozható létre: open x: permission denied"},
      {fault::FileNotWritten{.path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem írható: open x: permission denied"},
      {fault::NotRemovedAfter{.inner = Fault::Inner(cut), .cause = denied},
       "a PNG fájl csonka; törölni sem sikerült: open x: permission denied"},
      {fault::NotAnIcoFile{.path = "a.ico"}, "a(z) 'a.ico' nem ICO fájl"},
      {fault::FileCut{.path = "a.ico"}, "a(z) 'a.ico' csonka"},
      {fault::OutputMissing{.path = "o.png"},
       "az ImageMagick sikeresen végzett, de nem hozta létre a(z) 'o.png' fájlt"},
      {fault::OutputUnreadable{.path = "o.png", .cause = denied},
       "a(z) 'o.png' fájl nem olvasható vissza: open x: permission denied"},
      {fault::OutputBroken{.path = "o.png", .inner = Fault::Inner(cut)},
       "az ImageMagick hibás fájlt írt: 'o.png' (a PNG fájl csonka), ezért töröltük"},
      {fault::OutputBroken{.path = "o.png", .inner = Fault::Inner(cut), .cause = denied},
       "az ImageMagick hibás fájlt írt: 'o.png' (a PNG fájl csonka); törölni sem sikerült: open x: permission "
       "denied"},
      {fault::ToolFailed{{.program = "magick", .output = "bad\n", .cause = exit_status_3}}, "exit status 3: bad\n"},
      {fault::ToolFailed{{.program = "C:\\im\\magick.bat", .output = "", .cause = batch_argument}},
       "a(z) \"C:\\im\\magick.bat\" parancsfájl nem indítható: a(z) 2. argumentuma olyan karaktert tartalmaz, "
       "amelyet a parancsértelmező nem tud átadni (LF): "},
      {fault::ToolNotFound{{.program = "magick", .output = ""}},
       "a(z) \"magick\" program nem található a keresési útvonalon: "},
      {fault::ToolOutOfMemory{.run = {.program = "magick",
                                      .output = "out\n",
                                      .cause = platform::Status::Failure(platform::ErrorKind::kMemoryLimit,
                                                                         "signal: Killed")},
                              .bound = 4LL << 30},
       "a(z) \"magick\" elérte a futásonként engedett 4 GiB memóriát (signal: Killed): out\n"},
      {fault::ToolOutOfMemory{
           .run = {.program = "rsvg-convert",
                   .cause =
                       platform::Status::Failure(platform::ErrorKind::kMemoryLimit, "exit status 1").WithExitStatus(1)},
           .bound = 512LL << 20},
       "a(z) \"rsvg-convert\" elérte a futásonként engedett 512 MiB memóriát (exit status 1): "},
      {fault::ToolTimedOut{.run = {.tool = "rsvg-convert", .output = "x"}},
       "az rsvg-convert 10 perc után sem végzett, ezért leállítottuk: x"},
      // The bound the run had: whole minutes, or seconds.
      {fault::ToolTimedOut{.run = {.tool = "rsvg-convert", .output = "x"}, .seconds = 60},
       "az rsvg-convert 1 perc után sem végzett, ezért leállítottuk: x"},
      {fault::ToolTimedOut{.run = {.tool = "rsvg-convert", .output = ""}, .seconds = 90},
       "az rsvg-convert 90 másodperc után sem végzett, ezért leállítottuk: "},
      {fault::NotMovedIntoPlace{.path = "out/logo.ico", .cause = denied},
       "a(z) 'out/logo.ico' nem tehető a helyére: open x: permission denied"},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch. The printed index is that of the
  // fault's kind, not of the row, so the two OutputBroken rows report the same number and are told
  // apart by their texts.
  for (const auto& c : cases) EXPECT_EQ(FaultText(c.fault), c.text) << c.fault.index();
}

}  // namespace
}  // namespace messages
