/*
 * Turns a path into the argument an image tool is given, in three layers: ChildPath() picks the
 * bare, absolute or unchanged form, PathArgument() guards a relative one with "./", and
 * ImageInputArgument() puts the coder in front.
 */
#include "converter/path_argument.h"

#include "converter/image_signature.h"
#include "converter/names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/work_folder.h"

namespace converter {

std::string ChildPath(const InvocationContext& context, const std::string& path) {
  if (context.RunFolder == nullptr) return path;
  namespace paths = platform::paths;
  if (!path.empty() && paths::Dir(path) == paths::Clean(context.RunFolder->path())) return paths::Base(path);
  // Without this process's folder a relative path names nothing here
  // either: the tool is told it as given, and finds nothing.
  std::string absolute;
  if (!platform::AbsolutePath(path, &absolute).ok()) return path;
  return absolute;
}

std::string PathArgument(const InvocationContext& context, const std::string& path) {
  const std::string named = ChildPath(context, path);
  // A path with a volume but no root, such as "C:logo.png" on Windows, is not absolute, yet "./"
  // in front would make it another path, so it does not count as relative.
  const bool relative = !platform::paths::IsAbs(named) && platform::paths::VolumeName(named).empty();
  const bool read_otherwise =
      !named.empty() && (named[0] == '-' || named[0] == '@' || named.find(':') != std::string::npos);
  if (relative && read_otherwise) return "./" + named;
  return named;
}

std::string ImageInputArgument(const InvocationContext& context, const std::string& path) {
  const std::string_view coder = CoderOf(FormatOfExtension(Extension(path)));
  // An empty coder must not leave a bare ":" in front of the path.
  if (coder.empty()) return PathArgument(context, path);
  return std::string(coder) + ":" + PathArgument(context, path);
}

}  // namespace converter
