#include "cli/check_magick.h"

#include "cli/magick_fallback.h"
#include "platform/lookpath.h"
#include "platform/process.h"

namespace cli {
namespace {

platform::ProcessOptions VersionQueryOptions(bool capture) {
  platform::ProcessOptions options;
  options.capture_output = capture;
  options.timeout = std::chrono::seconds(30);
  options.timeout_text = "az ImageMagick 30 másodperc alatt sem válaszolt a verziólekérdezésre";
  return options;
}

}  // namespace

bool checkImageMagick(std::string* program) {
  if (!platform::LookPath("magick") && ConvertMayStandInForMagick()) {
    const platform::ProcessResult convert = platform::RunProcess("convert", {"-version"}, VersionQueryOptions(true));
    if (convert.succeeded() && convert.output.find("ImageMagick") != std::string::npos) {
      *program = "convert";
      return true;
    }
  }
  *program = "magick";
  return platform::RunProcess("magick", {"-version"}, VersionQueryOptions(false)).succeeded();
}

}  // namespace cli
