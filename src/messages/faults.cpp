#include "messages/faults.h"

#include <chrono>
#include <cstdint>

#include "converter/invocation.h"
#include "messages/platform_error.h"

namespace messages {
namespace {

using converter::FaultKind;

// "4 GiB", "512 MiB".
std::string MemoryText(int64_t bytes) {
  const auto value = static_cast<uint64_t>(bytes);
  if (value >= (1ULL << 30) && value % (1ULL << 30) == 0) return std::to_string(value >> 30) + " GiB";
  return std::to_string(value >> 20) + " MiB";
}

std::string Inner(const converter::Fault& fault) { return fault.inner ? FaultText(*fault.inner) : std::string(); }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// "az ImageMagick 10 perc után sem végzett, ezért leállítottuk", with the
// bound in whole minutes, or else in seconds; 0 seconds: the image steps'.
std::string TimedOut(const std::string& tool, int64_t seconds) {
  if (seconds <= 0) seconds = std::chrono::seconds(converter::kImageStepTimeLimit).count();
  const std::string bound =
      seconds % 60 == 0 ? std::to_string(seconds / 60) + " perc" : std::to_string(seconds) + " másodperc";
  return "az " + tool + " " + bound + " után sem végzett, ezért leállítottuk";
}

}  // namespace

std::string FaultText(const converter::Fault& fault) {
  const std::string number = std::to_string(fault.number);
  const std::string cause = PlatformError(fault.cause);
  switch (fault.kind) {
    case FaultKind::kNone:
    case FaultKind::kStopped: return "";
    case FaultKind::kSystem: return cause;
    case FaultKind::kUnreadable: return "a fájl nem olvasható";
    case FaultKind::kEmpty: return "a fájl üres";
    case FaultKind::kNotPngData: return "a fájl nem PNG formátumú";
    case FaultKind::kNotIcoData: return "a fájl nem ICO formátumú";
    case FaultKind::kPngCut: return "a PNG fájl csonka";
    case FaultKind::kIcoCut: return "az ICO fájl csonka";
    case FaultKind::kBmpCut: return "a BMP fájl csonka";
    case FaultKind::kPngChunkNameBad: return "a PNG fájlban hibás nevű blokk áll";
    case FaultKind::kPngChunkTooLong: return "a PNG fájlban túl hosszú blokk áll";
    case FaultKind::kPngIhdrNotFirst: return "a PNG fájl nem IHDR blokkal kezdődik";
    case FaultKind::kPngIhdrBad: return "a PNG fájl IHDR blokkja hibás";
    case FaultKind::kPngIhdrTwice: return "a PNG fájlban több IHDR blokk áll";
    case FaultKind::kPngCriticalChunkUnknown: return "a PNG fájlban ismeretlen kritikus blokk áll: " + fault.detail;
    case FaultKind::kPngIdatApart: return "a PNG fájl IDAT blokkjai nem egymás után állnak";
    case FaultKind::kPngIdatMissing: return "a PNG fájlban nincs IDAT blokk";
    case FaultKind::kPngDataAfterIend: return "a PNG fájlban adat áll az IEND blokk után";
    case FaultKind::kIcoWithoutImages: return "az ICO fájl egy képet sem tartalmaz";
    case FaultKind::kIcoListCut: return "az ICO fájl csonka: a képek listája nem fér el benne";
    case FaultKind::kIcoImageCut: return "az ICO fájl csonka: a(z) " + number + ". kép túlnyúlik a fájl végén";
    case FaultKind::kIcoImageMissing: return "az ICO fájlnak nincs " + number + ". képe";
    case FaultKind::kIcoImageEmpty: return "az ICO fájl " + number + ". képe üres";
    case FaultKind::kIcoImageBroken: return "az ICO fájl " + number + ". képe: " + Inner(fault);
    case FaultKind::kIcoChanged: return "az ICO fájl megváltozott olvasás közben";
    case FaultKind::kNotPngImage: return "a fájl nem PNG kép";
    case FaultKind::kNotIcoImage: return "a fájl nem ICO ikon";
    case FaultKind::kNotBmpImage: return "a fájl nem BMP kép";
    case FaultKind::kFileUnreadable: return "a(z) " + Quoted(fault.path) + " fájl nem olvasható: " + cause;
    case FaultKind::kFileNotCreated: return "a(z) " + Quoted(fault.path) + " fájl nem hozható létre: " + cause;
    case FaultKind::kFileNotWritten: return "a(z) " + Quoted(fault.path) + " fájl nem írható: " + cause;
    case FaultKind::kNotRemovedAfter: return Inner(fault) + "; törölni sem sikerült: " + cause;
    case FaultKind::kNotAnIcoFile: return "a(z) " + Quoted(fault.path) + " nem ICO fájl";
    case FaultKind::kFileCut: return "a(z) " + Quoted(fault.path) + " csonka";
    case FaultKind::kOutputMissing:
      return "az ImageMagick sikeresen végzett, de nem hozta létre a(z) " + Quoted(fault.path) + " fájlt";
    case FaultKind::kOutputUnreadable: return "a(z) " + Quoted(fault.path) + " fájl nem olvasható vissza: " + cause;
    case FaultKind::kOutputBroken: {
      const std::string what = "az ImageMagick hibás fájlt írt: " + Quoted(fault.path) + " (" + Inner(fault) + ")";
      return fault.cause.ok() ? what + ", ezért töröltük" : what + "; törölni sem sikerült: " + cause;
    }
    case FaultKind::kToolFailed: return cause + ": " + fault.output;
    case FaultKind::kToolNotFound:
      return "a(z) \"" + fault.program + "\" program nem található a keresési útvonalon: " + fault.output;
    case FaultKind::kToolOutOfMemory:
      return "a(z) \"" + fault.program + "\" elérte a futásonként engedett " + MemoryText(fault.number) +
             " memóriát (" + cause + "): " + fault.output;
    case FaultKind::kToolTimedOut: return TimedOut(fault.tool, fault.number) + ": " + fault.output;
    case FaultKind::kNoIconSizes: return "az ICO fájlhoz legalább egy méret kell";
    case FaultKind::kNotMovedIntoPlace: return "a(z) " + Quoted(fault.path) + " nem tehető a helyére: " + cause;
  }
  return "";
}

}  // namespace messages
