#include "tools/imagemagick_check.h"

#include <mutex>
#include <optional>
#include <utility>

#include "platform/lookpath.h"
#include "tools/version_query.h"

namespace tools {
namespace {

// Whether ImageMagick 6's "convert" may stand in for a missing "magick".
// Many Linux distributions ship only version 6; on Windows convert.exe is
// the system's file-system converter and must never be run. The build sets
// the value for the platform (src/tools/CMakeLists.txt).
constexpr bool kConvertMayStandInForMagick = ORVIK_CONVERT_MAY_STAND_IN_FOR_MAGICK;

}  // namespace

namespace window {

bool CheckImageMagick() {
  const std::string program = FindMagick();
  if (program.empty()) return false;
  return TestMagick(program);
}

struct ImageMagickForRun::RegistryAnswer {
  std::once_flag once;
  std::string candidate;
};

ImageMagickForRun::ImageMagickForRun(MagickSources sources)
    : sources_(std::move(sources)), registry_(std::make_shared<RegistryAnswer>()) {
  sources_.registry = [registry = registry_, lookup = sources_.registry] {
    std::call_once(registry->once, [&] { registry->candidate = lookup(); });
    return registry->candidate;
  };
}

std::string ImageMagickForRun::Find() const { return FindMagickFrom(sources_); }

bool ImageMagickForRun::Check(converter::ImageTool& tool) const {
  const std::string program = Find();
  if (program.empty()) return false;
  return TestMagick(tool, program);
}

std::function<std::string()> ImageMagickForRun::Finder() const {
  return [run = *this] { return run.Find(); };
}

}  // namespace window

namespace console {

bool CheckImageMagickOnPath(converter::ImageTool& tool, std::string* program) {
  if (kConvertMayStandInForMagick && !platform::LookPath("magick")) {
    const platform::ProcessResult convert = RunVersionQuery(tool, "convert", {.capture_output = true});
    if (convert.succeeded() && convert.output.find("ImageMagick") != std::string::npos) {
      *program = "convert";
      return true;
    }
  }
  *program = "magick";
  return RunVersionQuery(tool, "magick").succeeded();
}

}  // namespace console

}  // namespace tools
