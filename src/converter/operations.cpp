#include "converter/operations.h"

#include <algorithm>

#include "converter/names.h"

namespace converter {
namespace {

// ImageMagick reads an argument that begins with "-" as an option, so a
// relative path such as "-logo.png" would change the command instead of
// naming a file. Such a path is given as "./-logo.png", which names the same
// file; every other path goes in exactly as it was given.
std::string PathArgument(const std::string& path) {
  if (!path.empty() && path[0] == '-') return "./" + path;
  return path;
}

}  // namespace

platform::Status extractLargestFromICO(const InvocationContext& context, const std::string& input,
                                       const std::string& output, bool verbose) {
  return RunMagick(context, {PathArgument(input) + "[0]", PathArgument(output)}, verbose);
}

platform::Status makeTransparent(const InvocationContext& context, const std::string& input,
                                 const std::string& output, bool verbose) {
  return RunMagick(context, {PathArgument(input), "-fuzz", "20%", "-transparent", "white", PathArgument(output)}, verbose);
}

platform::Status trimAndAddMargin(const InvocationContext& context, const std::string& input,
                                  const std::string& output, int64_t margin, bool verbose) {
  return RunMagick(context,
                   {"-background", "transparent", PathArgument(input), "-trim", "+repage", "-bordercolor", "transparent",
                    "-border", std::to_string(margin), PathArgument(output)},
                   verbose);
}

platform::Status createICO(const InvocationContext& context, const std::string& input, const std::string& output,
                           std::span<const int64_t> sizes, bool verbose) {
  if (sizes.empty()) return platform::Status::Error("az ICO fájlhoz legalább egy méret kell");
  const int64_t largest = *std::max_element(sizes.begin(), sizes.end());
  std::string size_list;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) size_list += ",";
    size_list += std::to_string(sizes[i]);
  }
  const std::string geometry = SizeText(largest, largest);
  return RunMagick(context,
                   {"-background", "transparent", PathArgument(input), "-resize", geometry, "-gravity", "center", "-extent",
                    geometry, "-define", "icon:auto-resize=" + size_list, PathArgument(output)},
                   verbose);
}

platform::Status createPNG(const InvocationContext& context, const std::string& input, const std::string& output,
                           int64_t width, int64_t height, bool verbose) {
  const std::string geometry = SizeText(width, height);
  return RunMagick(context,
                   {"-background", "transparent", PathArgument(input), "-resize", geometry, "-gravity", "center", "-extent",
                    geometry, PathArgument(output)},
                   verbose);
}

}  // namespace converter
