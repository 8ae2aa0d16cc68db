#pragma once

#include <string>

#include "converter/catalogue.h"

namespace cli {

// The ready-to-paste Inno Setup [Setup] lines naming every output by its
// bare file name, whichever sections ran; the wizard bitmaps with the
// extension of `bitmap_format`.
std::string InnoSetupSnippet(const std::string& base_name, converter::BitmapFormat bitmap_format);

}  // namespace cli
