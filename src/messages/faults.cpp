/*
 * Turns a converter::Fault into one Hungarian sentence by visiting its kind. Kinds without facts
 * have a fixed text; the others weave in paths, image numbers, tool output or a platform cause
 * worded by PlatformError. A kind that wraps another fault gets the inner text through InnerText,
 * which calls FaultText again, so nested faults are worded by the same table. The results start in
 * lower case and have no full stop, which lets them stand inside one another and inside a caller's
 * frame.
 */
#include "messages/faults.h"

#include <chrono>
#include <cstdint>

#include "converter/invocation.h"
#include "messages/platform_error.h"
#include "platform/overloaded.h"

namespace messages {
namespace {

// "4 GiB", "512 MiB".
std::string MemoryText(int64_t bytes) {
  // The bound is expected not to be negative: the cast would turn a negative one into a huge
  // number.
  const auto value = static_cast<uint64_t>(bytes);
  // Only an exact multiple of 1 GiB is said in GiB: 4 << 30 gives "4 GiB", while one and a half
  // GiB falls through to "1536 MiB", so no fraction is lost.
  if (value >= (1ULL << 30) && value % (1ULL << 30) == 0) return std::to_string(value >> 30) + " GiB";
  // The shift rounds down to whole MiB, so a bound below 1 MiB would read "0 MiB".
  return std::to_string(value >> 20) + " MiB";
}

// An absent inner fault gives an empty text instead of being dereferenced, so the sentence around
// it simply has nothing in that place.
std::string InnerText(const converter::InnerFault& inner) { return inner ? FaultText(*inner) : std::string(); }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// "az ImageMagick 10 perc után sem végzett, ezért leállítottuk", with the
// bound in whole minutes, or else in seconds; 0 seconds: the image steps'.
std::string TimedOut(const std::string& tool, int64_t seconds) {
  // A fault that carries no bound of its own falls back on the limit of the image steps, converted
  // to seconds so that both cases share the wording below.
  if (seconds <= 0) seconds = std::chrono::seconds(converter::kImageStepTimeLimit).count();
  // 600 seconds divide evenly and read "10 perc"; 90 leave 30 over and read "90 másodperc", not a
  // rounded minute.
  const std::string bound =
      seconds % 60 == 0 ? std::to_string(seconds / 60) + " perc" : std::to_string(seconds) + " másodperc";
  // The article is fixed as "az", which Hungarian uses before a vowel sound. It fits ImageMagick
  // and rsvg-convert; a tool whose name starts with a consonant sound would need "a".
  return "az " + tool + " " + bound + " után sem végzett, ezért leállítottuk";
}

}  // namespace

std::string FaultText(const converter::Fault& fault) {
  namespace kind = converter::fault;
  using Text = std::string;
  // The handlers all return std::string, as std::visit requires one type, hence the Text(...)
  // around plain literals. Without a catch-all, a new kind of fault must be given its sentence
  // here before the program compiles. None and Stopped give an empty text, so a caller cannot tell
  // these two apart by the sentence.
  return std::visit(
      platform::Overloaded{
          [](const kind::None&) { return Text(); },
          [](const kind::Stopped&) { return Text(); },
          [](const kind::System& f) { return PlatformError(f.cause); },
          [](const kind::Unreadable&) { return Text("a fájl nem olvasható"); },
          [](const kind::Empty&) { return Text("a fájl üres"); },
          [](const kind::NotPngData&) { return Text("a fájl nem PNG formátumú"); },
          [](const kind::NotIcoData&) { return Text("a fájl nem ICO formátumú"); },
          [](const kind::PngCut&) { return Text("a PNG fájl csonka"); },
          [](const kind::IcoCut&) { return Text("az ICO fájl csonka"); },
          [](const kind::BmpCut&) { return Text("a BMP fájl csonka"); },
          [](const kind::PngChunkNameBad&) { return Text("a PNG fájlban hibás nevű blokk áll"); },
          [](const kind::PngChunkTooLong&) { return Text("a PNG fájlban túl hosszú blokk áll"); },
          [](const kind::PngIhdrNotFirst&) { return Text("a PNG fájl nem IHDR blokkal kezdődik"); },
          [](const kind::PngIhdrBad&) { return Text("a PNG fájl IHDR blokkja hibás"); },
          [](const kind::PngIhdrTwice&) { return Text("a PNG fájlban több IHDR blokk áll"); },
          [](const kind::PngCriticalChunkUnknown& f) {
            return "a PNG fájlban ismeretlen kritikus blokk áll: " + f.chunk;
          },
          [](const kind::PngIdatApart&) { return Text("a PNG fájl IDAT blokkjai nem egymás után állnak"); },
          [](const kind::PngIdatMissing&) { return Text("a PNG fájlban nincs IDAT blokk"); },
          [](const kind::PngDataAfterIend&) { return Text("a PNG fájlban adat áll az IEND blokk után"); },
          [](const kind::IcoWithoutImages&) { return Text("az ICO fájl egy képet sem tartalmaz"); },
          [](const kind::IcoListCut&) { return Text("az ICO fájl csonka: a képek listája nem fér el benne"); },
          [](const kind::IcoImageCut& f) {
            // The image number is printed as held, with no offset added: image = 3 reads "3. kép".
            return "az ICO fájl csonka: a(z) " + std::to_string(f.image) + ". kép túlnyúlik a fájl végén";
          },
          [](const kind::IcoImageMissing& f) { return "az ICO fájlnak nincs " + std::to_string(f.image) + ". képe"; },
          [](const kind::IcoImageEmpty& f) { return "az ICO fájl " + std::to_string(f.image) + ". képe üres"; },
          [](const kind::IcoImageBroken& f) {
            return "az ICO fájl " + std::to_string(f.image) + ". képe: " + InnerText(f.inner);
          },
          [](const kind::IcoChanged&) { return Text("az ICO fájl megváltozott olvasás közben"); },
          [](const kind::NotPngImage&) { return Text("a fájl nem PNG kép"); },
          [](const kind::NotIcoImage&) { return Text("a fájl nem ICO ikon"); },
          [](const kind::NotBmpImage&) { return Text("a fájl nem BMP kép"); },
          [](const kind::FileUnreadable& f) {
            return "a(z) " + Quoted(f.path) + " fájl nem olvasható: " + PlatformError(f.cause);
          },
          [](const kind::FileNotCreated& f) {
            return "a(z) " + Quoted(f.path) + " fájl nem hozható létre: " + PlatformError(f.cause);
          },
          [](const kind::FileNotWritten& f) {
            return "a(z) " + Quoted(f.path) + " fájl nem írható: " + PlatformError(f.cause);
          },
          [](const kind::NotRemovedAfter& f) {
            // Two failures in one sentence: `inner` is what went wrong first, `cause` is only why
            // the removal afterwards failed.
            return InnerText(f.inner) + "; törölni sem sikerült: " + PlatformError(f.cause);
          },
          [](const kind::NotAnIcoFile& f) { return "a(z) " + Quoted(f.path) + " nem ICO fájl"; },
          [](const kind::FileCut& f) { return "a(z) " + Quoted(f.path) + " csonka"; },
          [](const kind::OutputMissing& f) {
            return "az ImageMagick sikeresen végzett, de nem hozta létre a(z) " + Quoted(f.path) + " fájlt";
          },
          [](const kind::OutputUnreadable& f) {
            return "a(z) " + Quoted(f.path) + " fájl nem olvasható vissza: " + PlatformError(f.cause);
          },
          [](const kind::OutputBroken& f) {
            const std::string what =
                "az ImageMagick hibás fájlt írt: " + Quoted(f.path) + " (" + InnerText(f.inner) + ")";
            // Here `cause` is the result of deleting the broken output, not the reason it was
            // broken. An ok status therefore means the file is gone and the sentence says so;
            // otherwise the reason it is still there follows.
            return f.cause.ok() ? what + ", ezért töröltük"
                                : what + "; törölni sem sikerült: " + PlatformError(f.cause);
          },
          [](const kind::ToolFailed& f) { return PlatformError(f.run.cause) + ": " + f.run.output; },
          [](const kind::ToolNotFound& f) {
            // The tool's output is appended even when it is empty, and the sentence then ends in
            // ": ".
            return "a(z) \"" + f.run.program + "\" program nem található a keresési útvonalon: " + f.run.output;
          },
          [](const kind::ToolOutOfMemory& f) {
            // The bound comes from the fault itself, so the sentence names the limit this run had.
            // The platform's own text is kept in brackets, since the same limit can show up as a
            // signal or as an exit status.
            return "a(z) \"" + f.run.program + "\" elérte a futásonként engedett " + MemoryText(f.bound) +
                   " memóriát (" + PlatformError(f.run.cause) + "): " + f.run.output;
          },
          [](const kind::ToolTimedOut& f) { return TimedOut(f.run.tool, f.seconds) + ": " + f.run.output; },
          [](const kind::NoIconSizes&) { return Text("az ICO fájlhoz legalább egy méret kell"); },
          [](const kind::NotMovedIntoPlace& f) {
            return "a(z) " + Quoted(f.path) + " nem tehető a helyére: " + PlatformError(f.cause);
          },
      },
      fault);
}

}  // namespace messages
