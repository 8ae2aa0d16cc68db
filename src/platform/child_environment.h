// The environment a child process starts with: this process's own, plus
// variables the caller sets only where this process has none of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A variable a child gets unless the parent's environment sets it: the
// user's own setting wins.
struct EnvironmentDefault {
  std::string name;
  std::string value;
};

// `current` ("NAME=value" entries, as the process has them) with every
// default whose name none of them has appended as "NAME=value". Names are
// compared as the platform compares them: `ignore_case` on Windows.
std::vector<std::string> WithEnvironmentDefaults(const std::vector<std::string>& current,
                                                 const std::vector<EnvironmentDefault>& defaults, bool ignore_case);

}  // namespace platform
