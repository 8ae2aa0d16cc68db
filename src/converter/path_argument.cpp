#include "converter/path_argument.h"

#include "converter/image_signature.h"
#include "converter/names.h"
#include "platform/paths.h"

namespace converter {

std::string PathArgument(const std::string& path) {
  const bool relative = !platform::paths::IsAbs(path) && platform::paths::VolumeName(path).empty();
  const bool read_otherwise =
      !path.empty() && (path[0] == '-' || path[0] == '@' || path.find(':') != std::string::npos);
  if (relative && read_otherwise) return "./" + path;
  return path;
}

std::string ImageInputArgument(const std::string& path) {
  const std::string_view coder = CoderOf(FormatOfExtension(Extension(path)));
  if (coder.empty()) return PathArgument(path);
  return std::string(coder) + ":" + PathArgument(path);
}

}  // namespace converter
