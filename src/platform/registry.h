// Read-only access to the Windows registry. Builds without a registry (POSIX)
// answer "not found" to every query.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The string value `value_name` of the key `subkey` below HKEY_LOCAL_MACHINE.
// The key is opened for querying values only (KEY_QUERY_VALUE), without a
// flag that selects a registry view, and closed again before returning.
// A plain (REG_SZ) or an expandable (REG_EXPAND_SZ) string is accepted and
// taken literally: environment references are not expanded. A missing key or
// value, a value of another type, an empty string and any read failure all
// give nothing.
std::optional<std::string> ReadLocalMachineString(const std::string& subkey, const std::string& value_name);

enum class RegistryRoot { kLocalMachine, kCurrentUser };
// Which of a 64-bit Windows' two registry views a key is read in
// (KEY_WOW64_64KEY, KEY_WOW64_32KEY).
enum class RegistryView { k64Bit, k32Bit };

// The same read below either root, in the view asked for.
std::optional<std::string> ReadRegistryString(RegistryRoot root, RegistryView view, const std::string& subkey,
                                              const std::string& value_name);

}  // namespace platform
