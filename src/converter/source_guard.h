// Protection of the user's source file: no output or intermediate file of a
// run may be the source itself (an ICO source converted into its own folder
// would otherwise be overwritten by the application icon, then removed).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace converter {

// The first of `planned` that names the same file as `source`, compared as
// the file system does (letter case, links: platform::NameOneFile), or
// nothing.
std::optional<std::string> FindSourceCollision(const std::string& source, const std::vector<std::string>& planned);

}  // namespace converter
