// An installed Inno Setup as a run finds it, and the version its folder
// says of itself. ISCC.exe's version resource is no help (the 6.4.1 package
// reads 0.0.0.0) and running it prints only "Inno Setup 6": the version
// is read from the bytes of Setup's own module, which shows it in its log
// line "Setup version: Inno Setup version 6.4.1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace converter {

enum class InnoSetupFoundBy {
  kRegistry,    // its uninstall key in the Windows registry
  kSearchPath,  // an ISCC.exe on PATH
  kFolder,      // the folder the command line named
};

struct InstalledInnoSetup {
  std::string version;  // as it says it: "6.4.1"
  std::string folder;   // the folder of ISCC.exe
  InnoSetupFoundBy found_by = InnoSetupFoundBy::kFolder;
  std::string registry_key;  // kRegistry: "HKLM\...\Inno Setup 6_is1", with its view
};

// The version after the first "Inno Setup version " in `bytes`, as single-
// byte text or as UTF-16LE: one to three dot-separated decimal numbers of
// at most four digits each ("6.4.1"). Nothing when no such text is there.
std::optional<std::string> InnoSetupVersionInBytes(std::string_view bytes);

// The modules of an Inno Setup folder that say its version, in the order
// read: Setup.e32 (every 6.x and 7.x), Setup.e64 (7.x), SetupLdr.e32.
inline constexpr const char* kVersionModules[] = {"Setup.e32", "Setup.e64", "SetupLdr.e32"};

// The largest part of a module that is read.
inline constexpr size_t kMaxModuleBytes = 64u << 20;

// The version of the Inno Setup in `folder`, read from its modules as
// bytes (no program is started). A folder without ISCC.exe is no Inno
// Setup folder: kNotFound; a folder whose modules say no version: kOther.
platform::Status ReadInnoSetupFolderVersion(const std::string& folder, std::string* version);

}  // namespace converter
