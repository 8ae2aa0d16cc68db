// How a raster source enters a run's own folder, under a name of ours: a
// PNG that carries text, a timestamp or other chunks that no picture needs
// goes in as a copy without them (so that a compressed comment of
// gigabytes never reaches ImageMagick, and nothing of the source's
// metadata reaches the outputs); an ICO source as an icon of its largest
// image alone, that image filtered alike (an icon whose structure the copy
// does not take, as a link); a PNG whose chunks cannot be walked to its end
// (a length past the end, chunks out of order) is refused as broken; any
// other file goes in as a link to the source itself.
#pragma once

#include <string>

#include "converter/fault.h"
#include "converter/image_signature.h"

namespace converter {

// Makes `path` (which does not exist yet) hold or name the source, whose
// bytes are of `format` (SniffImageFile()).
Fault BringSourceIn(const std::string& source, PictureFormat format, const std::string& path);

}  // namespace converter
