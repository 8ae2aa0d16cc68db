// The Inno Setup include file of -iss: the run's [Setup] directives in a
// file a script #includes from any folder, with preprocessor checks that
// stop the compile when the compiler is too old for the pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/inno_snippet.h"

namespace cli {

struct IncludeRequest {
  std::vector<SetupDirective> directives;  // as the fragment has them: paths the steps wrote
  // The folders, absolute and cleaned, in the platform's form: where the
  // include file goes and where the outputs are.
  std::string include_folder;
  std::string output_folder;
  std::string comment;    // the comment line's text, after "; "
  std::string png_error;  // the #error text when an older compiler meets the PNG pictures
  // The #error text when the target's pictures need the background
  // directives an older compiler does not know; empty when the run's
  // target does not need them (the lines are then left to a newer one).
  std::string back_images_error;
};

// The file's bytes: a UTF-8 byte order mark (ISCC then reads the file as
// UTF-8), CR LF line ends, the comment line, the checks, then "[Setup]" and
// one line per directive, each file named as
// "{#OrvikPictures}\<path from the include file's folder>" where
// OrvikPictures is the include file's own folder, read at its top from
// __PATHFILENAME__ (ISPP 6.4 has no __DIR__). Checks and guards:
//   - PNG pictures named: "#if VER < EncodeVer(6,5,2)" with #error png_error;
//   - DynamicDark directives (not of the background) under
//     "#if VER >= EncodeVer(6,6,0)";
//   - background directives (WizardBackImage...) under
//     "#if VER >= EncodeVer(6,7,0)", or, with back_images_error, an #error
//     for an older compiler and the lines unguarded.
// An output folder on another volume than the include file's is named by
// its absolute path. A "{" in a path is doubled, as Inno Setup reads it.
std::string InnoIncludeText(const IncludeRequest& request);

// The path from `from` to `to` (both absolute and cleaned, of one volume),
// with "\" between its parts: "" for the same folder, "..\\pictures".
// Nothing when they lie on different volumes.
std::optional<std::string> RelativeFolder(const std::string& from, const std::string& to);

}  // namespace cli
