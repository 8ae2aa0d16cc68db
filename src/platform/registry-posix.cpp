/*
 * Both lookups ignore their arguments and return nothing, as the Windows ones do for a missing
 * key.
 */
#include "platform/registry.h"

namespace platform {

std::optional<std::string> ReadLocalMachineString(const std::string&, const std::string&) { return std::nullopt; }

std::optional<std::string> ReadRegistryString(RegistryRoot, RegistryView, const std::string&, const std::string&) {
  return std::nullopt;
}

}  // namespace platform
