/*
 * Settles which program name to use from a PATH lookup and at most two version queries.
 */
#include "cli/check_magick.h"

#include "cli/magick_fallback.h"
#include "config/version_query.h"
#include "platform/lookpath.h"

namespace cli {

bool checkImageMagick(std::string* program) {
  if (!platform::LookPath("magick") && ConvertMayStandInForMagick()) {
    const platform::ProcessResult convert = config::RunVersionQuery("convert", {.capture_output = true});
    // A clean exit is not enough, since an unrelated program may also be called "convert".
    if (convert.succeeded() && convert.output.find("ImageMagick") != std::string::npos) {
      *program = "convert";
      return true;
    }
  }
  *program = "magick";
  return config::RunVersionQuery("magick").succeeded();
}

}  // namespace cli
