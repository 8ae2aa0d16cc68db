/*
 * Builds a child's environment list in two passes: the parent's entries are kept in order unless a
 * replacing variable names them, then the defaults are appended after them. Both passes match
 * names through one comparison, so letter case counts alike in each.
 */
#include "platform/child_environment.h"

#include "platform/ascii.h"

namespace platform {
namespace {

// The name of a "NAME=value" entry. Windows keeps entries such as
// "=C:=C:\dir" whose name starts with "=": the first "=" after the first
// character ends the name.
std::string EntryName(const std::string& entry) {
  // Starting at 1 makes "=C:=C:\dir" yield "=C:"; without a later "=", npos makes the whole entry
  // the name.
  const size_t equals = entry.find('=', 1);
  return entry.substr(0, equals);
}

}  // namespace

std::vector<std::string> WithEnvironmentDefaults(const std::vector<std::string>& current,
                                                 const std::vector<EnvironmentDefault>& defaults, bool ignore_case) {
  const auto named = [ignore_case](const std::string& entry, const std::string& name) {
    const std::string own = EntryName(entry);
    return ignore_case ? ToLowerAscii(own) == ToLowerAscii(name) : own == name;
  };
  std::vector<std::string> merged;
  for (const std::string& entry : current) {
    bool replaced = false;
    for (const EnvironmentDefault& variable : defaults)
      replaced = replaced || (variable.replaces && named(entry, variable.name));
    if (!replaced) merged.push_back(entry);
  }
  for (const EnvironmentDefault& variable : defaults) {
    bool present = false;
    // Only the name counts, so an entry with an empty value, such as "TMP=", still keeps a
    // non-replacing default out.
    for (const std::string& entry : current) present = present || named(entry, variable.name);
    if (variable.replaces || !present) merged.push_back(variable.name + "=" + variable.value);
  }
  return merged;
}

std::vector<EnvironmentDefault> TemporaryFolderVariables(const std::string& folder) {
  std::vector<EnvironmentDefault> variables;
  for (const char* name : {"MAGICK_TEMPORARY_PATH", "TMPDIR", "TMP", "TEMP"}) variables.push_back({name, folder, true});
  return variables;
}

}  // namespace platform
