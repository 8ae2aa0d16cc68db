/*
 * Runs the search over a made-up machine, so the order of keys, roots and views is checked without
 * a registry or an installed compiler. Places builds that machine from a map of registry values
 * and an optional ISCC.exe path, and its one folder with a version is kTools. The table test sends
 * each such machine through FindInstalledInnoSetup, and the last test gives InnoSetupAt a path
 * directly.
 */
#include "tools/find_inno_setup.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/paths.h"

namespace tools {
namespace {

using platform::RegistryRoot;
using platform::RegistryView;
using Key = std::tuple<RegistryRoot, RegistryView, std::string, std::string>;

constexpr char kSix[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 6_is1";
constexpr char kSeven[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 7_is1";

// An Inno Setup folder in the platform's form, and its compiler.
const std::string kTools = platform::paths::Join("Tools", "Inno");
// Built from kTools, so it must stay below it: globals of one source file are initialized from top
// to bottom.
const std::string kToolsCompiler = platform::paths::Join(kTools, "ISCC.exe");

// A machine of registry values and one ISCC.exe on the search path.
InnoSetupPlaces Places(const std::map<Key, std::string>& values, std::optional<std::string> on_path = std::nullopt) {
  // The functions capture copies, so the result stays usable after the arguments are gone, as with
  // the temporary map in Places({}).
  return {.registry = [values](RegistryRoot root, RegistryView view, const std::string& key,
                               const std::string& value) -> std::optional<std::string> {
            // Only an exact match of root, view, key and value name answers, so a search that asks
            // in the wrong view finds nothing.
            const auto found = values.find({root, view, key, value});
            if (found == values.end()) return std::nullopt;
            return found->second;
          },
          .look_path = [on_path](const std::string& name) -> std::optional<std::string> {
            // Answering to this one name also checks which name the search asks for.
            if (name != "ISCC.exe") return std::nullopt;
            return on_path;
          },
          .folder_version =
              [](const std::string& folder, std::string* version) {
                // Success for kTools alone shows that the caller cut the compiler's name off
                // correctly; any other folder fails.
                if (folder != kTools) return platform::Status::Failure(platform::ErrorKind::kNotFound, "none");
                *version = "6.3.3";
                return platform::Status::Success();
              }};
}

// Each case gives the registry values, the search path's answer and the expected result as one
// string.
TEST(FindInnoSetupTest, UninstallKeysThenTheSearchPath) {
  struct Case {
    const char* what;
    std::map<Key, std::string> values;
    std::optional<std::string> on_path;
    std::string expected;  // "version|folder|key", or "" for none
  };
  const RegistryRoot kMachine = RegistryRoot::kLocalMachine;
  const RegistryRoot kUser = RegistryRoot::kCurrentUser;
  const RegistryView k32 = RegistryView::k32Bit;
  const RegistryView k64 = RegistryView::k64Bit;
  // In the case with both versions, 6 stands in the place asked first for its key and 7 in the
  // place asked last, yet 7 wins, because the key is the outermost loop. In the case without a
  // folder, DisplayVersion alone does not count, so the search path answers with version 6.3.3,
  // folder kTools and no key, which leaves the string ending in a bar.
  const Case cases[] = {
      {"the machine's 32-bit view, where Inno Setup's installer writes",
       {{{kMachine, k32, kSix, "DisplayVersion"}, "6.4.1"},
        {{kMachine, k32, kSix, "InstallLocation"}, "C:\\Program Files (x86)\\Inno Setup 6\\"}},
       std::nullopt,
       "6.4.1|C:\\Program Files (x86)\\Inno Setup 6|HKLM\\" + std::string(kSix) + " (32)"},
      {"the user's own installation",
       {{{kUser, k64, kSix, "DisplayVersion"}, "6.5.2"},
        {{kUser, k64, kSix, "InstallLocation"}, "C:\\Users\\u\\AppData\\Local\\Programs\\Inno Setup 6"}},
       std::nullopt,
       "6.5.2|C:\\Users\\u\\AppData\\Local\\Programs\\Inno Setup 6|HKCU\\" + std::string(kSix) + " (64)"},
      {"Inno Setup 7 before 6, wherever it is",
       {{{kMachine, k64, kSix, "DisplayVersion"}, "6.4.1"},
        {{kMachine, k64, kSix, "InstallLocation"}, "C:\\IS6"},
        {{kUser, k32, kSeven, "DisplayVersion"}, "7.0.1"},
        {{kUser, k32, kSeven, "InstallLocation"}, "C:\\IS7"}},
       std::nullopt,
       "7.0.1|C:\\IS7|HKCU\\" + std::string(kSeven) + " (32)"},
      {"a key without its folder is passed over",
       {{{kMachine, k64, kSix, "DisplayVersion"}, "6.4.1"}},
       kToolsCompiler,
       "6.3.3|" + kTools + "|"},
      {"an ISCC.exe on the search path whose folder says no version",
       {},
       platform::paths::Join("Other", "ISCC.exe"),
       ""},
      {"nothing at all", {}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<converter::InstalledInnoSetup> found = FindInstalledInnoSetup(Places(c.values, c.on_path));
    // Something found always shows two bars, so the empty string can stand for nothing found.
    const std::string shown = found ? found->version + "|" + found->folder + "|" + found->registry_key : "";
    EXPECT_EQ(shown, c.expected) << c.what;
    if (found) {
      // Only a registry hit carries a key, so an empty one must go with the search path.
      EXPECT_EQ(found->found_by, found->registry_key.empty() ? converter::InnoSetupFoundBy::kSearchPath
                                                             : converter::InnoSetupFoundBy::kRegistry);
    }
  }
}

TEST(FindInnoSetupTest, AFolderOrItsCompiler) {
  // The folder, its compiler and the compiler in other letter case must all lead to the same
  // folder.
  for (const std::string& path : {kTools, kToolsCompiler, platform::paths::Join(kTools, "iscc.EXE")}) {
    converter::InstalledInnoSetup found;
    ASSERT_TRUE(InnoSetupAt(path, Places({}), &found).ok()) << path;
    EXPECT_EQ(found.folder, kTools);
    EXPECT_EQ(found.version, "6.3.3");
    EXPECT_EQ(found.found_by, converter::InnoSetupFoundBy::kFolder);
  }
  converter::InstalledInnoSetup found;
  // "Elsewhere" does not end in the compiler's name, so it is taken as a folder, and the failure
  // of folder_version is passed on.
  EXPECT_FALSE(InnoSetupAt("Elsewhere", Places({}), &found).ok());
}

}  // namespace
}  // namespace tools
