#include "cli/source_resolution.h"

#include "converter/names.h"
#include "platform/console.h"
#include "platform/files.h"

namespace cli {
namespace {

void PrintLine(const std::string& line) { platform::WriteStdout(line + "\n"); }

}  // namespace

bool ResolveSource(const std::string& argument, ResolvedSource* source) {
  source->path = argument;
  source->kind = converter::LowerAscii(converter::Extension(argument));

  if (source->kind.empty()) {
    bool found = false;
    for (const char* candidate : {".svg", ".png", ".ico"}) {
      if (platform::StatPath(argument + candidate).exists) {
        source->path = argument + candidate;
        source->kind = candidate;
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
