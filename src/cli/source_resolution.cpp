#include "cli/source_resolution.h"

#include "cli/print.h"
#include "converter/names.h"
#include "platform/files.h"

namespace cli {

bool ResolveSource(const std::string& argument, std::string* source) {
  if (!converter::Extension(argument).empty()) {
    *source = argument;
    return true;
  }
  for (const char* candidate : {".svg", ".png", ".ico"}) {
    if (platform::StatPath(argument + candidate).exists) {
      *source = argument + candidate;
      return true;
    }
  }
  PrintLine("Hiba: Nem található '" + argument + ".svg', '" + argument + ".png' vagy '" + argument +
            ".ico' fájl!");
  return false;
}

}  // namespace cli
