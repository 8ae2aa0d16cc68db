/*
 * Words the result of one step's file. MadeLine chooses by step and voice and hands bitmaps and
 * extracted images to their own functions, while OwnArtLine and OutputFailedLine are asked for
 * separately. An empty optional means there is no line to print, which differs from an empty line.
 */
#include "messages/output_lines.h"

#include "converter/names.h"
#include "messages/faults.h"
#include "platform/paths.h"

namespace messages {

std::optional<std::string> MadeLine(const pipeline::StepFile& file, Voice voice) {
  const bool console = voice == Voice::kConsole;
  if (pipeline::IsIcon(file.step)) return "  Létrehozva: " + (console ? file.path : platform::paths::Base(file.path));
  if (pipeline::IsBitmap(file.step)) return BitmapMadeLine(file);
  // The voice is part of the condition, so an extraction in the log falls through to no line, as
  // trimming does in both voices.
  if (file.step == pipeline::Step::kExtractIcon && console) return ExtractedLine(file);
  return std::nullopt;
}

std::string ExtractedLine(const pipeline::StepFile& file) {
  // One missing number is enough for the general words, since the detailed line needs the place
  // and both sides.
  if (file.ico_image <= 0 || file.width <= 0 || file.height <= 0) return "  Kinyerve: az ICO legnagyobb képe";
  return "  Kinyerve: " + converter::SizeText(file.width, file.height) + " px-es kép, az ICO " +
         std::to_string(file.ico_image) + ". képe (" + std::to_string(file.ico_images) + " közül)";
}

std::optional<std::string> OwnArtLine(const pipeline::StepFile& file) {
  if (!pipeline::IsIcon(file.step) || file.own_art_sizes.empty()) return std::nullopt;
  std::string sizes;
  for (const int64_t size : file.own_art_sizes) {
    sizes += (sizes.empty() ? "" : ", ") + converter::SizeText(size, size);
  }
  return "  A forrás saját képeiből: " + sizes;
}

std::string BitmapMadeLine(const pipeline::StepFile& file) {
  // A scaling of 0 means none was set: 96 DPI alone gives "96 DPI", while 150 with 144 DPI gives
  // "150% (144 DPI)".
  const std::string scale = file.scaling > 0 ? std::to_string(file.scaling) + "% (" + std::to_string(file.dpi) + " DPI)"
                                             : std::to_string(file.dpi) + " DPI";
  return "  " + converter::SizeText(file.width, file.height) + " @ " + scale + ": " + platform::paths::Base(file.path);
}

std::string OutputFailedLine(const pipeline::StepFile& file, const converter::Fault& error) {
  if (pipeline::IsIcon(file.step)) return "  Hiba: " + FaultText(error);
  return "  Hiba (" + converter::SizeText(file.width, file.height) + "): " + FaultText(error);
}

}  // namespace messages
