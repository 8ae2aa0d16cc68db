#include "platform/child_environment.h"

#include "platform/ascii.h"

namespace platform {
namespace {

// The name of a "NAME=value" entry. Windows keeps entries such as
// "=C:=C:\dir" whose name starts with "=": the first "=" after the first
// character ends the name.
std::string EntryName(const std::string& entry) {
  const size_t equals = entry.find('=', 1);
  return entry.substr(0, equals);
}

}  // namespace

std::vector<std::string> WithEnvironmentDefaults(const std::vector<std::string>& current,
                                                 const std::vector<EnvironmentDefault>& defaults, bool ignore_case) {
  std::vector<std::string> merged = current;
  for (const EnvironmentDefault& variable : defaults) {
    bool present = false;
    for (const std::string& entry : current) {
      const std::string name = EntryName(entry);
      present = present || (ignore_case ? ToLowerAscii(name) == ToLowerAscii(variable.name) : name == variable.name);
    }
    if (!present) merged.push_back(variable.name + "=" + variable.value);
  }
  return merged;
}

}  // namespace platform
