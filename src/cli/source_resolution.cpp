#include "cli/source_resolution.h"

#include "cli/print.h"
#include "converter/names.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace cli {

bool ResolveSource(const std::string& argument, ResolvedSource* source) {
  source->path = argument;
  source->lower_extension = platform::ToLowerAscii(converter::Extension(argument));

  if (source->lower_extension.empty()) {
    bool found = false;
    for (const char* candidate : {".svg", ".png", ".ico"}) {
      if (platform::StatPath(argument + candidate).exists) {
        source->path = argument + candidate;
        source->lower_extension = candidate;
        found = true;
        break;
      }
    }
    if (!found) {
      PrintLine("Hiba: Nem található '" + argument + ".svg', '" + argument + ".png' vagy '" + argument +
                ".ico' fájl!");
      return false;
    }
  }

  // Only "does not exist" stops here: for any other failure of the query
  // ImageMagick gets to report what is wrong with the file.
  if (platform::StatPath(source->path).not_exist) {
    PrintLine("Hiba: A '" + source->path + "' fájl nem található!");
    return false;
  }
  return true;
}

}  // namespace cli
