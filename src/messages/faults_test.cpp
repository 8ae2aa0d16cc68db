#include "messages/faults.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using converter::Fault;
using converter::FaultKind;

// Every kind that names facts, with the facts it names; the kinds that name
// none are checked with the operations that find them (converter/).
TEST(FaultsTest, TheFactsEachKindNames) {
  const platform::Status denied =
      platform::Status::Failure(platform::ErrorKind::kPermissionDenied, "open x: permission denied").WithPath("x");
  // An argument cmd.exe cannot pass on: the platform says it neutrally, messages in its own words.
  const platform::Status batch_argument =
      platform::Status::Failure(platform::ErrorKind::kInvalidArgument, "batch file argument 2 holds LF")
          .WithPath("C:\\im\\magick.bat")
          .WithArgument(2, "\n");
  const Fault cut = Fault::Of(FaultKind::kPngCut);
  const struct {
    Fault fault;
    std::string text;
  } cases[] = {
      {Fault::None(), ""},
      {Fault::Of(FaultKind::kStopped), ""},
      {Fault::System(denied), "open x: permission denied"},
      {Fault::System(batch_argument),
       "a(z) \"C:\\im\\magick.bat\" parancsfájl nem indítható: a(z) 2. argumentuma olyan karaktert tartalmaz, "
       "amelyet a parancsértelmező nem tud átadni (LF)"},
      {{.kind = FaultKind::kPngCriticalChunkUnknown, .detail = "CgBI"},
       "a PNG fájlban ismeretlen kritikus blokk áll: CgBI"},
      {{.kind = FaultKind::kIcoImageCut, .number = 3}, "az ICO fájl csonka: a(z) 3. kép túlnyúlik a fájl végén"},
      {{.kind = FaultKind::kIcoImageMissing, .number = 2}, "az ICO fájlnak nincs 2. képe"},
      {{.kind = FaultKind::kIcoImageEmpty, .number = 1}, "az ICO fájl 1. képe üres"},
      {{.kind = FaultKind::kIcoImageBroken, .number = 2, .inner = Fault::Inner(cut)},
       "az ICO fájl 2. képe: a PNG fájl csonka"},
      {{.kind = FaultKind::kFileUnreadable, .path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem olvasható: open x: permission denied"},
      {{.kind = FaultKind::kFileNotCreated, .path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem hozható létre: open x: permission denied"},
      {{.kind = FaultKind::kFileNotWritten, .path = "x.png", .cause = denied},
       "a(z) 'x.png' fájl nem írható: open x: permission denied"},
      {{.kind = FaultKind::kNotRemovedAfter, .cause = denied, .inner = Fault::Inner(cut)},
       "a PNG fájl csonka; törölni sem sikerült: open x: permission denied"},
      {{.kind = FaultKind::kNotAnIcoFile, .path = "a.ico"}, "a(z) 'a.ico' nem ICO fájl"},
      {{.kind = FaultKind::kFileCut, .path = "a.ico"}, "a(z) 'a.ico' csonka"},
      {{.kind = FaultKind::kOutputMissing, .path = "o.png"},
       "az ImageMagick sikeresen végzett, de nem hozta létre a(z) 'o.png' fájlt"},
      {{.kind = FaultKind::kOutputUnreadable, .path = "o.png", .cause = denied},
       "a(z) 'o.png' fájl nem olvasható vissza: open x: permission denied"},
      {{.kind = FaultKind::kOutputBroken, .path = "o.png", .inner = Fault::Inner(cut)},
       "az ImageMagick hibás fájlt írt: 'o.png' (a PNG fájl csonka), ezért töröltük"},
      {{.kind = FaultKind::kOutputBroken, .path = "o.png", .cause = denied, .inner = Fault::Inner(cut)},
       "az ImageMagick hibás fájlt írt: 'o.png' (a PNG fájl csonka); törölni sem sikerült: open x: permission "
       "denied"},
      {{.kind = FaultKind::kToolFailed,
        .program = "magick",
        .output = "bad\n",
        .cause = platform::Status::Failure(platform::ErrorKind::kExitStatus, "exit status 3").WithExitStatus(3)},
       "exit status 3: bad\n"},
      {{.kind = FaultKind::kToolFailed, .program = "C:\\im\\magick.bat", .output = "", .cause = batch_argument},
       "a(z) \"C:\\im\\magick.bat\" parancsfájl nem indítható: a(z) 2. argumentuma olyan karaktert tartalmaz, "
       "amelyet a parancsértelmező nem tud átadni (LF): "},
      {{.kind = FaultKind::kToolNotFound, .program = "magick", .output = ""},
       "a(z) \"magick\" program nem található a keresési útvonalon: "},
      {{.kind = FaultKind::kToolOutOfMemory,
        .program = "magick",
        .number = 4LL << 30,
        .output = "out\n",
        .cause = platform::Status::Failure(platform::ErrorKind::kMemoryLimit, "signal: Killed")},
       "a(z) \"magick\" elérte a futásonként engedett 4 GiB memóriát (signal: Killed): out\n"},
      {{.kind = FaultKind::kToolOutOfMemory,
        .program = "rsvg-convert",
        .number = 512LL << 20,
        .cause = platform::Status::Failure(platform::ErrorKind::kMemoryLimit, "exit status 1").WithExitStatus(1)},
       "a(z) \"rsvg-convert\" elérte a futásonként engedett 512 MiB memóriát (exit status 1): "},
      {{.kind = FaultKind::kToolTimedOut, .tool = "rsvg-convert", .output = "x"},
       "az rsvg-convert 10 perc után sem végzett, ezért leállítottuk: x"},
      // The bound the run had: whole minutes, or seconds.
      {{.kind = FaultKind::kToolTimedOut, .tool = "rsvg-convert", .number = 60, .output = "x"},
       "az rsvg-convert 1 perc után sem végzett, ezért leállítottuk: x"},
      {{.kind = FaultKind::kToolTimedOut, .tool = "rsvg-convert", .number = 90, .output = ""},
       "az rsvg-convert 90 másodperc után sem végzett, ezért leállítottuk: "},
      {{.kind = FaultKind::kNotMovedIntoPlace, .path = "out/logo.ico", .cause = denied},
       "a(z) 'out/logo.ico' nem tehető a helyére: open x: permission denied"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultText(c.fault), c.text) << static_cast<int>(c.fault.kind);
}

}  // namespace
}  // namespace messages
