// The console policy's stand-in for ImageMagick 7.
#pragma once

namespace config {

// Whether ImageMagick 6's "convert" may stand in for a missing "magick".
// Many Linux distributions ship only version 6; on Windows convert.exe is
// the system's file-system converter and must never be run.
bool ConvertMayStandInForMagick();

}  // namespace config
