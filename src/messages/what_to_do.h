// How the user makes a choice in each program: the console names its
// option, the log the window's control (option_labels.h). The sentences that
// tell the user what to do take these as their "what to do" part.
#pragma once

#include <string>

#include "converter/catalogue.h"
#include "messages/voice.h"

namespace messages {

// Another output folder, where a file of the run would be the source.
std::string HowToChooseOtherFolder(Voice voice);

// No favicon, where it would be the application icon's file.
std::string HowToSkipFavicon(Voice voice);

// A picture made for the dark pages.
std::string HowToGiveDarkSource(Voice voice);

// A margin of 5% of the picture, the share that keeps the composition.
std::string HowToGiveMarginShare(Voice voice);

// BMP wizard images for an Inno Setup before 6.5.
std::string HowToChooseBmp(Voice voice);

// A target Inno Setup, after a run of the four-size set in `format`: the
// console's example is a version that reads that format.
std::string HowToChooseTarget(Voice voice, converter::BitmapFormat format = converter::BitmapFormat::kPng);

}  // namespace messages
